#pragma once
// KaraokeRemoteWindow: colours the caption screen as the lines are read
// out, by a wipe over one line (line karaoke, page "カラオケ") or by the
// first characters of one line (character karaoke, page "文字ｶﾗｵｹ"), here,
// at the partner's display by cues, or here from the partner's cues. The
// page "ｶﾗｵｹ前ロール" holds the recorder's list and the player's controls;
// "説明" a help page.
//
// The window's own files: this one (creation, the recorder, the help page),
// karaoke_line.cpp, karaoke_characters.cpp and karaoke_preroll.cpp (the
// player and the list's file).

#include "suite/caption/display_buffer.h"
#include "suite/lan/karaoke_cue.h"
#include "suite/slides/forms/run_timing_controls.h"
#include "suite/slides/karaoke_preroll.h"
#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/splitter.h"
#include "platform/ui/track_bar.h"
#include "platform/ui/up_down.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::display {

// The window's pieces as its pages place them: a label (in a colour of
// its own when given), a button with its click, and the rule of a step
// box (below 1 it becomes "1", and its spinner follows what it holds).
ui::Label* placeKaraokeLabel(ui::Control* parent, const char* name, int left, int top, int width,
                             const char* utf8Caption, ui::Color colour = ui::clWindowText);
ui::Button* placeKaraokeButton(ui::Control* parent, const char* name, int left, int top, int width,
                               const char* utf8Caption, std::function<void()> onClick);
void keepKaraokeStepBox(ui::Edit& box, ui::UpDown& spinner);

class TForm7 final : public ToolWindow { // KaraokeRemoteWindow
public:
    TForm7(ui::Application& app, Services& s, Tvesk2e& main);
    net::UdpSocket* NMUDP1 = nullptr; // karaoke port
    net::UdpSocket* NMUDP2 = nullptr; // character karaoke port
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "カラオケ": the line colouring
    ui::TabSheet* TabSheet3 = nullptr; // "ｶﾗｵｹ前ロール": the recorder's list and the player
    ui::TabSheet* TabSheet2 = nullptr; // "文字ｶﾗｵｹ": the character karaoke
    ui::TabSheet* TabSheet4 = nullptr; // "説明": the help page

    // ---- line karaoke (page "カラオケ", karaoke_line.cpp)
    ui::Panel* Panel2 = nullptr;        // the upper panel, at least 1 pixel high
    ui::Splitter* Splitter1 = nullptr;  // below it
    ui::CheckBox* CheckBox58 = nullptr; // "自分に表示"
    ui::CheckBox* CheckBox59 = nullptr; // "ﾊﾟｰﾄﾅｰに送信"
    ui::CheckBox* CheckBox60 = nullptr; // "受信する"
    ui::Button* Button3 = nullptr;      // "色指定"
    ui::Button* Button12 = nullptr;     // "色送信"
    ui::GroupBox* GroupBox1 = nullptr;  // "表示機"
    ui::Button* Button6 = nullptr;      // "on"
    ui::Button* Button5 = nullptr;      // "off"
    ui::Edit* Edit2 = nullptr;          // step of → and ←, "4"
    ui::UpDown* UpDown1 = nullptr;      // beside Edit2, 1 to 100
    ui::Edit* Edit3 = nullptr;          // step of Shift+→ and Shift+←, "10"
    ui::UpDown* UpDown2 = nullptr;      // beside Edit3, 1 to 100
    // The wipe's share of the screen's width, 0 to 100.
    ui::TrackBar* TrackBar1 = nullptr;
    ui::GroupBox* GroupBox2 = nullptr;  // "前ロールに記録"
    ui::CheckBox* CheckBox1 = nullptr;  // "記録する": the recorder
    ui::ColorDialog ColorDialog1;       // the line colour
    void TrackBar1Change();
    void TrackBar1KeyDown(int& key, ui::ShiftState shift);
    void NMUDP1DataReceived(const std::string& text, const std::string& fromAddress);
    void CheckBox58Click();
    void CheckBox59Click();
    void CheckBox60Click();
    void Button3Click();
    void Button5Click();
    void Button6Click();
    void Button12Click();
    void Edit2Change();
    void Edit3Change();
    void UpDown1Click();
    void UpDown2Click();
    void Splitter1Moved();
    // The cue to the partner alone (enciphered while the cipher is on);
    // nothing without a partner.
    void SendKaraokeCue(const std::string& text);
    // The line steps here, and with their cue to the partner; the pre-roll
    // player runs the latter too.
    void ApplyNextKaraokeLine();
    void ApplyPreviousKaraokeLine();
    void SendNextLineCue();
    void SendPreviousLineCue();

    // ---- the recorder and the pre-roll (page "ｶﾗｵｹ前ロール"); the player
    // and the list's file are karaoke_preroll.cpp
    ui::RichEdit* RichEdit1 = nullptr; // the list of record lines
    // The player's controls ("自動流し", "読込・保存").
    ui::GroupBox* GroupBox3 = nullptr;  // "自動流し"
    ui::Button* Button32 = nullptr;     // "始/再開"
    ui::Button* Button33 = nullptr;     // "停止"
    ui::Button* Button1 = nullptr;      // "初に戻す"
    ui::CheckBox* CheckBox7 = nullptr;  // "時刻指定"
    ui::Edit* Edit39 = nullptr;         // "今"
    ui::Edit* Edit40 = nullptr;         // "次"
    ui::Edit* Edit38 = nullptr;         // "残り時間"
    ui::Edit* Edit41 = nullptr;         // the delay in seconds
    ui::TrackBar* TrackBar3 = nullptr;  // the delay, 0.1 s a position, 900 none
    ui::Edit* Edit42 = nullptr;         // the stretch in seconds per hour
    ui::UpDown* UpDown18 = nullptr;     // beside Edit42, -3240 to 32400
    ui::Label* Label42 = nullptr;       // "指定時間を伸縮させる"
    ui::Label* Label43 = nullptr;       // "１時間当たりの秒数"
    ui::GroupBox* GroupBox4 = nullptr;  // "読込・保存"
    ui::Button* Button4 = nullptr;      // "読込"
    ui::Button* Button2 = nullptr;      // "保存"
    ui::Label* Label6 = nullptr;        // the file last loaded or saved
    ui::Timer* Timer2 = nullptr;        // the player's step, 0 = stopped
    ui::Timer* Timer3 = nullptr;        // the countdown of "残り時間"
    // The player: PrerollIndex, the anchors, the delay and the stretch.
    slides::KaraokePreroll& preroll() { return preroll_; }
    void Button32Click();
    void Button33Click();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Timer2Timer();
    void Timer3Timer();
    void Edit41Change();
    void TrackBar3Change();
    void Edit42Change();
    void UpDown18Click();
    void CheckBox7Click();
    // "記録する": turned on, asks whether the list goes; the focus goes to
    // the line slider either way.
    void CheckBox1Click();
    // A record line: the time now as "h:m:s:ms" without leading zeros, ",",
    // the mark ("", "[自分]" or "[address]"), ",", the text. The list keeps
    // to its MaxLength: the line that would pass it stops the recording,
    // with a message, and the list stays as it is.
    void AppendRecordLine(const std::string& mark, const std::string& text);

    // ---- character karaoke (page "文字ｶﾗｵｹ", karaoke_characters.cpp)
    ui::Panel* Panel4 = nullptr;        // the upper panel
    ui::Splitter* Splitter2 = nullptr;  // below it
    ui::CheckBox* CheckBox2 = nullptr;  // "自分に表示"
    ui::CheckBox* CheckBox3 = nullptr;  // "ﾊﾟｰﾄﾅｰに送信"
    ui::CheckBox* CheckBox4 = nullptr;  // "受信する"
    ui::Edit* Edit6 = nullptr;          // "色変え桁": the columns coloured
    ui::Edit* Edit7 = nullptr;          // "最大": the columns of 100 %, "20"
    ui::UpDown* UpDown6 = nullptr;      // beside Edit7, 0 to 1000
    ui::Edit* Edit4 = nullptr;          // column step of → and ←, "1"
    ui::UpDown* UpDown4 = nullptr;      // beside Edit4, 1 to 100
    ui::Edit* Edit5 = nullptr;          // column step with Shift, "2"
    ui::UpDown* UpDown5 = nullptr;      // beside Edit5, 1 to 100
    ui::Button* Button8 = nullptr;      // "色指定"
    ui::Button* Button9 = nullptr;      // "色送信"
    ui::GroupBox* GroupBox5 = nullptr;  // "表示機"
    ui::Button* Button10 = nullptr;     // "ｏｎ"
    ui::Button* Button11 = nullptr;     // "ｏｆｆ"
    // The colouring's share of the maximum column count, 0 to 100.
    ui::TrackBar* TrackBar2 = nullptr;
    ui::ColorDialog ColorDialog2; // the character colour
    // Edit6's last good count: the rows read it every frame, and a text that
    // is no number is reported once, when it is typed.
    int CharacterCount = 0;
    void TrackBar2Change();
    void TrackBar2KeyDown(int& key, ui::ShiftState shift);
    void NMUDP2DataReceived(const std::string& text, const std::string& fromAddress);
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit7Change();
    void UpDown4Click();
    void UpDown5Click();
    void UpDown6Click();
    void SendCharKaraokeCue(const std::string& text);
    void StepCharKaraokeNext();
    void StepCharKaraokePrevious();
    void SendNextCharLineCue();
    void SendPreviousCharLineCue();

    // ---- the help page (page "説明")
    ui::Memo* Memo1 = nullptr;     // the help text, at most 65536 bytes
    ui::Button* Button7 = nullptr; // "保存"
    void Button7Click();

private:
    void createLinePage();
    void createPreRollPage();
    void connectPreroll();
    void createCharacterPage();
    void createHelpPage();
    // The focus rule of the check boxes: once start-up is done, with the
    // window shown and the box's page in front, to that page's slider.
    void focusSliderOf(ui::TabSheet* page, ui::TrackBar* slider);
    void focusLineSlider();
    // Whether the partner can be told: with none, the warning is shown and
    // nothing goes.
    bool partnerToTell();
    // The line karaoke's colours taken by the caption screen.
    void takeKaraokeColours();
    // The line karaoke's paints on the screen canvas.
    void paintLineKaraoke();
    void paintRowsAboveKaraokeLine();
    // The cue to the partner on its socket, enciphered while the cipher is
    // on; nothing without a partner.
    void sendCue(net::UdpSocket& socket, lan::PortRole role, const std::string& text);
    // A received cue the window acts on: while it receives and does not
    // send, from the partner or this PC, and one it can read.
    std::optional<lan::KaraokeCue> cueToTake(const std::string& text, const std::string& fromAddress,
                                             const ui::CheckBox& receiving, const ui::CheckBox& sending) const;
    // A slider at 100 goes on to the next line, at 0 back to the previous
    // one, with a beep; it then stands at 1, respectively 99.
    void moveAtSliderEnd(ui::TrackBar& slider);
    // After a line step: its cue (and record line) while sending.
    void sendLineStep(std::string_view cue);
    // Character karaoke's repaint of both screens, while they rest.
    void redrawCharacterScreens();
    // Set while the recorder has stopped at the list's limit: the message
    // is shown once.
    bool recordingFull_ = false;
    // The list's length along the record lines, so that recording a line
    // never copies the whole list to learn it.
    caption::TextLength recordLength_;

    // The player's view over the list, the line karaoke and the main
    // window's input box.
    class PrerollSteps final : public slides::KaraokePrerollView {
    public:
        explicit PrerollSteps(TForm7& w) : w_(w) {}
        int lineCount() const override;
        std::string line(int index) const override;
        void setSliderPosition(int position) override;
        void nextLineStep() override;
        void previousLineStep() override;
        void commitCaption(const std::string& text) override;
        void stopRecording() override;
        std::int32_t nowMs() const override;
        bool clockMode() const override;
        void setStepInterval(std::int32_t ms) override;
        void setCountdownInterval(std::int32_t ms) override;
        std::string nowText() const override;
        std::string nextText() const override;
        void showNow(const std::string& text) override;
        void showNext(const std::string& text) override;
        void showRemaining(const std::string& text) override;
        void warn(const std::string& text) override;

    private:
        TForm7& w_;
    };
    slides::forms::RunTimingControls runTiming() const;
    PrerollSteps prerollSteps_{*this};
    slides::KaraokePreroll preroll_{prerollSteps_};
};

} // namespace mirelo::display
