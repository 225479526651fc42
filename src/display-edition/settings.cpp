// Applying the settings memo.
#include "display-edition/main_window.h"

namespace mirelo::display {

void Tvesk2e::ApplySettingsFromMemo() {}

} // namespace mirelo::display
