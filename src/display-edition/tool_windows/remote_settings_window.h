#pragma once
// RemoteSettingsWindow: sets up the partner's display from here. Its buttons
// send runs of settings lines, each framed as one batch ("$set$" lines, the
// header first, "$end$" last) to the partner's monitor port; "送信" sends
// every setting of this display, one line per tick of Timer2.

#include "display-edition/tool_windows/tool_window.h"

#include <initializer_list>
#include "platform/ui/dialogs.h"
#include "platform/ui/track_bar.h"
#include "platform/ui/up_down.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace mirelo::display {

class TForm14 final : public ToolWindow { // RemoteSettingsWindow
public:
    TForm14(ui::Application& app, Services& s, Tvesk2e& main);

    // The line spacing box, which also shows the partner's spacing when it
    // answers the request for it.
    void takeLineSpacing(const std::string& value) { Edit14->setText(value); }

    // ---- sending
    // One line, already with its "$set$", framed as a batch of its own.
    void SendOneSetting(const std::string& line);
    // A run of "$set$" lines framed as one batch. While the send-all runs,
    // the batch waits for its "$end$": its own header would start the
    // partner's batch afresh and leave the rest of the send-all without one.
    void sendBatch(std::vector<std::string> lines);
    // Every setting of this display, paced by Edit7: refused, with nothing
    // sent, for a pace that is not a positive whole number of milliseconds.
    void StartSendAllSettings();
    // The paced send of a memo's lines (the header first) as one batch. The
    // lines are the send's own: nothing else that fills the settings memo
    // meanwhile reaches this batch.
    void startPacedBatch(std::vector<std::string> memoLines, int paceMs);
    bool sendingAll() const { return pacedNext_ < pacedLines_.size(); }
    void Timer2Timer();
    void SendKaraokeOff();
    void SendKaraokeOn();
    void SendWindowGeometry();
    void SendMonitorGeometry();
    // "受信": asks the partner for its whole settings.
    void requestPartnerSettings();
    // The fade value the bar stands for: its position in 255-step mode, 26
    // times it (at most 255) otherwise.
    int fadeValue() const;

    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "設定送信１"
    ui::TabSheet* TabSheet2 = nullptr; // "設定送信２"
    ui::TabSheet* TabSheet3 = nullptr; // "設定送信３"
    ui::TabSheet* TabSheet4 = nullptr; // "2000・XP"
    ui::TabSheet* TabSheet5 = nullptr; // "位置・行数・保存"
    ui::ColorDialog ColorDialog1; // the colour buttons' dialog

    // ---- page "設定送信１"
    ui::Edit* Edit1 = nullptr; // scroll step
    ui::UpDown* UpDown1 = nullptr;
    ui::Edit* Edit2 = nullptr; // waiting lines that start acceleration
    ui::UpDown* UpDown2 = nullptr;
    ui::Button* Button1 = nullptr;  // "設定送信" (スクロール速度)
    ui::Button* Button2 = nullptr;  // "移動量即変更"
    ui::Label* Label1 = nullptr;    // display font colour, in its colour
    ui::Button* Button3 = nullptr;  // "文字色"
    ui::Label* Label2 = nullptr;    // display background colour
    ui::Button* Button4 = nullptr;  // "背景色"
    ui::Edit* Edit3 = nullptr;      // font size
    ui::UpDown* UpDown3 = nullptr;
    ui::Button* Button5 = nullptr;  // "表示部送信"
    ui::Button* Button6 = nullptr;  // "８人ﾓﾆﾀ送信"
    ui::Edit* Edit4 = nullptr;      // edge width
    ui::UpDown* UpDown4 = nullptr;
    ui::Label* Label3 = nullptr;    // edge colour
    ui::Button* Button7 = nullptr;  // "縁取色"
    ui::Button* Button8 = nullptr;  // "設定送信" (縁取り)
    ui::Button* Button9 = nullptr;  // "縁取りｏｆｆ"
    ui::Button* Button10 = nullptr; // "背景画on"
    ui::Button* Button11 = nullptr; // "off" (背景画)
    ui::Edit* Edit5 = nullptr;      // background picture file
    ui::Button* Button12 = nullptr; // "ファイル名指定" (背景画)
    ui::Button* Button13 = nullptr; // "ファイル名送信" (背景画)

    // ---- page "設定送信２": the desktop covers
    ui::Button* Button14 = nullptr; // "画カバーｏｎ"
    ui::Button* Button15 = nullptr; // "off" (画カバー)
    ui::Edit* Edit6 = nullptr;      // cover picture file
    ui::Button* Button16 = nullptr; // "ファイル名指定" (画カバー)
    ui::Button* Button17 = nullptr; // "ファイル名送信" (画カバー)
    ui::Label* Label29 = nullptr;   // what was last sent for the picture cover
    ui::Label* Label4 = nullptr;    // cover colour
    ui::Button* Button18 = nullptr; // "カバー色"
    ui::Button* Button19 = nullptr; // "色カバーｏｎ"
    ui::Button* Button20 = nullptr; // "off" (単一色カバー)
    ui::Button* Button21 = nullptr; // "カバーを前面"
    ui::Button* Button22 = nullptr; // "表示を前面"
    ui::Edit* Edit22 = nullptr;     // web address or html file of the web cover
    ui::Button* Button23 = nullptr; // "ファィル名指定" (htmlでカバー)
    ui::Button* Button24 = nullptr; // "ファイル名送信" (htmlでカバー)
    ui::Button* Button25 = nullptr; // "ｈｔｍｌｶﾊﾞｰｏｎ"
    ui::Button* Button26 = nullptr; // "off" (htmlでカバー)
    ui::Button* Button27 = nullptr; // "操作不可に"
    ui::Button* Button28 = nullptr; // "操作可"

    // ---- page "設定送信３"
    ui::Button* Button29 = nullptr; // "送信": every setting
    ui::Button* Button30 = nullptr; // "受信"
    ui::Edit* Edit7 = nullptr;      // "送信速度(ミリ秒/1設定）"
    ui::UpDown* UpDown7 = nullptr;
    ui::Label* Label6 = nullptr;    // how the send-all stands
    ui::Timer* Timer2 = nullptr;    // one line per tick
    ui::Button* Button31 = nullptr; // "モニタ表示"
    ui::Button* Button32 = nullptr; // "消す"
    ui::Button* Button33 = nullptr; // "枠を消す"
    ui::Button* Button34 = nullptr; // "あり"
    ui::Button* Button35 = nullptr; // "上から自動"
    ui::Button* Button36 = nullptr; // "固定"
    ui::Button* Button37 = nullptr; // "表示なし"
    ui::Button* Button38 = nullptr; // "表示"
    // The eight-person monitor's height, width, top (縦), left (横) and
    // name frame, the step of their spinners, the live send.
    ui::Edit *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr;
    ui::UpDown *UpDown15 = nullptr, *UpDown16 = nullptr, *UpDown17 = nullptr, *UpDown18 = nullptr,
               *UpDown19 = nullptr;
    ui::Edit* Edit20 = nullptr; // "増分"
    ui::UpDown* UpDown20 = nullptr;
    ui::CheckBox* CheckBox3 = nullptr; // "連続送信"
    ui::Button* Button39 = nullptr;    // "設定送信" (位置・大きさ・名前枠)
    ui::Button* Button40 = nullptr;    // "カラオケｏｎ"
    ui::Button* Button41 = nullptr;    // "ｏｆｆ" (カラオケ)
    ui::Button* Button42 = nullptr;    // "前面ｏｎ"
    ui::Button* Button43 = nullptr;    // "前面ｏｆｆ"
    ui::Button* Button44 = nullptr;    // "ｏｎ" (空行のみ改行)
    ui::Button* Button45 = nullptr;    // "ｏｆｆ" (空行のみ改行)

    // ---- page "2000・XP"
    ui::Button* Button46 = nullptr; // "クロマキーｏｎ"
    ui::Button* Button47 = nullptr; // "ｏｆｆ" (クロマキー)
    ui::Button* Button48 = nullptr; // "フェードｏｎ"
    ui::Button* Button49 = nullptr; // "ｏｆｆ" (フェード)
    ui::TrackBar* TrackBar1 = nullptr;
    ui::CheckBox* CheckBox1 = nullptr; // "２５５段階にフェード"
    ui::Label* Label12 = nullptr;      // the fade value sent

    // ---- page "位置・行数・保存"
    // The main window's height, width, top (縦) and left (横), the step of
    // their spinners, the live send.
    ui::Edit *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr;
    ui::UpDown *UpDown8 = nullptr, *UpDown9 = nullptr, *UpDown10 = nullptr, *UpDown11 = nullptr;
    ui::Edit* Edit12 = nullptr; // "増分"
    ui::UpDown* UpDown12 = nullptr;
    ui::CheckBox* CheckBox2 = nullptr; // "連続送信"
    ui::Button* Button50 = nullptr;    // "設定送信" (ウィンドの位置と大きさ)
    ui::Button* Button51 = nullptr;    // "する" (行数・行間を自動調整する)
    ui::Button* Button52 = nullptr;    // "しない"
    ui::Edit* Edit13 = nullptr;        // display rows
    ui::UpDown* UpDown13 = nullptr;
    ui::Button* Button53 = nullptr;    // "設定送信" (表示行数)
    ui::Button* Button54 = nullptr;    // "行数から行間を計算"
    ui::Edit* Edit14 = nullptr;        // line spacing
    ui::UpDown* UpDown14 = nullptr;
    ui::Button* Button55 = nullptr;    // "設定送信" (行間)
    ui::Button* Button56 = nullptr;    // "Ｆ１"
    ui::Button* Button57 = nullptr;    // "Ｆ２"
    ui::Button* Button58 = nullptr;    // "Ｆ３"
    ui::Edit* Edit21 = nullptr;        // settings file name on the partner's side
    ui::Button* Button59 = nullptr;    // "ﾌｧｲﾙ名指定"
    ui::Button* Button60 = nullptr;    // "設定を保存"
    ui::Button* Button61 = nullptr;    // "起動時設定に保存"
    ui::Button* Button62 = nullptr;    // "設定を読込"

private:
    void createSendPage1();
    void createSendPage2();
    void createSendPage3();
    void createFadePage();
    void createPlacePage();
    // A number box with the spinner that follows it; onChange runs after the
    // spinner has followed the text.
    ui::Edit* numberBox(ui::Control* parent, const char* name, int left, int top, const char* text,
                        ui::UpDown*& spinner, const char* spinnerName, int min, int max,
                        std::function<void()> onChange = {});
    // One number box of a place-and-size group.
    struct GeometryBox {
        const char* label;
        const char* name;
        const char* text;
        ui::Edit** box;
        ui::UpDown** spinner;
        const char* spinnerName;
        int min;
    };
    // The boxes of a place-and-size group stacked under each other at
    // boxLeft, their labels at its left, each spinner stepping by 10, and at
    // sideLeft the "増分" box (stepName, starting at 10) that sets all their
    // steps. live runs after every change of a box.
    void geometryBoxes(ui::Control* group, std::initializer_list<GeometryBox> boxes, int boxLeft, int sideLeft,
                       const char* stepLabelName, ui::Edit*& stepBox, const char* stepName, ui::UpDown*& stepSpinner,
                       const char* stepSpinnerName, std::function<void()> live);
    // A colour value label with its button: a colour chosen on OK becomes
    // the label's font colour and its caption in decimal.
    void chooseColourInto(ui::Label& label);
    // A file chosen in the main window's open dialog: its bare name goes
    // into the box (only the name travels; the file must lie in the
    // partner's program folder).
    void chooseFileInto(ui::Edit& box, const char* ext, const char* fileName, const char* filter);
    void sendFrame(const std::vector<std::string>& lines);
    void finishSendAll();
    void CheckBox1Click();
    void TrackBar1Change();
    void sendHtmlCover();

    // The send-all's own lines and the index of the next one to go.
    std::vector<std::string> pacedLines_;
    std::size_t pacedNext_ = 0;
    // Batches of the other buttons held back while the send-all runs.
    std::deque<std::vector<std::string>> heldBatches_;
};

} // namespace mirelo::display
