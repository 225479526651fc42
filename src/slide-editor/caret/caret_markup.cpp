/*
 * Works out text edits for the markup keys without touching an edit box. A position is first
 * clamped to the text, then lineBoundsAt finds the line around it, and the two line marks are
 * built as pure insertions at its end or start. wrapRuby works on the selection instead and
 * reports why it gives no edit. The caller applies the returned edit, so nothing here keeps state
 * between calls.
 */
#include "slide-editor/caret/caret_markup.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::slide_editor::caret {

namespace {

int clampTo(std::string_view text, int pos) { return std::clamp(pos, 0, static_cast<int>(text.size())); }

} // namespace

LineBounds lineBoundsAt(std::string_view text, int pos)
{
    auto p = static_cast<std::size_t>(clampTo(text, pos));
    // A position between the CR and the LF of a break is on the line it
    // ends.
    if (p > 0 && p < text.size() && text[p - 1] == '\r' && text[p] == '\n')
        --p;
    // At position 0 there is nothing before to search, and p - 1 would wrap round to npos and
    // search the whole text.
    const std::size_t before = p == 0 ? std::string_view::npos : text.find_last_of("\r\n", p - 1);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos)
        end = text.size();
    return {static_cast<int>(start), static_cast<int>(end)};
}

RubyWrapEdit wrapRuby(std::string_view text, int selStart, int selLength)
{
    RubyWrapEdit out;
    const int start = clampTo(text, selStart);
    // A negative length counts as 0, so it ends as an empty selection with the result left at
    // Nothing.
    int end = clampTo(text, start + std::max(selLength, 0));
    if (end <= start)
        return out;
    // Widen an end inside a double-byte character to the character.
    for (std::size_t i = static_cast<std::size_t>(start); i < static_cast<std::size_t>(end);) {
        // The step is at least 1, so the walk always comes to its end.
        const std::size_t n = std::max<std::size_t>(1, text::charLengthAt(text, i));
        if (i + n > static_cast<std::size_t>(end)) {
            end = clampTo(text, static_cast<int>(i + n));
            break;
        }
        i += n;
    }
    const std::string_view selected = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    if (selected.substr(0, kRubyWrapScanBytes).find_first_of("\r\n") != std::string_view::npos) {
        out.result = RubyWrap::OverLineBreak;
        return out;
    }
    out.result = RubyWrap::Wrapped;
    out.edit.at = start;
    out.edit.length = end - start;
    out.edit.text = "^";
    out.edit.text += selected;
    out.edit.text += "[]";
    // Wrapping "abc" at 10 gives "^abc[]", 6 bytes, so the caret goes to 10 + 6 - 1 = 15, just
    // before "]".
    out.edit.caret = start + static_cast<int>(out.edit.text.size()) - 1;
    return out;
}

MarkupEdit appendRubyMark(std::string_view text, int caret)
{
    const LineBounds line = lineBoundsAt(text, caret);
    MarkupEdit e;
    // The length stays 0: the mark goes in before the line break and replaces nothing.
    e.at = line.end;
    e.text = text::sj(",ルビ");
    e.caret = line.end + static_cast<int>(e.text.size());
    return e;
}

MarkupEdit prependCommentMark(std::string_view text, int caret)
{
    const LineBounds line = lineBoundsAt(text, caret);
    MarkupEdit e;
    e.at = line.start;
    e.text = text::sj("<-★");
    // Three characters on: after the mark, whose star is two bytes.
    e.caret = line.start + static_cast<int>(e.text.size());
    return e;
}

} // namespace mirelo::slide_editor::caret
