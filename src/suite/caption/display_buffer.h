#pragma once
// The rules of a display buffer, the lines of a main window's display box
// whose text form is the lines joined by CR LF, a CR LF after the last one,
// every length counted in CP932 bytes: how a caption text is appended (a new
// line or joined to the last), the box's limit and which oldest lines go to
// keep to it, the box's length carried along its appends, and the two short
// histories kept beside it: the latest caption lines added and the growth
// in bytes of the text form at each change. The undo commands cut the text
// by those growths and pop both histories together, so they must stay in
// step with what the box really holds.
//
// Entry 1 (the newest) of a history is index 0.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace mirelo::caption {

inline constexpr std::size_t kLineHistoryEntries = 5;
inline constexpr std::size_t kLengthHistoryEntries = 15;
// A pop of the length history moves only its five newest entries: the undo
// commands read entry 1 alone, so at most five undos follow one another.
inline constexpr std::size_t kLengthHistoryPopDepth = 5;

// The box's limit, as the form gives it; its text form counts CP932 bytes.
inline constexpr int kDisplayBoxMaxLength = 655360;
// When a new line would pass the limit, the oldest lines go, as many as
// leave this much room besides the new line: a flood then pays for a drop
// once every so many lines, not at each.
inline constexpr int kDisplayBoxRoomAfterDrop = kDisplayBoxMaxLength / 4;
// The design's content of the box: a head line and 20 empty lines.
inline constexpr int kDisplayBoxEmptyLines = 20;

using LineHistoryEntries = std::array<std::string, kLineHistoryEntries>;
using LengthHistoryEntries = std::array<int, kLengthHistoryEntries>;

// Every entry one place older (the oldest drops out); value becomes entry 1.
template <typename T, std::size_t N>
void pushHistory(std::array<T, N>& history, T value)
{
    for (std::size_t i = N - 1; i > 0; --i)
        history[i] = std::move(history[i - 1]);
    history[0] = std::move(value);
}

// The n newest entries dropped within the first depth: the later ones of
// the range move n places newer and the freed places at its end become
// empty (0 or ""); entries beyond depth stay as they are.
template <typename T, std::size_t N>
void dropHistory(std::array<T, N>& history, std::size_t n, std::size_t depth = N)
{
    if (depth > N)
        depth = N;
    if (n > depth)
        n = depth;
    for (std::size_t i = 0; i + n < depth; ++i)
        history[i] = std::move(history[i + n]);
    for (std::size_t i = depth - n; i < depth; ++i)
        history[i] = T{};
}

// Entries 2 to depth one place newer; entry depth becomes empty (0 or "");
// entries beyond depth stay as they are.
template <typename T, std::size_t N>
void popHistory(std::array<T, N>& history, std::size_t depth = N)
{
    dropHistory(history, 1, depth);
}

template <typename T, std::size_t N>
void clearHistory(std::array<T, N>& history)
{
    history.fill(T{});
}

// How a text goes onto the end of the buffer: as a new last line, which
// grows the text form by the text and its CR LF, or joined to the current
// last line, which grows it by the text alone. With "空行のみ改行"
// (joinNonEmpty) a non-empty text joins the last line, when there is one;
// an empty text always starts a new line.
struct AppendStep {
    bool join = false;
    std::size_t growth = 0;
};
AppendStep appendStep(std::string_view text, bool joinNonEmpty, int lineCount);

// Room for growth more bytes in a box of maxLength bytes that holds text:
// the bytes of the whole oldest lines (each with its CR LF) that must go
// first, so that after the append at least room bytes stay free; 0 when
// the growth fits as it is. A line is never cut in two: when no line break
// lies far enough in, the whole text goes.
std::size_t oldestLinesToDrop(std::string_view text, std::size_t growth, std::size_t maxLength, std::size_t room);

// The byte length of a box's text form, carried along the changes whose
// size is known beforehand (the appends), so that an append costs in
// proportion to its own text and never measures the whole box. Any other
// change (an edit, a load, a cut) makes the next question measure once.
class TextLength {
public:
    // The next change of the box changes its length by delta bytes.
    void expect(long long delta) { expected_ = delta; expecting_ = true; }
    // The expected change did not come (the box was left as it was).
    void cancelExpectation() { expecting_ = false; }
    // A change of the box happened: the one expected, or one of unknown size.
    void changed()
    {
        if (expecting_ && known_)
            length_ = static_cast<std::size_t>(static_cast<long long>(length_) + expected_);
        else
            known_ = false;
        expecting_ = false;
    }
    // The length, measured only when it is not known.
    template <typename Measure>
    std::size_t get(Measure&& measure)
    {
        if (!known_) {
            length_ = measure();
            known_ = true;
        }
        return length_;
    }

private:
    std::size_t length_ = 0;
    long long expected_ = 0;
    bool known_ = false;
    bool expecting_ = false;
};

// What a display buffer keeps beside its box.
struct DisplayBuffer {
    LineHistoryEntries LineHistory{};
    LengthHistoryEntries AppendLengthHistory{};
    // The text form's byte length at the last record or reset.
    int PreviousTextLength = 0;
    // Set by an undo before it cuts, so that its cut is not recorded.
    bool LengthHistoryPaused = false;
    // The box's text length as its changes leave it.
    TextLength DisplayBoxLength;

    // A caption piece went in (a fold piece, an own line, a received text
    // as it came).
    void pushLine(std::string text) { pushHistory(LineHistory, std::move(text)); }
    // A change of the box left textLength bytes: its growth becomes the
    // newest length entry, unless paused.
    void recordChange(int textLength);
    // Both histories empty, counting from the box's current length.
    void resetHistories(int textLength);
    // An undo takes back the newest entry of both.
    void popNewest();
};

} // namespace mirelo::caption
