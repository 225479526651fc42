#pragma once
// What a main program of the suite says when another one already runs on
// this PC: the one lock every main program takes, so that a second one of
// whichever program asks first, and the question it asks. The notice for
// going on names the channel control of the program that goes on, so each
// program gives its own.

#include <string>

namespace mirelo::startup {

inline constexpr const char* kInstanceLockName = "Mirelo";

// In CP932: "Yes" stops the start.
std::string secondStartQuestion();

} // namespace mirelo::startup
