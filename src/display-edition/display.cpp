// Layout of the caption screen and its redraws.
#include "display-edition/main_window.h"

namespace mirelo::display {

void Tvesk2e::InitDisplayLayout()
{
    setBounds(0, 0, 640, 480);
    RichEdit2->setBounds(0, 0, Panel6->Width(), Panel6->Height());
    SettingsSettled = false;
    RealTimeDisplay = true;
    InputGroup = 1;
    StartupDone = false;
}

void Tvesk2e::RedrawScreen1() {}
void Tvesk2e::RedrawScreen2() {}

} // namespace mirelo::display
