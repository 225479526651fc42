#pragma once
// The two short histories kept beside a display buffer (a main window's
// display box): the latest caption lines added to it and the growth in bytes
// of its text form at each change. The undo commands pop both together, so
// they must stay in step with what the box really holds.
//
// Entry 1 (the newest) is index 0.

#include <array>
#include <cstddef>
#include <string>

namespace mirelo::caption {

inline constexpr std::size_t kLineHistoryEntries = 5;
inline constexpr std::size_t kLengthHistoryEntries = 15;
// A pop of the length history moves only its five newest entries: the undo
// commands read entry 1 alone, so at most five undos follow one another.
inline constexpr std::size_t kLengthHistoryPopDepth = 5;

// The box's limit, as the form gives it; its text form counts CP932 bytes.
inline constexpr int kDisplayBoxMaxLength = 655360;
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

// Entries 2 to depth one place newer; entry depth becomes empty (0 or "");
// entries beyond depth stay as they are.
template <typename T, std::size_t N>
void popHistory(std::array<T, N>& history, std::size_t depth = N)
{
    if (depth > N)
        depth = N;
    if (depth == 0)
        return;
    for (std::size_t i = 0; i + 1 < depth; ++i)
        history[i] = std::move(history[i + 1]);
    history[depth - 1] = T{};
}

template <typename T, std::size_t N>
void clearHistory(std::array<T, N>& history)
{
    history.fill(T{});
}

} // namespace mirelo::caption
