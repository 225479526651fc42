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

namespace {

// [from, to) taken out of the text, both ends moved back to where a
// character starts.
std::optional<InputCut> rangeCut(std::string_view text, std::size_t from, std::size_t to, std::string_view insert)
{
    to = text::boxCharStart(text, std::min(to, text.size()));
    from = text::boxCharStart(text, std::min(from, to));
    if (from >= to)
        return std::nullopt;
    InputCut cut;
    cut.edit = TailEdit{from, std::string(insert) + std::string(text.substr(to))};
    cut.removed = to - from - std::min(insert.size(), to - from);
    return cut;
}

std::size_t clampedBack(std::size_t end, long long bytes)
{
    return bytes <= 0 ? end : end - std::min(end, static_cast<std::size_t>(bytes));
}

} // namespace

std::optional<InputCut> newestInputCut(std::string_view text, const LengthHistoryEntries& lengths,
                                       bool joinNonEmpty, EndMarks marks)
{
    const int h0 = lengths[0], h1 = lengths[1];
    if (h0 <= 0 || text.empty())
        return std::nullopt;
    if (marks == EndMarks::None) {
        const std::optional<TailEdit> edit = newestChangeCut(text, h0, joinNonEmpty);
        if (!edit)
            return std::nullopt;
        InputCut cut;
        cut.removed = text.size() - edit->start - edit->insert.size();
        cut.edit = *edit;
        return cut;
    }
    const std::size_t len = text.size();
    if (joinNonEmpty) {
        // The text with its "◆" (or, for an empty input, the mark line)
        // lies before the final line break, which stays; the mark taken off
        // before it (a negative entry) goes back: "◆" to a line that holds
        // text, "■" to an empty one, as the input found them.
        const std::size_t end = endsWithCrLf(text) ? len - 2 : len;
        const std::size_t from = text::boxCharStart(text, clampedBack(end, h0));
        std::string mark;
        if (h1 < 0) {
            const bool emptyLine = from == 0 || (from >= 2 && text.substr(from - 2, 2) == kCrLf);
            mark = text::sj(emptyLine ? "■" : "◆");
        }
        std::optional<InputCut> cut = rangeCut(text, from, end, mark);
        if (cut) {
            cut->entries = 2;
            cut->depth = 10;
        }
        return cut;
    }
    // The text's line lies between the line break before the new mark line
    // and the one before it, which the input took with the old mark line.
    if (h1 <= 0)
        return std::nullopt;
    const std::size_t to = clampedBack(len, static_cast<long long>(h0) + 2);
    std::optional<InputCut> cut = rangeCut(text, clampedBack(to, h1), to, {});
    if (cut) {
        cut->entries = 3;
        cut->depth = kLengthHistoryEntries;
    }
    return cut;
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
