#pragma once
// The part of a correction window's view that every program with a
// station and a caption screen answers alike: the sends on the correction
// port and the display buffer as its screen holds it. A window's view
// derives from it and answers the rest over its own main window.

#include "suite/caption/caption_screen.h"
#include "suite/correction/forms/correction_flow.h"
#include "suite/lan/station.h"

namespace mirelo::correction {

class StationScreenSteps : public CorrectionView {
public:
    StationScreenSteps(lan::Station& station, caption::CaptionScreen& screen);

    void sendToMembers(const Bytes& datagram) override;
    void broadcast(const Bytes& datagram) override;
    int displayRows() const override;
    void rewriteDisplayTail(std::size_t from, const Bytes& tail) override;
    bool wordProcessorScreen() const override;
    void caretToEnd() override;

private:
    lan::Station& station_;
    caption::CaptionScreen& screen_;
};

} // namespace mirelo::correction
