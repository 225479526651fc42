// The internet window's side on the main window.
#include "input-edition/main_window/main_window.h"

namespace mirelo::input {

void Tvesk2e::wireInternet() {}

} // namespace mirelo::input
