#pragma once
// The markup keys of the caret pre-roll's boxes as text edits: F2 wraps the
// selection in ruby marks, F3 makes the caret's line the ruby of the line
// above, F4 makes it a comment. Pure over the box's text as it stores it
// (CP932, lines joined by CR LF, byte positions counting CR LF as two), so
// that the edit box and the source text box give the same edit.

#include <optional>
#include <string>
#include <string_view>

namespace mirelo::slide_editor::caret {

// The bytes from at to at + length are replaced by text, and the caret
// then stands at caret (a position in the new text).
struct MarkupEdit {
    int at = 0;
    int length = 0;
    std::string text;
    int caret = 0;
    bool operator==(const MarkupEdit&) const = default;
};

// A ruby wrap may not reach over a line break within this many bytes of
// its selection.
inline constexpr std::size_t kRubyWrapScanBytes = 253;

enum class RubyWrap { Nothing, OverLineBreak, Wrapped };
struct RubyWrapEdit {
    RubyWrap result = RubyWrap::Nothing;
    MarkupEdit edit; // when Wrapped
};
// F2: "^", the selection and "[]", the caret between the brackets. Nothing
// for an empty selection; OverLineBreak when a CR or LF stands among the
// first kRubyWrapScanBytes bytes of it. A selection that ends inside a
// double-byte character takes the whole character; one that reaches past
// the text is cut to it.
RubyWrapEdit wrapRuby(std::string_view text, int selStart, int selLength);

// F3: ",ルビ" at the end of the caret's line, the caret after it.
MarkupEdit appendRubyMark(std::string_view text, int caret);
// F4: "<-★" before the caret's line, the caret three characters after the
// line's start (after the mark).
MarkupEdit prependCommentMark(std::string_view text, int caret);

// The start and the end (before its line break) of the line position pos
// stands on.
struct LineBounds {
    int start = 0;
    int end = 0;
};
LineBounds lineBoundsAt(std::string_view text, int pos);

} // namespace mirelo::slide_editor::caret
