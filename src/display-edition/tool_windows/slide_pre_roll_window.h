#pragma once
// SlidePreRollWindow: the slide pre-roll, a buffer of page lines and line
// records (RichEdit2), one page of it shown at a time in its holders and
// its field controls, loaded from and saved to slide page files. The
// records, the file and the page moves are the suite's (suite/slides); the
// controls are bound to the records by the suite's binding, which the
// slide editor shares.

#include "display-edition/tool_windows/main_screen_target.h"
#include "display-edition/tool_windows/tool_window.h"
#include "suite/slides/forms/slide_editing.h"
#include "suite/slides/forms/slide_field_dialogs.h"
#include "suite/slides/forms/slide_line_keys.h"
#include "suite/slides/forms/slide_templates.h"
#include "suite/slides/forms/slide_field_controls.h"
#include "suite/slides/forms/slide_index_box.h"
#include "suite/slides/auto_run.h"
#include "suite/slides/slide_text_format.h"
#include "suite/slides/slide_engine.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_index.h"
#include "suite/slides/slide_operations.h"
#include "suite/slides/slide_pages.h"
#include "suite/slides/slide_transfer.h"
#include "platform/canvas/file_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/track_bar.h"
#include "platform/ui/up_down.h"

namespace mirelo::display {

class TForm3 final : public ToolWindow { // SlidePreRollWindow
public:
    TForm3(ui::Application& app, Services& s, Tvesk2e& main);
    // Before a slide page takes the caption screen: saves the live look to
    // "リアル・スライド切替.dp9" and clears the main window's RealTimeDisplay
    // (nothing while it is already clear).
    void SaveRealTimeSettingsForSlides();
    // Closing: the automatic run stopped, the video closed, the main
    // window's frame and automatic metrics given back, the window hidden.
    void FormClose();
    net::UdpSocket* NMUDP1 = nullptr; // slide port
    ui::Timer* Timer1 = nullptr;      // the tab walk, idle until the window is opened
    // The automatic run's timers: stopped by a change of the top tab and
    // by closing.
    ui::Timer* Timer2 = nullptr;
    ui::Timer* Timer3 = nullptr;
    // The tab walk runs once per program run: the step is never reset, so
    // a later opening stops at its first tick.
    int TabWalkStep = 0;
    void Timer1Timer();

    // ---- the top panel: the shown page's number and the display's thumbnail
    ui::Panel* Panel1 = nullptr;
    ui::Label* Label3 = nullptr; // "ページ："
    ui::Label* Label2 = nullptr; // the shown page's number
    ui::Image* Image1 = nullptr; // the thumbnail, 161 x 94

    // ---- the tabs
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabShowSend = nullptr; // "表示・送信"
    ui::TabSheet* TabEdit = nullptr;     // "作成・修正"
    ui::TabSheet* TabSave = nullptr;     // "保存"
    ui::TabSheet* TabGuide = nullptr;    // "操作方法"

    // ---- tab "表示・送信": the index, the buffer, what this PC shows and sends
    ui::RichEdit* RichEdit3 = nullptr;  // the index: a line per page and a closing line
    ui::RichEdit* RichEdit2 = nullptr;  // the SlideBuffer, the whole pre-roll
    ui::CheckBox* CheckBox11 = nullptr; // "自分に表示する"
    ui::CheckBox* CheckBox1 = nullptr;  // "送信する"
    ui::CheckBox* CheckBox5 = nullptr;  // "連動スクロール"
    ui::CheckBox* CheckBox6 = nullptr;  // "動画の再生指示の時、枠のみ表示"
    ui::CheckBox* CheckBox3 = nullptr;  // "読込み時、目次に「ページ全体」指定も表示する"

    // ---- tab "作成・修正": the page bar and four sheets
    ui::Panel* Panel3 = nullptr; // the page bar
    ui::Edit* Edit8 = nullptr;   // "ページタイトル"
    ui::PageControl* PageControl2 = nullptr;
    ui::TabSheet* TabPage = nullptr;     // "ページ全体"
    ui::TabSheet* TabVideo = nullptr;    // "ページ動画"
    ui::TabSheet* TabLine = nullptr;     // "行指定"
    ui::TabSheet* TabDefaults = nullptr; // "規定値"
    // Sheet "ページ全体".
    ui::RadioButton* RadioButton39 = nullptr; // "同じで消す"
    ui::RadioButton* RadioButton15 = nullptr; // "消さない"
    ui::RadioButton* RadioButton16 = nullptr; // "白で消す"
    ui::RadioButton* RadioButton17 = nullptr; // "黒で消す"
    ui::RadioButton* RadioButton38 = nullptr; // "数字"
    ui::Edit* Edit18 = nullptr;               // the erase colour's number
    ui::Button* Button24 = nullptr;           // "色指定": the erase colour's dialog
    // Also keeps the font colour the last edge drawing had.
    ui::ColorDialog ColorDialog1;
    ui::RadioButton* RadioButton18 = nullptr; // "なし"
    ui::RadioButton* RadioButton19 = nullptr; // "前と同じ画"
    ui::RadioButton* RadioButton20 = nullptr; // "画を指定(BMP,JPG)"
    ui::Edit* Edit9 = nullptr;                // the background picture's name
    ui::RadioButton* RadioButton24 = nullptr; // left: "動かさない"
    ui::RadioButton* RadioButton25 = nullptr; // left: "座標指定"
    ui::Edit* Edit12 = nullptr;
    ui::RadioButton* RadioButton26 = nullptr; // top: "動かさない"
    ui::RadioButton* RadioButton27 = nullptr; // top: "座標指定"
    ui::Edit* Edit13 = nullptr;
    ui::RadioButton* RadioButton28 = nullptr; // width: "動かさない"
    ui::RadioButton* RadioButton29 = nullptr; // width: "長さ指定"
    ui::Edit* Edit14 = nullptr;
    ui::RadioButton* RadioButton30 = nullptr; // height: "動かさない"
    ui::RadioButton* RadioButton31 = nullptr; // height: "長さ指定"
    ui::Edit* Edit15 = nullptr;
    ui::RadioButton* RadioButton60 = nullptr; // page time: "なし"
    ui::RadioButton* RadioButton62 = nullptr; // page time: "時間指定"
    ui::Edit* Edit31 = nullptr;               // the page time
    // Sheet "ページ動画".
    ui::RadioButton* RadioButton50 = nullptr; // "なし"
    ui::RadioButton* RadioButton51 = nullptr; // "読み込む"
    ui::Edit* Edit32 = nullptr;               // the video's name
    ui::RadioButton* RadioButton52 = nullptr; // "操作なし"
    ui::RadioButton* RadioButton42 = nullptr; // "再生"
    ui::RadioButton* RadioButton44 = nullptr; // "停止"
    ui::RadioButton* RadioButton43 = nullptr; // "一時停止"
    ui::RadioButton* RadioButton45 = nullptr; // "巻き戻し"
    ui::RadioButton* RadioButton53 = nullptr; // left: "動かさない"
    ui::RadioButton* RadioButton54 = nullptr; // left: "指定する"
    ui::Edit* Edit33 = nullptr;
    ui::RadioButton* RadioButton55 = nullptr; // top: "動かさない"
    ui::RadioButton* RadioButton56 = nullptr; // top: "指定する"
    ui::Edit* Edit34 = nullptr;
    ui::RadioButton* RadioButton57 = nullptr; // height: "動かさない"
    ui::RadioButton* RadioButton47 = nullptr; // height: "指定する"
    ui::Edit* Edit35 = nullptr;
    ui::RadioButton* RadioButton58 = nullptr; // width: "動かさない"
    ui::RadioButton* RadioButton49 = nullptr; // width: "指定する"
    ui::Edit* Edit36 = nullptr;
    // Sheet "行指定".
    ui::Edit* Edit1 = nullptr;   // the edit line, from 1
    ui::Edit* Edit5 = nullptr;   // "表示文"
    ui::Button* Button22 = nullptr; // "画指定": a picture line's file
    ui::Image* Image2 = nullptr; // the picture line's preview
    ui::RadioButton* RadioButton1 = nullptr;  // x: "前行と同じ"
    ui::RadioButton* RadioButton2 = nullptr;  // x: "前に続けて"
    ui::RadioButton* RadioButton3 = nullptr;  // x: "座標で指定"
    ui::RadioButton* RadioButton48 = nullptr; // x: "縦書き時の改行数指定（小数点入力可）"
    ui::RadioButton* RadioButton46 = nullptr; // x: "オフセット"
    ui::Edit* Edit2 = nullptr;
    ui::RadioButton* RadioButton4 = nullptr;  // y: "前行と同じ"
    ui::RadioButton* RadioButton64 = nullptr; // y: "前に続けて"
    ui::RadioButton* RadioButton5 = nullptr;  // y: "改行数で指定(小数点入力可）"
    ui::RadioButton* RadioButton40 = nullptr; // y: "オフセット"
    ui::RadioButton* RadioButton6 = nullptr;  // y: "座標で指定"
    ui::Edit* Edit3 = nullptr;
    ui::RadioButton* RadioButton7 = nullptr; // size: "前行と同じ"
    ui::RadioButton* RadioButton8 = nullptr; // size: "大きさを指定"
    ui::Edit* Edit4 = nullptr;
    ui::RadioButton* RadioButton9 = nullptr;  // colour: "前行と同じ"
    ui::RadioButton* RadioButton10 = nullptr; // colour: "数字"
    ui::RadioButton* RadioButton11 = nullptr; // "黒"
    ui::RadioButton* RadioButton12 = nullptr; // "赤"
    ui::RadioButton* RadioButton13 = nullptr; // "黄"
    ui::RadioButton* RadioButton41 = nullptr; // "白"
    ui::RadioButton* RadioButton14 = nullptr; // "青"
    ui::Edit* Edit6 = nullptr;
    ui::RadioButton* RadioButton21 = nullptr; // edge: "前行と同じ"
    ui::RadioButton* RadioButton22 = nullptr; // edge: "無し"
    ui::RadioButton* RadioButton23 = nullptr; // edge: "指定する"
    ui::Edit* Edit10 = nullptr;               // the edge's colour
    ui::Edit* Edit11 = nullptr;               // the edge's width
    ui::ColorDialog ColorDialog2;             // the edge colour's dialog
    ui::RadioButton* RadioButton32 = nullptr; // "横書き"
    ui::RadioButton* RadioButton59 = nullptr; // "縦書き"
    ui::RadioButton* RadioButton33 = nullptr; // "角度指定"
    ui::Edit* Edit16 = nullptr;
    ui::RadioButton* RadioButton35 = nullptr; // "文"
    ui::RadioButton* RadioButton34 = nullptr; // "画像"
    ui::Edit* Edit20 = nullptr;               // "画表示幅"
    ui::Edit* Edit21 = nullptr;               // "画表示高さ"
    ui::RadioButton* RadioButton36 = nullptr; // font: "前行と同じ"
    ui::RadioButton* RadioButton37 = nullptr; // font: "指定する"
    ui::Edit* Edit17 = nullptr;               // the font's name
    ui::Button* Button23 = nullptr;           // "フォント名": the font dialog
    ui::FontDialog FontDialog1;
    // Sheet "規定値": what new pages and lines are made from.
    ui::Edit* Edit22 = nullptr; // a new page's line after its title
    ui::Edit* Edit23 = nullptr; // the first line of a new page, after its text
    ui::Edit* Edit25 = nullptr; // an added line
    ui::Edit* Edit43 = nullptr; // a ruby line

    // ---- tab "保存"
    ui::Button* Button3 = nullptr; // "読込"
    ui::Button* Button4 = nullptr; // "保存"
    ui::Label* Label1 = nullptr;   // the name of the file last loaded or saved
    ui::Edit* Edit19 = nullptr;    // "ページ区切り記号" of text-format pre-rolls
    // The shown page's holders, in the hidden group "消してはダメ".
    ui::GroupBox* GroupBox28 = nullptr;
    ui::Edit* Edit7 = nullptr;         // the shown page's page line
    ui::RichEdit* RichEdit1 = nullptr; // its line records

    // ---- tab "操作方法"
    ui::RichEdit* RichEdit4 = nullptr; // the user's guide

    // ---- the shown page
    int PageStart = 0; // its page line's index in the buffer
    int PageEnd = 0;   // just past its last line

    void FormCreate();
    // The records and the controls (the suite's binding).
    int ComposePageLine() { return fields_.ComposePageLine(); }
    int ComposeLineRecord() { return fields_.ComposeLineRecord(); }
    int ParsePageLine() { return fields_.ParsePageLine(); }
    int ParseLineRecord() { return fields_.ParseLineRecord(); }
    static bool IsPageLine(const std::string& text) { return slides::IsPageLine(text); }
    // The page moves over the buffer: 1 when there is no such page.
    int ShowNextPage();
    int ShowPrevPage();
    void StorePage();
    // "読込" and "保存": the pre-roll from and to a slide page file.
    void Button3Click();
    void Button4Click();

    // ---- slide page transfer (slide_transfer_view.cpp)
    // The slide port's datagrams go to the receiver, which keeps the pages
    // it receives apart from the pre-roll.
    void NMUDP1DataReceived(const std::string& text, const std::string& fromAddress);
    // One datagram to the checked members: 1 when too long (nothing sent).
    int SendSlideLine(const std::string& text);
    // The shown page from its holders: Edit7, each line of RichEdit1 (an
    // empty one as "　"), then "$set$".
    void SendShownPage();
    const slides::SlidePageReceiver& slideReceiver() const { return slideReceiver_; }

    // ---- the index and the keys of the index and the text box
    // (slide_index_keys.cpp)
    // Builds the index anew, letting the message loop run before each
    // buffer line. Asked for while a build runs, it returns at once and
    // that build begins again when it ends.
    void BuildSlideIndex();
    // The page of index line a into the holders and controls, then drawn;
    // 1 and nothing done for the closing line or beyond.
    int ShowSlideIndexEntry(int a);
    // The selected index line's page shown and sent, the next line selected.
    void ShowAndSendIndexPage();
    // The buffer scrolled to the selected index line's page; 1 when the
    // caret stands on no line of the index.
    int ScrollBufferToIndexLine();
    void RichEdit3KeyDown(int& key, ui::ShiftState shift);
    void Edit5KeyDown(int& key, ui::ShiftState shift);
    void Edit5KeyUp(int key);
    void Button22Click(); // "画指定"
    void Button23Click(); // "フォント名"
    void Button24Click(); // "色指定" of the erase colour
    // The shown page stored and drawn, when it is marked edited and the
    // editing tab is on top.
    void CommitAndRenderPage() { editing_.CommitAndRenderPage(); }
    void StepToNextPage();
    void StepToPrevPage();
    // The edit line takes the added-line default, keeping its text.
    void ApplyAddedLineDefault();

    // ---- the editing controls (slide_pre_roll_editing.cpp)
    ui::UpDown* UpDown1 = nullptr; // the edit line
    ui::UpDown* UpDown2 = nullptr;
    ui::UpDown* UpDown3 = nullptr;
    ui::UpDown* UpDown4 = nullptr;
    ui::UpDown* UpDown5 = nullptr;
    ui::UpDown* UpDown6 = nullptr;
    ui::UpDown* UpDown7 = nullptr;
    ui::UpDown* UpDown8 = nullptr;
    ui::UpDown* UpDown9 = nullptr;
    ui::UpDown* UpDown10 = nullptr;
    ui::UpDown* UpDown13 = nullptr;
    ui::UpDown* UpDown14 = nullptr;
    ui::UpDown* UpDown19 = nullptr;
    ui::UpDown* UpDown20 = nullptr;
    ui::UpDown* UpDown21 = nullptr;
    ui::UpDown* UpDown22 = nullptr;
    // The increment boxes ("増分") and their up-downs.
    ui::Edit* Edit26 = nullptr;
    ui::UpDown* UpDown11 = nullptr;
    ui::Edit* Edit27 = nullptr;
    ui::UpDown* UpDown12 = nullptr;
    ui::Edit* Edit28 = nullptr;
    ui::UpDown* UpDown15 = nullptr;
    ui::Edit* Edit29 = nullptr;
    ui::UpDown* UpDown16 = nullptr;
    ui::Edit* Edit30 = nullptr;
    ui::UpDown* UpDown17 = nullptr;
    ui::Edit* Edit37 = nullptr;
    ui::UpDown* UpDown23 = nullptr;
    ui::Button* Button5 = nullptr;  // "色指定" of the font colour
    ui::Button* Button21 = nullptr; // "色指定" of the edge
    ui::Button* Button19 = nullptr; // "画指定" of the background
    ui::Button* Button28 = nullptr; // "動画指定"
    // The page's edited flag (the binding's).
    bool& PageEdited;
    void Button5Click();
    void Button21Click();
    void Button19Click();
    void Button28Click();
    // The edit line's picture in the preview, or the preview cleared.
    void ShowPicturePreview();

    // ---- line and page operations (slide_pre_roll_operations.cpp)
    ui::Button* Button7 = nullptr;  // "前ページ"
    ui::Button* Button6 = nullptr;  // "次ページ"
    ui::Button* Button14 = nullptr; // "ﾍﾟｰｼﾞを最後に追加"
    ui::Button* Button10 = nullptr; // "前に空ﾍﾟｰｼﾞ挿入"
    ui::Button* Button13 = nullptr; // "ﾍﾟｰｼﾞ削除"
    ui::CheckBox* CheckBox2 = nullptr; // "表示文にコピー"
    ui::Button* Button9 = nullptr;  // "新しい行を最後に追加"
    ui::Button* Button8 = nullptr;  // "前に空行挿入"
    ui::Button* Button15 = nullptr; // "この行削除"
    ui::Button* Button20 = nullptr; // "消去" of the pre-roll
    ui::Button* Button17 = nullptr; // "枠無"
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button17Click();
    void Button20Click();
    void Edit8KeyDown(int& key, ui::ShiftState shift);
    void PageControl1Change();

    // ---- defaults, presets and the page clipboard (slide_pre_roll_defaults.cpp)
    ui::Edit* Edit24 = nullptr;        // the mark of new page titles
    ui::CheckBox* CheckBox4 = nullptr; // "新頁のタイトルに頁数を自動付加"
    ui::Button* Button16 = nullptr;    // "規定値にする": page and first line
    ui::Button* Button18 = nullptr;    // "今のページに適用"
    ui::Button* Button26 = nullptr;    // "規定値にする": added line
    ui::Button* Button27 = nullptr;    // "今の行に適用": added line
    ui::Button* Button12 = nullptr;    // "規定値にする": ruby line
    ui::Button* Button29 = nullptr;    // "今の行に適用": ruby line
    ui::Button* Button37 = nullptr;    // "ルビ規定値適用" (sheet "行指定")
    ui::Button* Button53 = nullptr;    // "今の頁を規定値にする"
    ui::Button* Button54 = nullptr;    // the same on the tab "保存"
    ui::Button* Button55 = nullptr;    // "初期値（横書きのルビなし）"
    ui::Button* Button25 = nullptr;    // "ルビ付き横書きの初期値"
    ui::Button* Button38 = nullptr;    // "ルビ付き縦書きの初期値"
    ui::Button* Button56 = nullptr;    // "頁ｺﾋﾟｰ"
    ui::Button* Button57 = nullptr;    // "頁貼付"
    ui::Button* Button58 = nullptr;    // "ｺﾋﾟｰ初期化"
    ui::Button* Button11 = nullptr;    // "全頁ｺﾋﾟｰ"
    ui::CheckBox* CheckBox12 = nullptr; // "連続コピー"
    ui::RichEdit* RichEdit5 = nullptr;  // the page copy buffer, hidden
    int CopiedPageCount = 0;
    ui::CheckBox* CheckBox8 = nullptr; // "数字を青にする"
    ui::Button* Button52 = nullptr;    // "保存" of the user's guide
    void ApplyPageDefaults();
    void Button16Click();
    void Button18Click();
    void Button26Click();
    void Button27Click();
    void Button12Click();
    void Button29Click();
    void Button53Click();
    void Button55Click();
    void Button25Click();
    void Button38Click();
    void Button56Click();
    void Button57Click();
    void Button58Click();
    void Button11Click();
    void CheckBox8Click();
    void Button52Click();

    // ---- the automatic run and the page times (slide_pre_roll_run.cpp)
    // The group "自動流し" on the tab "表示・送信".
    ui::Button* Button32 = nullptr;   // "始/次"
    ui::Button* Button33 = nullptr;   // "停止"
    ui::CheckBox* CheckBox7 = nullptr; // "時刻指定"
    ui::Edit* Edit39 = nullptr;       // "今"
    ui::Edit* Edit40 = nullptr;       // "次"
    ui::Edit* Edit38 = nullptr;       // "残り時間"
    ui::Edit* Edit41 = nullptr;       // the delay in seconds
    ui::TrackBar* TrackBar1 = nullptr; // the delay, 0.1 s a position, 900 = none
    ui::Edit* Edit42 = nullptr;       // the stretch in seconds per hour
    ui::UpDown* UpDown18 = nullptr;
    ui::Label* Label71 = nullptr;     // "指定時間を伸縮させる"
    ui::Label* Label72 = nullptr;     // "１時間当たりの秒数"
    ui::Button* Button39 = nullptr;   // "時間修正"
    // The page-time tools of the sheet "ページ全体".
    ui::Button* Button46 = nullptr; // hours ＋
    ui::Button* Button47 = nullptr; // hours －
    ui::Button* Button40 = nullptr; // minutes ＋
    ui::Button* Button41 = nullptr; // minutes －
    ui::Button* Button42 = nullptr; // seconds ＋
    ui::Button* Button43 = nullptr; // seconds －
    ui::Button* Button44 = nullptr; // milliseconds ＋
    ui::Button* Button45 = nullptr; // milliseconds －
    ui::Edit* Edit44 = nullptr;     // the step of the hour, minute and second buttons
    ui::UpDown* UpDown24 = nullptr;
    ui::Edit* Edit45 = nullptr;     // the millisecond step
    ui::UpDown* UpDown25 = nullptr;
    ui::Edit* Edit46 = nullptr;     // a duration in seconds
    ui::Button* Button48 = nullptr; // "進める"
    ui::Button* Button49 = nullptr; // "戻す"
    ui::Edit* Edit47 = nullptr;     // the remembered time
    ui::Button* Button50 = nullptr; // "Ｍ"
    ui::Button* Button51 = nullptr; // "ＭＲ"
    // The run's anchors, delay and stretch.
    slides::AutoRun& run() { return run_; }
    // 0 when the next page is scheduled, 1 when the run stopped.
    int ScheduleNextPage() { return run_.ScheduleNextPage() ? 0 : 1; }
    // 0 when the text went into the next page's line, 1 at the end of the
    // pre-roll (the run stopped).
    int WriteNextPageTime(const std::string& text);
    // The page-time box moved by delta ms (to 0 outside the day), the page
    // committed. A box that holds no time stays as it is.
    void AddToPageTime(long long delta);
    void Button32Click();
    void Button33Click();
    void Timer2Timer();
    void Timer3Timer();
    void Edit41Change();
    void TrackBar1Change();
    void Edit42Change();
    void CheckBox7Click();
    void Button39Click();
    void Button40Click();
    void Button41Click();
    void Button42Click();
    void Button43Click();
    void Button44Click();
    void Button45Click();
    void Button46Click();
    void Button47Click();
    void Button48Click();
    void Button49Click();
    void Button50Click();
    void Button51Click();

    // ---- the defaults file and the conversions (slide_pre_roll_conversions.cpp)
    ui::Memo* Memo1 = nullptr;        // the lines of a defaults block, hidden
    ui::Button* Button31 = nullptr;   // "規定保存"
    ui::Button* Button30 = nullptr;   // "規定読込"
    ui::Label* Label44 = nullptr;     // the defaults file last saved or loaded
    ui::Button* Button35 = nullptr;   // "変換保存"
    ui::Button* Button34 = nullptr;   // "変換読込" of a text-format pre-roll
    ui::CheckBox* CheckBox9 = nullptr;  // "添付されている規定値を適用"
    ui::CheckBox* CheckBox10 = nullptr; // "各行の色指定より規定値を優先"
    ui::Label* Label19 = nullptr;     // the text-format file last saved or loaded
    ui::Button* Button36 = nullptr;   // "変換読込" of input records
    ui::Label* Label70 = nullptr;     // the record file last loaded
    // The defaults the boxes hold, and the boxes set from defaults.
    slides::SlideDefaultsFile currentDefaults() const;
    void setDefaults(const slides::SlideDefaultsFile& d);
    // Appends the defaults block to Memo1.
    void WriteFormatSettings();
    // Reads Memo1 and applies at each 1999 line; false when a number was
    // no integer (the conversion error shown, the read stopped there).
    bool ReadFormatSettings();
    void Button31Click();
    void Button30Click();
    void Button35Click();
    void Button34Click();
    void Button36Click();
    // A conversion, load or save is going (its per-line pass lets the
    // message loop run): another press is ignored meanwhile.
    bool converting() const { return converting_; }

private:
    void createEditingControls();
    void createOperationControls();
    void createDefaultsControls();
    void connectOperations();
    void connectDefaults();
    // The edit line's record, as RichEdit1 holds it.
    std::string editLineRecord() const;
    void setEditLineRecord(const std::string& record);
    // A message gated by the main window's warning switch.
    void warn(const std::string& cp932);
    // The defaults set from a preset, then applied to the page.
    void applyPreset(slides::SlidePresetKind kind);
    // The page and first-line defaults over the shown page, title and text
    // kept, committed.
    void applyPageAndFirstLineDefaults();
    // A line default over the edit line, its text kept, committed.
    void applyLineDefault(const std::string& lineDefault);
    // Lines into the buffer at a place, unless they would pass its limit
    // (then a message and nothing).
    bool fitsBuffer(ui::Memo& buffer, std::size_t addedBytes);
    void showDisplayCheckFocus();
    // "次ページ" and "前ページ": the step, then the page time normalised.
    void stepPageAndTime(bool next);

    void createRunControls();
    void createConversionControls();
    // The later build's focus return of the radio buttons on a mouse
    // release (slide_radio_focus.cpp).
    void wireRadioFocusReturn();
    // The run asks the window for its page times, steps and displays.
    class RunSteps final : public slides::AutoRunView {
    public:
        explicit RunSteps(TForm3& w) : w_(w) {}
        std::int32_t nowMs() const override;
        bool clockMode() const override;
        std::string shownItemTime() const override;
        void showNextItem() override;
        NextItem nextItem() override;
        bool writeNextItemTime(const std::string& text) override;
        void setStepInterval(std::int32_t ms) override;
        void setCountdownInterval(std::int32_t ms) override;
        void showNow(const std::string& text) override;
        void showNext(const std::string& text) override;
        void showRemaining(const std::string& text) override;
        void resetTimes() override;
        void report(const Report& report) override;

    private:
        TForm3& w_;
    };
    RunSteps runSteps_{*this};
    slides::AutoRun run_{runSteps_};
    // The run's handlers and the page-time buttons hooked up.
    void connectRun();
    // A page-time button: "時間指定" checked, then the box moved.
    void stepPageTime(long long delta);
    // The step boxes as numbers (a text that is none raises the conversion
    // error).
    long long timeStep() const;
    // "このページ指示にはカンマが多すぎる!" once per extra comma, while the
    // warning switch is on (at most a handful for one conversion).
    void tellExtraCommas(int extraCommas);
    // A load's end: the new pre-roll in the buffer, its first page shown
    // and the index built.
    void takeConvertedPreRoll(std::vector<std::string> lines);
    // A pre-roll just put in the buffer shown from its first page: the
    // page, the preview, the index with its first line chosen.
    void showFromFirstPage();
    // The per-line pass of a conversion: the message loop runs.
    slides::LinePass conversionPass();
    bool converting_ = false;
    // The open dialog on these, and the chosen file read whole: nothing on
    // a cancel or on a file that cannot be read (its error shown).
    struct ChosenFile {
        std::filesystem::path path;
        slides::SlideFileRead read;
    };
    std::optional<ChosenFile> openAndRead(const char* extension, const char* name, const char* filter);
    // A text to convert into the pre-roll: the run stopped, the
    // explanation told, the file chosen and read, the index's tab shown and
    // a large file's size told.
    std::optional<ChosenFile> openTextToConvert(const char* explanation);
    // The errors a file gives, as the application shows them.
    static ui::FileError loadError(const std::filesystem::path& file, const slides::SlideFileRead& r);
    static ui::FileError saveError(const std::filesystem::path& file, const std::string& error);

    void createControls();
    void createShowSendTab();
    void createPageBar();
    void createPageSheet();
    void createVideoSheet();
    void createLineSheet();
    void createDefaultsSheet();
    void createSaveTab();
    void showPage(const slides::LoadedPage& page, int pageNumber);
    int pageNumber() const;
    void connectIndexAndKeys();
    // The index build writes its lines into RichEdit3.
    class IndexSteps final : public slides::SlideIndexView {
    public:
        explicit IndexSteps(TForm3& w) : w_(w) {}
        void clearIndex() override;
        void addIndexLine(const std::string& line) override;

    private:
        TForm3& w_;
    };
    IndexSteps indexSteps_{*this};
    slides::SlideIndexBuild indexBuild_{indexSteps_};
    // The index box: a page shown is sent while "送信する" is on; the later
    // build's ten keys show too; the box keeps every key unless Alt is held.
    class IndexBoxSteps final : public slides::forms::SlideIndexBoxView {
    public:
        explicit IndexBoxSteps(TForm3& w) : w_(w) {}
        bool wholePageLines() const override;
        bool scrollsBuffer() const override;
        bool showsOn(int key) const override;
        void beforeShow() override;
        void showPage(const slides::IndexedPage& page) override;
        void afterShow() override;
        bool swallows(int, ui::ShiftState shift, int) const override { return !shift.alt; }

    private:
        TForm3& w_;
    } indexBoxSteps_{*this};
    slides::forms::SlideIndexBox indexBox_{*this, RichEdit3, RichEdit2, indexBuild_, indexBoxSteps_};

    // The binding asks whether the warning switch is on.
    class FieldSteps final : public slides::forms::SlideFieldView {
    public:
        explicit FieldSteps(TForm3& w) : w_(w) {}
        bool commaMessagesOn() const override;
        void showMessage(const std::string& cp932) override;

    private:
        TForm3& w_;
    };
    FieldSteps fieldSteps_{*this};
    slides::forms::SlideFieldBinding fields_{fieldSteps_};

    // The editing binding asks the window for its tab, stores and draws.
    class EditSteps final : public slides::forms::SlideEditView {
    public:
        explicit EditSteps(TForm3& w) : w_(w) {}
        bool editingTabOnTop() const override;
        void storePage() override;
        void renderPage() override;
        void showPicturePreview() override;
        void showPauseWarnings(bool shown) override;
        void showMessage(const std::string& cp932) override;

    private:
        TForm3& w_;
    };
    EditSteps editSteps_{*this};
    slides::forms::SlideEditing editing_{fields_, editSteps_};
    class TemplateSteps final : public slides::forms::SlideTemplateView {
    public:
        explicit TemplateSteps(TForm3& w) : w_(w) {}
        bool guideOn() const override;
        void showMessage(const std::string& cp932) override;

    private:
        TForm3& w_;
    } templateSteps_{*this};
    slides::forms::SlideTemplates templates_{fields_, editing_, templateSteps_};
    // The dialog buttons ask for the folder, the guide switch, the player.
    class DialogSteps final : public slides::forms::SlideFieldDialogView {
    public:
        explicit DialogSteps(TForm3& w) : w_(w) {}
        std::filesystem::path programFolder() const override;
        bool guideOn() const override;
        void repaintNow() override;
        media::MediaPlayer& player() override;
        void rememberVideo(const std::string& name, bool open) override;
        void drawVideoFrame() override;

    private:
        TForm3& w_;
    } dialogSteps_{*this};
    slides::forms::SlideFieldDialogs dialogs_;
    // The text box's keys ask for the added line, the page steps, the
    // drawing.
    class LineKeySteps final : public slides::forms::SlideLineKeysView {
    public:
        explicit LineKeySteps(TForm3& w) : w_(w) {}
        void applyAddedLineTemplate() override { w_.ApplyAddedLineDefault(); }
        void commitAndShowNextPage() override { w_.StepToNextPage(); }
        void commitAndShowPrevPage() override { w_.StepToPrevPage(); }
        void applyPageLine() override { w_.ApplyPageLine(); }
        ui::Image& pageImage() override;
        ui::Color eraseColour() const override;
        void renderPage() override { w_.RenderPage(); }
        void showPicturePreview() override { w_.ShowPicturePreview(); }

    private:
        TForm3& w_;
    } lineKeySteps_{*this};
    slides::forms::SlideLineKeys lineKeys_{fields_, editing_, lineKeySteps_};
    // The open dialog's texts of this window's picture and video choices.
    static slides::forms::SlideDialogTexts slideWindowDialogTexts();

    // ---- the page drawing engine (slide_page_target.cpp)
public:
    ui::Button* Button1 = nullptr; // "表示"
    ui::Button* Button2 = nullptr; // "消去"
    // The "一時停止" warnings of the two sheets.
    ui::Label* Label53 = nullptr;
    ui::Label* Label54 = nullptr;
    ui::Label* Label55 = nullptr;
    // The shown page's holders (Edit7, RichEdit1) on the main window's
    // display: the page line, then its lines.
    void ApplyPageLine();
    void DrawPageLines();
    int DrawSlideTextEdge(int x, int y, const std::string& rotation, const std::string& text, int width,
                          ui::Color colour);
    // While "自分に表示する" is on: the shown page drawn, and the display
    // copied into the thumbnail.
    void RenderPage();
    void Button1Click();
    void Button2Click();
    void DrawVideoFrame();
    // A page that is not the shown one (a received page): drawn as it is
    // handed, the holders and the thumbnail left as they were. It raises
    // at most one box; the rest goes to the explanation page.
    void DrawHeldPage(const std::string& pageLine, const std::vector<std::string>& records);
    // What the drawing carries from line to line and page to page, and the
    // page video's state.
    slides::LineCarry& LineCarry();
    std::string& OpenedVideoFile();
    bool& VideoOpen();
    media::DisplayRect& VideoRect();

private:
    void createEngineControls();
    void copyDisplayToThumbnail();
    // The engine's target: the main window's display and the window's
    // video controls.
    class PageTarget final : public MainScreenTarget {
    public:
        explicit PageTarget(TForm3& w) : MainScreenTarget(w.main_, w.services_), w_(w) {}
        void showLinePicture(const ui::Bitmap& picture) override;
        void keepFontColour(ui::Color colour) override;
        bool playShowsFrameOnly() const override;
        bool missingVideoNoticeOn() const override;
        void markVideoOperation(slides::VideoMark mark) override;
        void markPausePage(bool pause) override;
        void showVideoName(const std::string& cp932Name) override;
        void markVideoLoaded(bool loaded) override;
        void showMessage(const std::string& cp932) override;
        void showWarningBox(const std::string& cp932) override;

        // While a held page is drawn: one box, the rest explained.
        bool heldPage = false;
        bool boxShown = false;

    private:
        // A box may show now; false sends it to the explanation page.
        bool boxMayShow(const std::string& cp932);
        TForm3& w_;
    };
    PageTarget pageTarget_{*this};
    slides::SlideEngine engine_{pageTarget_};

    // The transfer asks the window what its controls say.
    class TransferSteps final : public slides::SlideSenderView, public slides::SlideReceiverView {
    public:
        explicit TransferSteps(TForm3& w) : w_(w) {}
        bool warningsOn() const override;
        void showMessage(const std::string& cp932) override;
        void logLine(const std::string& tag, const std::string& text) override;
        bool receptionOff() const override;
        void takeScreenForSlides() override;
        slides::SlidePage shownPage() const override;
        void drawPage(const slides::SlidePage& page) override;

    private:
        TForm3& w_;
    };
    TransferSteps transferSteps_{*this};
    slides::SlidePageSender slideSender_;
    slides::SlidePageReceiver slideReceiver_;
};

} // namespace mirelo::display
