#pragma once
// The live-caption look as the switch to slides saved it, kept in memory
// beside the switch file "リアル・スライド切替.dp9" that carries it. Anyone
// on the LAN may send slide pages, each followed by a caption line, as
// often as they like: the way back to live captions takes the look from
// here rather than reading the file again, and the file is written only
// when its bytes change. The file stays what it was: the look of the last
// switch, read back when it is not the one written here (a file put there
// by hand, or left from an earlier run).

#include "platform/text/cp932.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::display {

// The switch file's name in the program folder.
inline constexpr const char* kSlideSwitchFile = "リアル・スライド切替.dp9";

class SlideSwitchLook {
public:
    // The lines of the look just saved; the file is to follow.
    void keep(std::vector<text::Bytes> lines);
    // The kept lines while they stand for the file at path: it holds them
    // as they were written here, or their write is still to come. Nothing
    // when no look was kept or the file has been replaced since.
    const std::vector<text::Bytes>* standingFor(const std::filesystem::path& path) const;

    enum class Write { Unchanged, Written, Failed };
    // Writes the kept look to path, unless the file there still holds the
    // same bytes from the last write here. Failed says why in error.
    Write write(const std::filesystem::path& path, std::string* error);
    bool writeDue() const { return due_; }

private:
    // What a write here left at the path, so that a file replaced, removed
    // or touched since is told from it without reading it.
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> stampOf(const std::filesystem::path& path);

    std::optional<std::vector<text::Bytes>> lines_;
    text::Bytes writtenBytes_;
    std::optional<Stamp> written_;
    bool due_ = false;
};

} // namespace mirelo::display
