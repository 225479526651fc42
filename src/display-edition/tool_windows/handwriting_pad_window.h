#pragma once
// HandwritingPadWindow: handwriting laid under the caption text of the
// frameless screen, here and at the partner's. The stage is one pixel for
// one pixel of the caption screen; the cut sheet is a copy of an area of it
// picked on the screen, and what is drawn on the sheet lands on the stage
// at that area. Every pen step goes to the partner as it is made (the pen
// port's stroke, suite/lan/pen_stroke.h); the pen's width and colour, the
// stage clear and the scroll hold reach it as remote commands 621 to 625.

#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/image.h"
#include "platform/ui/splitter.h"

namespace mirelo::display {

class TFpad_input final : public ToolWindow { // HandwritingPadWindow
public:
    TFpad_input(ui::Application& app, Services& s, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // pen port
    // The palette panel above the pages, with the pad's switches; the
    // splitter under it sets its height.
    ui::Panel* Panel1 = nullptr;
    ui::Splitter* Splitter1 = nullptr;
    ui::CheckBox* CheckBox1 = nullptr; // "パートナーから受信する。"
    ui::CheckBox* CheckBox4 = nullptr; // "メインウィンドの「枠なし」画面に表示する。"
    ui::CheckBox* CheckBox2 = nullptr; // "カットシートを固定の大きさにする。"
    ui::CheckBox* CheckBox3 = nullptr; // "パートナーに送信する。"
    ui::Button* Button2 = nullptr;     // "ｶｯﾄｼｰﾄ･ｸﾘｱ"
    ui::Button* Button1 = nullptr;     // "ｽﾃｰｼﾞ･ｸﾘｱ"
    ui::Button* Button3 = nullptr;     // "再描画＆停止"
    ui::Button* Button4 = nullptr;     // "ｽｸﾛｰﾙ再開"
    // The pages "カットシート", "ステージ" and "説明".
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    ui::RichEdit* RichEdit1 = nullptr; // the help text
    // The stage and the cut sheet: their pens follow the caption screen's
    // font colour, their brushes its background.
    ui::Image* Image1 = nullptr;
    ui::Image* Image2 = nullptr;
    // Pen widths "１" to "128" (RadioButton6 .. RadioButton13) and pen
    // colours "文字", "背景", "赤", "青", "黄", "黒", "白" (RadioButton1 ..
    // RadioButton5, RadioButton14, RadioButton15), and in a build with the
    // eighth colour "緑" (RadioButton16), in the partner's command order.
    std::array<ui::RadioButton*, 8> PenWidthButtons{};
    std::vector<ui::RadioButton*> PenColourButtons;
    const std::array<ui::RadioButton*, 8>& penWidthButtons() const { return PenWidthButtons; }
    // The partner's pen commands: the button of that width (1, 2, 4 .. 128)
    // or colour (1 to 7, 8 with "緑") is checked; any other number checks none.
    void checkPenWidth(int width);
    void checkPenColour(int colour);
    // The width and colour codes selected; 0 for none.
    int selectedPenWidth() const;
    int selectedPenColour() const;

    void FormCreate();
    // One pen step of the mouse on the stage or the cut sheet, in its
    // pixels; down while the left button is held.
    void DrawStageStroke(int x, int y, bool down);
    void DrawCutSheetStroke(int a, int b, bool down);
    // A step the partner made, in stage pixels.
    void DrawReceivedStroke(int x, int y, bool down);
    void SendStroke(const std::string& text);
    void NMUDP1DataReceived(const std::string& text, const std::string& fromAddress);
    void SendPenWidth(int code);
    void SendPenColor(int code);

    // Fills stage and cut sheet with the caption screen's background,
    // keeping the pens' colour; the frameless screen shows it at once.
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

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();

private:
    void penWidthClick(int width);
    void penColourClick(int index);
    void imageMouseMove(ui::Image& image, ui::MouseShift shift, int x, int y);
    bool displayIdle() const;
    void redrawScreens();
    // Whether sending to the partner is on and there is one; else, while
    // sending is on, the notice that there is none.
    bool mayTellPartner();
};

} // namespace mirelo::display
