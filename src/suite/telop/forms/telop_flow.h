#pragma once
// A telop window's flow over its controls: its settings read from and
// written to them, the placing of the strip over the display, the run with
// its ticks and its end, the view switch and the click rules. Every
// program's telop window has the same controls under the same names and
// holds one of these; what differs (which display window the strip lies
// over, the front switch, the tags) it tells through a TelopView.

#include "suite/telop/telop.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <limits>

namespace mirelo::telop {

// The telop window's controls.
struct TelopControls {
    ui::Form* window = nullptr;
    ui::PageControl* pages = nullptr; // "送信" and "設定"
    ui::Control* sendGroup = nullptr; // the group of the telop text
    ui::Edit* Edit1 = nullptr;        // the text
    ui::CheckBox* CheckBox1 = nullptr;  // repeat
    ui::CheckBox* CheckBox2 = nullptr;  // topmost
    ui::CheckBox* CheckBox3 = nullptr;  // height from the font
    ui::CheckBox* CheckBox4 = nullptr;  // over the display's top edge
    ui::CheckBox* CheckBox5 = nullptr;  // hide at the end
    ui::CheckBox* CheckBox7 = nullptr;  // send the basic settings too
    ui::CheckBox* CheckBox8 = nullptr;  // back to the settings view at the end
    ui::CheckBox* CheckBox9 = nullptr;  // back to the saved bounds at the end
    ui::CheckBox* CheckBox10 = nullptr; // and 200 pixels high
    ui::CheckBox* CheckBox11 = nullptr; // stop at the left edge
    ui::CheckBox* CheckBox12 = nullptr; // receive no telop
    ui::CheckBox* CheckBox13 = nullptr; // receive no settings
    ui::CheckBox* CheckBox14 = nullptr; // over the display's bottom edge
    ui::Edit* Edit2 = nullptr;          // interval, ms
    ui::Edit* Edit3 = nullptr;          // step, pixels
    ui::Edit* Edit4 = nullptr;          // runs while repeating
    ui::UpDown* UpDown1 = nullptr;      // beside Edit2
    ui::UpDown* UpDown2 = nullptr;      // beside Edit3
    ui::UpDown* UpDown3 = nullptr;      // beside Edit4
    ui::Image* Image2 = nullptr;        // the surface; its font is the telop font
    ui::Edit* Edit77 = nullptr;         // the key sink of a run
    ui::Timer* Timer1 = nullptr;        // the tick
    ui::FontDialog* FontDialog1 = nullptr;
    ui::ColorDialog* ColorDialog1 = nullptr; // the background colour
    ui::Button* Button3 = nullptr;           // "フォント"
    ui::Button* Button4 = nullptr;           // "背景色"
};

// A block of telop lines sent as every telop window sends one: checked
// whole as it will leave (telopBlockDatagrams), then each datagram to
// send. On a line that no receiver would take nothing goes and the
// message is shown. True when the block went.
bool sendTelopBlock(const std::vector<Bytes>& lines, const std::function<Bytes(const Bytes&)>& encipher,
                    const std::function<void(const Bytes&)>& send, ui::Dialogs& dialogs);

// What the telop reads of its program.
class TelopView {
public:
    virtual ~TelopView() = default;
    struct Bounds {
        int left = 0, top = 0, width = 0, height = 0;
    };
    // The display window the strip lies over.
    virtual Bounds targetBounds() const = 0;
    virtual bool frontSwitch() const = 0;
    virtual void bringDisplayToFront() = 0;
    virtual bool tagsOn() const = 0;
    virtual TelopTags tags() const = 0;
    virtual ui::Dialogs& dialogs() = 0;
    // A received show or stop command, just before it runs.
    virtual void commandReceived(const TelopItem&) {}
    // The step box holds no number during a run: told once for each such
    // text, while the last good step goes on.
    virtual void badStep(const Bytes&) {}
};

class TelopFlow {
public:
    TelopFlow(const TelopControls& controls, TelopView& view);
    TelopFlow(const TelopFlow&) = delete;
    TelopFlow& operator=(const TelopFlow&) = delete;

    // The settings as the controls hold them.
    TelopValues values() const;
    // A received block: shows the window and applies its lines in order,
    // as if typed and clicked (the click rules run in that order).
    void apply(const ReceivedTelop& block);
    void applyItem(const TelopItem& item);

    // The controls whose events are the flow's alone led to it: the font
    // and background buttons, the topmost switch, the three number boxes
    // and their up-downs, the tick, the key sink, the surface's drag and
    // the window's resize. The other switches a window wires itself, as
    // their rules differ between programs.
    void wireControls();

    // The window at the top left, as wide as the main window and height
    // high.
    void create(int mainWidth, int screenWidth, int screenHeight, int height = 330);
    void resize();
    void showTelop();
    void stopTelop();
    void endTelop();
    void tick();
    // F1: the other view; a run pauses where its text stands.
    void toggleView();
    // A key in the run's key sink: F1 toggles the view.
    void keyDown(int& key);
    // The borderless strip dragged by the pointer on the surface.
    void drag(ui::MouseShift shift, int x, int y);
    void chooseFont();
    void chooseBackground();
    // The click rules.
    void topmostClicked();
    void overTopClicked();
    void overBottomClicked();
    void numberChanged(ui::Edit& box, ui::UpDown& upDown);
    void upDownClicked(ui::UpDown& upDown, ui::Edit& box);

    bool telopView() const { return telopView_; }
    TelopRun& run() { return run_; }
    const TelopView::Bounds& savedBounds() const { return saved_; }

    // The strip's height apart from the 45 pixels of the settings view's
    // caption and pages.
    static constexpr int kViewDelta = 45;

private:
    void fillSurface();
    void setView(bool telop);
    // The number of a box, or its up-down's position while it holds none.
    int number(const ui::Edit& box, const ui::UpDown& upDown) const;
    ui::Canvas& canvas() const { return c_.Image2->Canvas(); }

    TelopControls c_;
    TelopView& view_;
    TelopRun run_;
    TelopView::Bounds saved_;
    bool telopView_ = false;
    // The surface never grows beyond the screen and 20 pixels.
    int mostWidth_ = std::numeric_limits<int>::max(), mostHeight_ = std::numeric_limits<int>::max();
    Bytes badStep_;
};

} // namespace mirelo::telop
