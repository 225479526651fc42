#pragma once
// The sub-input window (role SubInputWindow): two more input boxes and the
// ruby page, whose switches the display's folding reads.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/splitter.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TForm14 final : public ToolWindow {
public:
    TForm14(ui::Application& app, Services& services, Tvesk2e& main);

    // A ruby insert, deciphered: passed on to the display edition on this PC.
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);
    // A box's text by the main window's commit mode, each piece through the
    // main window's SendInputLine (the box must have the focus: the commit
    // empties the box that has it).
    void CommitSubInput1();
    void CommitSubInput2();
    // Each box's place of the latest converted word, as the main window's
    // reading hook keeps them: where it began and where the caret stood.
    struct ReadingPlace {
        ui::RichEdit* box = nullptr;
        int anchor = 0;
        int caret = 0;
    };
    ReadingPlace Reading1, Reading2;
    // F1 in a box while reading capture is on puts the reading in as the
    // input part's F1 does, at that box's own place of the word.
    void RichEdit1KeyDown(int& key, ui::ShiftState shift);
    void RichEdit2KeyDown(int& key, ui::ShiftState shift);

    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "入力"
    ui::TabSheet* TabSheet3 = nullptr; // "ルビ送信"
    ui::Panel* Panel1 = nullptr;       // strip at the top
    // The slide markers in the strip, each with its splitter at its right
    // end, as in the main window's input panel; the splitters take that
    // window's colours.
    ui::Panel* Panel2 = nullptr;
    ui::Splitter* Splitter1 = nullptr; // drags Panel2's width
    ui::Panel* Panel3 = nullptr;
    ui::Splitter* Splitter2 = nullptr; // drags Panel3's width
    void alignSlideMarkers();
    ui::RichEdit* RichEdit1 = nullptr; // upper input
    ui::RichEdit* RichEdit2 = nullptr; // lower input
    ui::CheckBox* CheckBox37 = nullptr; // "表示の右端で折り返さない。"
    ui::CheckBox* CheckBox45 = nullptr; // "桁数（半角での文字数）"
    ui::Edit* Edit20 = nullptr;         // column count
    ui::UpDown* UpDown14 = nullptr;
    ui::CheckBox* CheckBox1 = nullptr;  // "「。」「、」等禁則。"
    net::UdpSocket* NMUDP1 = nullptr;   // ruby port
};

} // namespace mirelo::input
