// Automatic sending and the input limits.
#include "input-edition/main_window/main_window.h"

namespace mirelo::input {

void Tvesk2e::wireAutoSending() {}

} // namespace mirelo::input
