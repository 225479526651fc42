// The settings file of the input edition: its lines in the settings memo
// applied to the windows.
#include "input-edition/main_window/main_window.h"

namespace mirelo::input {

void Tvesk2e::wireSettings() {}

// The input edition's key table comes with its settings; until then a
// loaded file is held in the memo and nothing of it is applied.
void Tvesk2e::ApplySettingsFromMemo() {}

} // namespace mirelo::input
