#include "suite/caption/undo.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::caption {

namespace {

constexpr std::string_view kCrLf = "\r\n";

bool endsWithCrLf(std::string_view t) { return t.size() >= 2 && t.substr(t.size() - 2) == kCrLf; }

} // namespace

std::string applyTailEdit(std::string_view text, const TailEdit& edit)
{
    std::string out(text.substr(0, std::min(edit.start, text.size())));
    out += edit.insert;
    return out;
}

std::optional<TailEdit> newestChangeCut(std::string_view text, int growth, bool joinNonEmpty)
{
    if (growth <= 0 || text.empty())
        return std::nullopt;
    // A joined text lies before the final line break, which is not part of
    // the change and goes back in after the cut.
    const std::size_t keep = joinNonEmpty && endsWithCrLf(text) ? 2 : 0;
    const std::size_t end = text.size() - keep;
    // A growth the text cannot hold (the box was changed behind the
    // histories' back) takes no more than there is.
    const std::size_t length = std::min(static_cast<std::size_t>(growth), end);
    if (length == 0)
        return std::nullopt;
    return TailEdit{text::boxCharStart(text, end - length), std::string(text.substr(end))};
}

std::optional<TailEdit> lastCharacterCut(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const bool broken = endsWithCrLf(text);
    const std::size_t lineEnd = broken ? text.size() - 2 : text.size();
    const std::size_t before = lineEnd >= 2 ? text.rfind(kCrLf, lineEnd - 2) : std::string_view::npos;
    const std::size_t lineStart = before == std::string_view::npos ? 0 : before + 2;
    if (lineStart == lineEnd) {
        // An empty last line: its line break is the character to go, unless
        // it is the only line.
        if (lineEnd == 0)
            return std::nullopt;
        return TailEdit{lineEnd, {}};
    }
    // The last character of the line, walked from its start (a byte that
    // looks like a lead byte may be the trail byte of the one before it).
    // A lead byte with nothing after it in the line is a character of its
    // own.
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    std::size_t last = 0;
    for (std::size_t i = 0; i < line.size(); i += text::charLengthAt(line, i))
        last = i;
    return TailEdit{lineStart + last, std::string(kCrLf)};
}

std::string inputWithTakenBack(std::string_view input, std::string_view taken, bool after, TakeBackOptions options)
{
    std::string in(input);
    const std::string t(taken);
    if (options.ownLine && in.empty())
        return t;
    // Where the first and the last line end; a final line break only puts
    // the caret on a new line, it opens no line.
    const std::size_t firstEnd = std::min(in.find(kCrLf), in.size());
    const std::size_t lastEnd = endsWithCrLf(in) ? in.size() - 2 : in.size();
    // A new last line as the box adds one: after a final line break the
    // line goes in with a line break of its own.
    auto newLastLine = [&in](const std::string& line) {
        return endsWithCrLf(in) ? in + line + std::string(kCrLf) : in + std::string(kCrLf) + line;
    };
    if (options.ownLine && options.joinUnlessEmpty) {
        if (t.empty())
            return after ? newLastLine({}) : std::string(kCrLf) + in;
        return after ? in.insert(lastEnd, t) : t + in;
    }
    if (options.ownLine)
        return after ? newLastLine(t) : t + std::string(kCrLf) + in;
    return after ? in.insert(firstEnd, t) : t + in;
}

} // namespace mirelo::caption
