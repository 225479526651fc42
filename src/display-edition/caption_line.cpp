// Caption lines on the text port.
#include "display-edition/main_window.h"

namespace mirelo::display {

void Tvesk2e::NMUDP1DataReceived(int, const std::string&, int) {}

} // namespace mirelo::display
