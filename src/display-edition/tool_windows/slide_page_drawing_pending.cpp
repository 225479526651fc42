// Until the page drawing lands, a received page is drawn as nothing.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

namespace mirelo::display {

void TForm3::DrawHeldPage(const std::string&, const std::vector<std::string>&) {}

} // namespace mirelo::display
