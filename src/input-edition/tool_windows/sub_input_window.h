#pragma once
// The sub-input window (role SubInputWindow): two more input boxes with the
// input part's keys and commit on their own box, a memo page, and the ruby
// page with the line options that the display's folding reads.
//
// The form is spread over files by concern: sub_input_window.cpp (creation),
// sub_input_keys.cpp (key-down, key-up, the in-progress feed),
// sub_input_commit.cpp (Enter, the commit modes, the change handler's
// automatic commits), sub_input_undo.cpp (F9 into a box) and
// sub_input_ruby.cpp (the ruby page and the line options).

#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/splitter.h"
#include "platform/ui/up_down.h"
#include "suite/caption/commit_road.h"

#include <array>

namespace mirelo::input {

class TForm14 final : public ToolWindow {
public:
    TForm14(ui::Application& app, Services& services, Tvesk2e& main);

    // ---- the boxes (sub_input_window.cpp)
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "入力"
    ui::TabSheet* TabSheet2 = nullptr; // "メモ"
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
    ui::RichEdit* RichEdit3 = nullptr; // memo: nothing reads, saves or sends it
    // The most a box holds, in bytes.
    static constexpr int kBoxBytes = 254;

    // Each box's composition marks, as the main window's reading hook keeps
    // them: where the latest converted word began (CompositionStart1/2) and
    // where the caret stood after it (CompositionEnd1/2).
    struct ReadingPlace {
        ui::RichEdit* box = nullptr;
        int anchor = 0;
        int caret = 0;
    };
    ReadingPlace Reading1, Reading2;

    // ---- keys (sub_input_keys.cpp)
    void RichEdit1KeyDown(int& key, ui::ShiftState shift);
    void RichEdit2KeyDown(int& key, ui::ShiftState shift);
    void RichEdit1KeyUp(int key);
    void RichEdit2KeyUp(int key);
    void RichEdit1Exit();
    void RichEdit2Exit();
    void RichEdit1MouseUp();
    void RichEdit2MouseUp();
    // The box's unfinished text to the partner's monitor and the members'
    // eight-person monitors, as the input part sends its own.
    void SendSubInputProgress1(int key);
    void SendSubInputProgress2(int key);
    // Whether a box asked for the input method's reports since it last lost
    // the focus (while a reading option is on).
    bool ImeHookInstalled = false;

    // ---- commit (sub_input_commit.cpp)
    void RichEdit1KeyPress(char& key);
    void RichEdit2KeyPress(char& key);
    void RichEdit1Change();
    void RichEdit2Change();
    // A box's text by the main window's commit mode, each piece through the
    // main window's SendInputLine.
    void CommitSubInput1();
    void CommitSubInput2();
    void CommitSubInputSentences1();
    void CommitSubInputSentences2();
    void CommitSubInputText1();
    void CommitSubInputText2();

    // ---- undo (sub_input_undo.cpp)
    void UndoIntoSubInput1(bool append);
    void UndoIntoSubInput2(bool append);

    // ---- the ruby page and the line options (sub_input_ruby.cpp)
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // The markup before the base's occurrences in the screen's rows.
    void ApplyRuby(const Bytes& base, const Bytes& ruby);
    // The pair to the members (and the display edition on this PC), or in
    // send-to-all mode to the whole channel.
    void SendRuby(const Bytes& base, const Bytes& ruby);
    void BroadcastRuby(const Bytes& datagram);
    // A ruby insert, deciphered.
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);
    void CheckBox45Click();
    void CheckBox37Click();
    void CheckBox1Click();
    void Edit20Change();
    void UpDown14Click();
    ui::Label* Label1 = nullptr;
    ui::Label* Label5 = nullptr;
    ui::Label* Label2 = nullptr; // the warning, red
    ui::Button* Button1 = nullptr; // "送信1"
    ui::Button* Button2 = nullptr; // "送信2"
    ui::Button* Button3 = nullptr; // "送信3"
    ui::Edit* Edit1 = nullptr; // row 1 base
    ui::Edit* Edit2 = nullptr; // row 1 ruby
    ui::Edit* Edit3 = nullptr; // row 2 base
    ui::Edit* Edit4 = nullptr; // row 2 ruby
    ui::Edit* Edit5 = nullptr; // row 3 base
    ui::Edit* Edit6 = nullptr; // row 3 ruby
    ui::CheckBox* CheckBox37 = nullptr; // "表示の右端で折り返さない。"
    ui::CheckBox* CheckBox45 = nullptr; // "桁数（半角での文字数）"
    ui::Edit* Edit20 = nullptr;         // column count
    ui::UpDown* UpDown14 = nullptr;
    ui::CheckBox* CheckBox1 = nullptr;  // "「。」「、」等禁則。"
    net::UdpSocket* NMUDP1 = nullptr;   // ruby port

private:
    void wireRubyPage();
    void sendRow(const ui::Edit& base, const ui::Edit& ruby);
    void boxKeyDown(const Tvesk2e::InputTarget& target, int& key, ui::ShiftState shift);
    void boxKeyUp(const Tvesk2e::InputTarget& target, int key);
    void boxKeyPress(const Tvesk2e::InputTarget& target, char& key);
    void sendProgress(const ui::RichEdit& box, int key);
    void undoInto(int box, bool append);

    // The targets the main window's key steps work on, one a box.
    Tvesk2e::InputTarget target1_, target2_;
    // The box an undo puts the newest line back into.
    class TakeBack final : public caption::TakeBackBox {
    public:
        TakeBack(Tvesk2e& main, ui::RichEdit*& box, const char* record) : main_(main), box_(box), record_(record) {}
        void undoAsked() override;
        std::string text() const override;
        void setText(const std::string& text) override;

    private:
        Tvesk2e& main_;
        ui::RichEdit*& box_;
        const char* record_;
    };
    TakeBack takeBack1_{main_, RichEdit1, "（Ｕｎｄｏ：サブ入力Ｗ１）"};
    TakeBack takeBack2_{main_, RichEdit2, "（Ｕｎｄｏ：サブ入力Ｗ２）"};
};

} // namespace mirelo::input
