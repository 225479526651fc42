// The word-processor screen and the input layouts.
#include "input-edition/main_window/main_window.h"

namespace mirelo::input {

void Tvesk2e::wireDisplayOptions() {}

} // namespace mirelo::input
