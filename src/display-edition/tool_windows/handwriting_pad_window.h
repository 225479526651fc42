#pragma once
// HandwritingPadWindow.

#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/image.h"

namespace mirelo::display {

class TFpad_input final : public ToolWindow { // HandwritingPadWindow
public:
    TFpad_input(ui::Application& app, Services& s, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // pen port
    // The palette panel above the stage, with the pad's switches.
    ui::Panel* Panel1 = nullptr;
    ui::CheckBox* CheckBox1 = nullptr; // "パートナーから受信する。"
    ui::CheckBox* CheckBox4 = nullptr; // "メインウィンドの「枠なし」画面に表示する。"
    ui::CheckBox* CheckBox2 = nullptr; // "カットシートを固定の大きさにする。"
    ui::CheckBox* CheckBox3 = nullptr; // "パートナーに送信する。"
    // The stage and the cut sheet: their pens follow the caption screen's
    // font colour, their brushes its background.
    ui::Image* Image1 = nullptr;
    ui::Image* Image2 = nullptr;
    // Pen widths "１" to "128" (RadioButton6 .. RadioButton13) and pen
    // colours "文字", "背景", "赤", "青", "黄", "黒", "白" (RadioButton1 ..
    // RadioButton5, RadioButton14, RadioButton15), in the partner's command
    // order.
    std::array<ui::RadioButton*, 8> PenWidthButtons{};
    std::array<ui::RadioButton*, 7> PenColourButtons{};
    const std::array<ui::RadioButton*, 8>& penWidthButtons() const { return PenWidthButtons; }
    // The partner's pen commands: the button of that width (1, 2, 4 .. 128)
    // or colour (1 to 7) is checked; any other number checks none.
    void checkPenWidth(int width);
    void checkPenColour(int colour);
    // Fills stage and cut sheet with the caption screen's background,
    // keeping each pen's colour.
    void ClearHandwriting();
    // The cut sheet filled with the caption screen's background, its pen
    // colour kept.
    void ClearCutSheet();
    // A placement on the frameless screen holds the caption scroll, here
    // and (while sending to it) at the partner's, and lets it go again; the
    // lines that came meanwhile then start.
    void StopScrollForHandwriting();
    void ResumeScrollAfterHandwriting();
    // The pen colour choice "背景": the caption screen's background colour.
    bool penIsBackground() const { return PenColourButtons[1]->Checked(); }
    // The pen colour choice "文字": the caption screen's font colour.
    bool penIsText() const { return PenColourButtons[0]->Checked(); }
    // The caption screen's font colour and background as they change: the
    // pens of both images, and their brushes.
    void takeTextColour(ui::Color c);
    void takeBackgroundColour(ui::Color c);

private:
    void penWidthClick(int width);
    void penColourClick(int index);
};

} // namespace mirelo::display
