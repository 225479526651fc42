#pragma once
// The error a file that cannot be read or written raises, for the canvas's
// pictures and the controls' files alike.

#include <stdexcept>
#include <string>

namespace mirelo::ui {

// A file that could not be read or written; the message is CP932.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& cp932Message) : std::runtime_error(cp932Message) {}
};

} // namespace mirelo::ui
