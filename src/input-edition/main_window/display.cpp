// The display buffer and the smooth screen: layout at creation and the two
// redraws the other concerns call.
#include "input-edition/main_window/main_window.h"

namespace mirelo::input {

// ---- display and smooth scroll

void Tvesk2e::InitDisplayLayout()
{
    LayoutReady = false;
    StartupComplete = false;
}

void Tvesk2e::RedrawScreen1() {}
void Tvesk2e::RedrawScreen2() {}

} // namespace mirelo::input
