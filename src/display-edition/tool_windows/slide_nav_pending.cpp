// Stand-ins until the page drawing and the page sending are in: nothing is
// drawn and nothing is sent.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

namespace mirelo::display {

void TForm3::RenderPage() {}

void TForm3::ApplyPageLine() {}

void TForm3::SendShownPage() {}

} // namespace mirelo::display
