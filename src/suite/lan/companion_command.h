#pragma once
// The execute command a caption line is handed to the companion program
// with, in CP932: "[Send(" + text + ")]", with CR LF inside the brackets
// after every line outside joining mode and for the empty line in it.
// Lines come from any member of the LAN, so the text cannot close the
// command or open one of its own: its single-byte "[" and "]" become
// "［" and "］", and its control bytes are dropped.

#include <string>

namespace mirelo::lan {

// joining: "空行のみ改行" (only an empty line breaks the line).
std::string companionCommand(const std::string& cp932Line, bool joining);

} // namespace mirelo::lan
