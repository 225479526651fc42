#include "suite/text_tools/forms/text_tools.h"

#include "suite/text_tools/line_numbers.h"

#include "platform/text/text_search.h"

#include <algorithm>
#include <limits>

namespace mirelo::text_tools {

using text::sj;

namespace {

constexpr int kTextEnd = std::numeric_limits<int>::max();

// Puts the caret at the start of line i.
void caretToLine(ui::RichEdit& r, int i)
{
    r.selectLine(i);
    r.setSelLength(0);
}

text::SearchOptions optionsOf(const ui::FindDialog& d) { return {d.MatchCase, d.WholeWord}; }

// Replaces [start, start + length) of the box: an edit of the operator's,
// which the typing capacity does not cut.
void replaceInBox(ui::RichEdit& r, int start, int length, const Bytes& with)
{
    const int limit = r.MaxLength();
    r.setMaxLength(0);
    r.setSelStart(start);
    r.setSelLength(length);
    r.setSelText(with);
    r.setMaxLength(limit);
}

// The numbers go before the text's own lines, the stretches between its
// line breaks: a word-wrapped box shows a long line as several rows, and a
// number put before a row would land in the middle of that line.

// The text's lines: one for each line break, one more for text after the
// last (the empty rest after a final line break is no line).
int textLineCount(const ui::RichEdit& r)
{
    const Bytes all = r.Text();
    int count = 0;
    std::size_t at = 0;
    for (;;) {
        const std::size_t crlf = all.find("\r\n", at);
        if (crlf == Bytes::npos)
            break;
        ++count;
        at = crlf + 2;
    }
    return at < all.size() ? count + 1 : count;
}

// The start of the line after the one that starts at start, or -1 when
// that line is the last.
int nextLineStart(const ui::RichEdit& r, int start)
{
    const int crlf = r.nextLineBreak(start);
    return crlf < 0 ? -1 : crlf + 2;
}

// Holds start at the start of a line: pending events may have changed the
// text since it was found, and then the walk goes on at the next line.
// False past the last line.
bool toLineStart(ui::RichEdit& r, int& start)
{
    if (start > 0 && (start < 2 || r.nextLineBreak(start - 2) != start - 2)) {
        start = nextLineStart(r, start);
        if (start < 0)
            return false;
    }
    return r.lineAt(start) < r.lineCount();
}

// The line that starts at start, without its line break.
Bytes textLineAt(ui::RichEdit& r, int start)
{
    const int next = nextLineStart(r, start);
    r.setSelStart(start);
    r.setSelLength(next < 0 ? kTextEnd : next - 2 - start);
    const Bytes line = r.SelText();
    r.setSelLength(0);
    return line;
}

} // namespace

void findNext(ui::RichEdit& r, const ui::FindDialog& d, TextToolsView& view)
{
    int at = -1;
    if (d.Down) {
        const int from = r.SelLength() > 0 ? r.SelStart() + 1 : r.SelStart();
        at = r.findText(d.FindText, from, kTextEnd, optionsOf(d));
    } else if (r.SelStart() > 0) {
        at = r.findTextBefore(d.FindText, r.SelStart(), optionsOf(d));
    }
    if (at < 0) {
        view.message(sj("検索が終わりました。"));
    } else {
        r.setSelStart(at);
        r.setSelLength(static_cast<int>(d.FindText.size()));
    }
    r.SetFocus();
    r.scrollCaret();
}

void replaceSelectionOrAll(ui::RichEdit& r, const ui::ReplaceDialog& d, TextToolsView& view)
{
    if (d.ReplaceAll) {
        const text::ReplaceAllResult done = text::replaceAll(r.Text(), d.FindText, d.ReplaceText, optionsOf(d));
        // One edit for all of them: the text between the first and the
        // last occurrence goes at once.
        if (done.count > 0)
            replaceInBox(r, static_cast<int>(done.first), static_cast<int>(done.end - done.first), done.middle);
        view.message(sj("前ロール全体を置き換えました。"));
    } else if (r.SelLength() == 0) {
        view.message(sj("置換する文字列が見つかっていません。\n\nまず「次を検索」ボタンを押してください。\n"
                        "検索は、下に向かって行います。\nカーソルが前ロールの最後にあると検索できません。"));
    } else {
        // The selection goes whatever it holds; the next occurrence after
        // the inserted text is selected.
        replaceInBox(r, r.SelStart(), r.SelLength(), d.ReplaceText);
        findNext(r, d, view);
    }
    r.SetFocus();
    r.scrollCaret();
}

std::optional<int> jumpLineOf(ui::Edit& lineBox, TextToolsView& view)
{
    if (const LineNumberText fault = checkLineNumberText(lineBox.Text()); fault != LineNumberText::Usable) {
        view.message(lineNumberTextMessage(fault));
        lineBox.setText("1");
        return std::nullopt;
    }
    const int n = text::strToInt(lineBox.Text()) - 1;
    if (n < 0) {
        view.message(sj("１行以降を指定してください。"));
        return std::nullopt;
    }
    return n;
}

void jumpToLine(ui::RichEdit& r, int n, PastTheEnd past, TextToolsView& view)
{
    if (n >= r.lineCount()) {
        view.message(sj("前ロールの行数より大きい数字を指定しました。\n最後の行を表示します。"));
        n = std::max(0, r.lineCount() - 1);
        if (past == PastTheEnd::CaretOnly) {
            caretToLine(r, n);
            r.SetFocus();
            r.scrollCaret();
            return;
        }
    }
    caretToLine(r, n);
    r.SetFocus();
    r.scrollCaret();
    // The whole line with its line break, which shows it highlighted.
    r.setSelLength(static_cast<int>(r.line(n).size()) + 2);
}

bool addLineNumbers(ui::RichEdit& r, TextToolsView& view)
{
    const int count = textLineCount(r);
    if (count > kMostNumberedLines) {
        // Four digits go no further: a fifth would take the bracket's place.
        view.notice(sj("９９９９行を超える前ロールには行番号を追加できません。"));
        return false;
    }
    // Line by line down the text, whatever moves the caret in between:
    // pending events run before each line, so the operator sees the
    // progress.
    int start = 0;
    for (int i = 0; i < count; ++i) {
        view.pump();
        if (!toLineStart(r, start))
            break;
        replaceInBox(r, start, 0, lineNumberPrefix(i + 1));
        r.setSelStart(start);
        r.scrollCaret();
        start = nextLineStart(r, start);
        if (start < 0)
            break;
    }
    return true;
}

int removeLineNumbers(ui::RichEdit& r, bool mark, std::string_view markAfter, TextToolsView& view)
{
    r.setSelStart(0);
    r.setSelLength(0);
    int errors = 0;
    const int count = textLineCount(r);
    int start = 0;
    for (int i = 0; i < count; ++i) {
        view.pump();
        if (!toLineStart(r, start))
            break;
        const Bytes line = textLineAt(r, start);
        if (startsWithLineNumber(line)) {
            replaceInBox(r, start, 6, {});
        } else {
            ++errors;
            if (mark)
                replaceInBox(r, start, static_cast<int>(line.size()), lineNumberErrorLine(i + 1, line, markAfter));
        }
        // The caret to the start of the next line, or the end of the text
        // after the last.
        start = nextLineStart(r, start);
        r.setSelStart(start < 0 ? kTextEnd : start);
        r.scrollCaret();
        if (start < 0)
            break;
    }
    if (errors == 0)
        view.message(sj("行番号の削除が正常に終わりました。"));
    else if (mark)
        view.message(sj("エラーがありました。\n") + text::intToStr(errors) +
                     sj("行の行番号を正常に削除できませんでした。\n削除できなかった行の先頭に"
                        "「行番号＋【行番号削除エラー】」と入っています。\n"
                        "「【行番号削除エラー】」という文字列を検索してください。"));
    else
        view.message(text::intToStr(errors) + sj("行の行番号を削除できませんでした。"));
    return errors;
}

} // namespace mirelo::text_tools
