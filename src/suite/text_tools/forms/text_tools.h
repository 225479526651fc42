#pragma once
// The text tools over a rich edit: the find of the find and replace
// dialogs, the replace and replace all, the jump to a line and the line
// numbers put before every line and taken off again. The window says
// which box they work on and shows their messages (behind its guide or
// warning switch); the rules live here once.

#include "platform/text/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <optional>
#include <string_view>

namespace mirelo::text_tools {

using text::Bytes;

// The window's side of the tools.
class TextToolsView {
public:
    // A message of the tools, shown as the window shows its guide
    // messages (only while its switch is on).
    virtual void message(const Bytes& cp932) = 0;
    // A refusal shown whatever the switch says.
    virtual void notice(const Bytes& cp932) = 0;
    // Lets pending events run, between the lines of the numbering.
    virtual void pump() = 0;

protected:
    ~TextToolsView() = default;
};

// The explanation of the error mark when its check box becomes checked
// (UTF-8; shown in CP932).
inline constexpr const char* kErrorMarkExplanation =
    "「削除」ボタンを押して行番号を消す時、チェックを入れておくと、\n"
    "行番号を正常に削除できない場合、削除できなかった行の先頭に\n"
    "「行番号＋【行番号削除エラー】」と入れます。\n\n"
    "「【行番号削除エラー】」という文字列を検索すれば、エラーになった行が分かります。\n\n"
    "＜注意＞\n行番号のない前ロールに間違えて「削除」ボタンを押した場合、\n"
    "チェックを入れておくと、全行にエラー文が追加されます。\n"
    "これを戻すには、手で１つづつ削除するしかありません。 ";

// The find of either dialog: down from the selection start (one later when
// text is selected, so that an occurrence overlapping the selected one is
// found) to the end of the text, or up to the last occurrence before the
// selection start. Found: it is selected; not: "検索が終わりました。" and
// the selection stays (no wrap). The box then has the focus and shows the
// caret.
void findNext(ui::RichEdit& box, const ui::FindDialog& dialog, TextToolsView& view);

// The replace dialog's replace or replace all. Replace all: every
// occurrence from the start of the text to its end, each once, in one
// edit, then "前ロール全体を置き換えました。". Replace: the selection,
// whatever it holds, by the replace text and the next occurrence sought;
// without a selection its message.
void replaceSelectionOrAll(ui::RichEdit& box, const ui::ReplaceDialog& dialog, TextToolsView& view);

// The line a jump goes to, from the typed text: nothing, the message shown
// and the box set back to "1" for a text that is not all half-width
// digits, and nothing with "１行以降を指定してください。" for 0. A number
// beyond 32 bits raises the conversion error.
std::optional<int> jumpLineOf(ui::Edit& lineBox, TextToolsView& view);

// What a jump does past the last line: the caret at its start only, or the
// last line selected as any other.
enum class PastTheEnd { CaretOnly, SelectLastLine };
// The caret to the start of line n (from 0), the focus to the box, the
// line selected with its line break. Past the end: the message and the
// last line (line 0 of an empty text).
void jumpToLine(ui::RichEdit& box, int n, PastTheEnd past, TextToolsView& view);

// "[0001]" and so on before every line, the events let run before each
// line (the count read again each time). A text of more than
// kMostNumberedLines lines is refused before any change with its notice;
// false then.
bool addLineNumbers(ui::RichEdit& box, TextToolsView& view);

// The six leading bytes of every numbered line taken off, the events let
// run before each line. A line without a number counts as an error and,
// with mark, becomes lineNumberErrorLine(its number, it, markAfter). The
// closing message tells how it went. The count of errors.
int removeLineNumbers(ui::RichEdit& box, bool mark, std::string_view markAfter, TextToolsView& view);

} // namespace mirelo::text_tools
