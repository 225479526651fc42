/*
 * Passes each call straight to the station, with the correction port role filled in, or to the
 * caption screen, and keeps no copy of either's state.
 */
#include "suite/correction/forms/station_screen_steps.h"

#include "suite/lan/port_plan.h"

namespace mirelo::correction {

// Both are held by reference and must outlive this object.
StationScreenSteps::StationScreenSteps(lan::Station& station, caption::CaptionScreen& screen)
    : station_(station), screen_(screen)
{
}

void StationScreenSteps::sendToMembers(const Bytes& datagram)
{
    station_.sendToMembers(lan::PortRole::Correction, datagram);
}

void StationScreenSteps::broadcast(const Bytes& datagram)
{
    station_.broadcastToChannel(lan::PortRole::Correction, datagram);
}

int StationScreenSteps::displayRows() const { return screen_.scroll().DisplayRows; }

void StationScreenSteps::rewriteDisplayTail(std::size_t from, const Bytes& tail)
{
    screen_.editTail(caption::TailEdit{from, tail});
}

// Asked afresh on each call; any mode but 1 gives false.
bool StationScreenSteps::wordProcessorScreen() const { return screen_.scroll().ScreenMode == 1; }

void StationScreenSteps::caretToEnd() { screen_.caretToEnd(); }

} // namespace mirelo::correction
