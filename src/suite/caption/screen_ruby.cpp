#include "suite/caption/screen_ruby.h"

#include "suite/caption/caption_screen.h"
#include "suite/caption/ruby_insert.h"
#include "suite/lan/ruby_pair.h"
#include "platform/text/cp932.h"

namespace mirelo::caption {

std::optional<std::string> rubySendRefusal(std::string_view base, std::string_view reading, bool rubyOn)
{
    if (base.empty() || reading.empty())
        return text::sj("本文かルビが空白です。");
    if (!rubyOn)
        return text::sj("「補助Ｗ」ページの「ルビ送信」のチェックが入っていません");
    // A comma would make every receiver apply another pair, and a
    // backquote would break the markup: neither goes out.
    for (std::string_view part : {base, reading}) {
        switch (lan::rubyPartFault(part)) {
        case lan::RubyPartFault::Comma: return text::sj("●半角カンマは、使えません。");
        case lan::RubyPartFault::Backquote: return text::sj("●「`」は、使えません。");
        case lan::RubyPartFault::LineBreak:
        case lan::RubyPartFault::None: break;
        }
    }
    return std::nullopt;
}

bool applyRubyToScreen(CaptionScreen& screen, const std::string& shown, std::string_view base, std::string_view reading)
{
    const RubyInsertion r = insertRuby(shown, screen.scroll().DisplayRows, base, reading);
    // One change of the box from the first character that differs: the
    // display's change handling takes the new rows from there. Two readings
    // may share a first byte, and the box selects whole characters only: an
    // edit from that second byte would lose the first one and leave the
    // text's last line break behind the new tail, a line more.
    const bool changed = r.firstChange != std::string::npos;
    if (changed) {
        const std::size_t from = text::boxCharStart(shown, r.firstChange);
        screen.editTail(TailEdit{from, r.text.substr(from)});
    }
    if (screen.scroll().ScreenMode == 1)
        screen.caretToEnd();
    return changed;
}

} // namespace mirelo::caption
