#pragma once
// The main window's runs, a line a turn each: an appending load, a read
// and an encryption. Each stops with its object.

#include "log-viewer/log_viewer_window.h"

#include <filesystem>
#include <functional>
#include <utility>

namespace mirelo::logviewer {

// An appending load: the file's lines, put at the end of the source box a
// line a turn.
struct TForm1::Append {
    std::vector<Bytes> lines;
    std::size_t next = 0;
    logs::LogCipherRun run;
    Append(sys::Scheduler& s, std::vector<Bytes> l, std::function<bool()> step, std::function<void()> end)
        : lines(std::move(l)), run(s, std::move(step), nullptr, std::move(end))
    {
    }
};

// A read: the decipherer over the file's lines, at the chosen level.
struct TForm1::Read {
    logs::LogDecipherer cipher;
    logs::LogCipherRun run;
    Read(sys::Scheduler& s, std::vector<Bytes> lines, Bytes key, logs::CipherLevel level,
         std::function<bool()> step, std::function<void()> progress, std::function<void()> end)
        : cipher(std::move(lines), std::move(key), level), run(s, std::move(step), std::move(progress), std::move(end))
    {
    }
};

// An encryption: the encipherer over the source lines, and the file it
// goes to.
struct TForm1::Encrypt {
    logs::LogEncipherer cipher;
    std::filesystem::path path;
    logs::LogCipherRun run;
    Encrypt(sys::Scheduler& s, std::vector<Bytes> lines, Bytes key, std::filesystem::path p,
            std::function<bool()> step, std::function<void()> progress, std::function<void()> end)
        : cipher(std::move(lines), std::move(key)), path(std::move(p)),
          run(s, std::move(step), std::move(progress), std::move(end))
    {
    }
};

} // namespace mirelo::logviewer
