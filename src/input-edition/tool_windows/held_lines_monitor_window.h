#pragma once
// The held-lines monitor (role HeldLinesMonitorWindow): what correction mode
// holds back, one line each; its own handlers never touch the lines.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/splitter.h"
#include "platform/ui/up_down.h"

#include <array>
#include <deque>
#include <vector>

namespace mirelo::input {

class TForm8 final : public ToolWindow {
public:
    TForm8(ui::Application& app, Services& services, Tvesk2e& main);

    // The memo shows the held lines for reading and editing, up to its text
    // limit. What comes after a full memo waits behind it, unseen, so that a
    // long correction loses nothing; the memo (as edited) and then those
    // lines are what correction mode replays.
    static constexpr int kMemoTextLimit = 65536;
    // The memo's lines and the waiting ones together: hours of captioning
    // at a line a second. Peers decide how much arrives while the mode is
    // on; beyond this their newest lines are dropped and counted instead of
    // growing without end.
    static constexpr int kMaxHeldLines = 20000;

    // A received text (or an edit command's token) held as one line per
    // line of it; false when the bound dropped it.
    bool holdText(const Bytes& text);
    struct Taken {
        std::vector<Bytes> lines; // in arrival order
        int dropped = 0;          // lines the bound dropped meanwhile
    };
    // Every held line, and the held lines emptied.
    Taken takeHeldLines();
    void clearHeldLines();
    int heldLineCount() const;
    int droppedLineCount() const { return dropped_; }

    ui::Panel* Panel1 = nullptr; // the buttons
    ui::Button* Button1 = nullptr; // "フォント"
    ui::Button* Button2 = nullptr; // "背景色"
    ui::Splitter* Splitter1 = nullptr;
    ui::Memo* Memo2 = nullptr;
    ui::FontDialog FontDialog1;
    ui::ColorDialog ColorDialog1;
    // The button panel is never dragged out of reach.
    static constexpr int kLeastPanelHeight = 2;
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Splitter1Moved();

private:
    std::deque<Bytes> waiting_; // behind a full memo
    int dropped_ = 0;
};

} // namespace mirelo::input
