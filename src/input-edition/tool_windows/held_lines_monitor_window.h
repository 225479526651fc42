#pragma once
// The held-lines monitor (role HeldLinesMonitorWindow): what correction mode
// holds back, one line each; its own handlers never touch the lines.

#include "input-edition/tool_windows/tool_window.h"
#include "suite/caption/forms/held_lines.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/splitter.h"
#include "platform/ui/up_down.h"

#include <array>
#include <memory>
#include <vector>

namespace mirelo::input {

class TForm8 final : public ToolWindow {
public:
    TForm8(ui::Application& app, Services& services, Tvesk2e& main);

    // The hold over the memo (its bounds and its order are the suite's).
    static constexpr int kMemoTextLimit = caption::forms::HeldLines::kMemoTextLimit;
    static constexpr int kMaxHeldLines = caption::forms::HeldLines::kMaxHeldLines;
    using Taken = caption::forms::HeldLines::Taken;
    bool holdText(const Bytes& text) { return held_->holdText(text); }
    Taken takeHeldLines() { return held_->takeHeldLines(); }
    void clearHeldLines() { held_->clearHeldLines(); }
    int heldLineCount() const { return held_->heldLineCount(); }
    int droppedLineCount() const { return held_->droppedLineCount(); }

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
    std::unique_ptr<caption::forms::HeldLines> held_;
};

} // namespace mirelo::input
