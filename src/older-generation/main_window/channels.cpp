// The channel: leave the old one, show the number in every caption, move
// every socket of the program, search on the new one.
#include "older-generation/main_window/main_window.h"

#include "older-generation/tool_windows/sub_input_window.h"
#include "older-generation/tool_windows/tool_window.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::older {

using text::sj;

void Tvesk2e::ShowBaseCaptions(const Bytes& partnerMark)
{
    setCaption(MainBaseCaption + partnerMark);
    if (program_.toolWindowsCreated())
        program_.subInputWindow().setCaption(SubInputBaseCaption + partnerMark);
}

void Tvesk2e::ComboBox2Change()
{
    // Goodbye on the old channel while the sockets are still on it; the
    // forward checks stay as they are. Without an address of its own the
    // box shows the new item and the ports stay.
    if (!Membership.leaveChannel())
        return;

    // A typed text that names no item: the number 0 and the first channel.
    const int index = ComboBox2->ItemIndex();
    const Bytes n = text::intToStr(index < 0 ? 0 : index + 1);
    MainBaseCaption = n + " : " + MainDesignCaption;
    SubInputBaseCaption = n + " : " + SubInputDesignCaption;
    ShowBaseCaptions();
    if (program_.toolWindowsCreated())
        for (ToolWindow* window : program_.toolWindows())
            if (window->numbered())
                window->setCaption(n + " : " + window->designCaption());

    // The tool windows' sockets move too, in the plan's order.
    LanStation.moveToChannel(std::max(index, 0));
    SearchMembers();
}

} // namespace mirelo::older
