#pragma once
// The slide editor's window "Mirelo_Slide_Editor15(Ctrl+s)": every editing
// control, the slide pre-roll under edit (held in hidden boxes, as the
// editor has always kept it), the page under edit with its field controls,
// the four format templates and the format sample. Pages are drawn by the
// suite's page engine on the preview window's canvas and copied into the
// display monitor here.
//
// Members are grouped by concern; the controls of each concern are made in
// slide_editor_window_controls.cpp, the start-up in startup.cpp, the pages
// in pages.cpp, the templates in templates.cpp and the format controls'
// dialogs, keys and picture preview in format_controls.cpp.

#include "slide-editor/caret/caret_pre_roll.h"
#include "slide-editor/preview_target.h"
#include "slide-editor/settings/editor_keys.h"

#include "platform/app/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/splitter.h"
#include "platform/ui/track_bar.h"
#include "platform/ui/up_down.h"
#include "suite/slides/auto_run.h"
#include "suite/settings/forms/form_binding.h"
#include "suite/settings/settings_applier.h"
#include "suite/text_tools/forms/text_tools.h"
#include "suite/slides/forms/slide_editing.h"
#include "suite/slides/forms/slide_field_controls.h"
#include "suite/slides/forms/slide_field_dialogs.h"
#include "suite/slides/forms/slide_index_box.h"
#include "suite/slides/forms/slide_line_keys.h"
#include "suite/slides/forms/slide_templates.h"
#include "suite/slides/slide_engine.h"
#include "suite/slides/slide_index.h"
#include "suite/slides/slide_records.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mirelo::slide_editor {

class Tvesk2e;

// The advice a loaded pre-roll of 20000 bytes or more gives while the guide
// switch is on (UTF-8 here; shown in CP932). The caret pre-roll's load and
// the index's load give the same.
inline constexpr const char* kEditorSizeNotice =
    "読み込んだ前ロールは２０Ｋバイトを越えました。\n普通のパソコンは、１Ｍバイト以上を読み込んでも問題はありません。\n"
    "ただ稀に文字化けや前ロールの一部が欠落するパソコンがあります。\n"
    "あなたのパソコンで問題が無いか、本番前に一度チェックする事をお勧めします。\n"
    "もし不具合が出た場合は、Ｍｉｒｅｌｏ以外のソフトを止めるとか、前ロールを分割するなどしてください。";

// The automatic display settings file, read at start-up when present (its
// keys and header: settings/editor_keys.h).
inline constexpr const char* kAutoDisplaySettingsName = "自動読込表示設定ＳＥ.dp1";

// The open dialog's texts of the editor's picture and video choices.
inline constexpr slides::forms::SlideDialogTexts kEditorDialogTexts{
    {"bmp", "背景画.bmp", "BMP|*.bmp|JPEG|*.jpg|全てのファイル(*.*)|*.*"},
    {"avi", "動画.avi", "動画(avi.*)|*.avi|全てのファイル(*.*)|*.*"}};

class TF_slide_editer final : public ui::Form { // SlideEditorWindow
public:
    TF_slide_editer(ui::Application& app, app::Services& services, Tvesk2e& preview);

    // ---- the main pages
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "操作の流れ"
    ui::TabSheet* TabSheet2 = nullptr; // "表示書式指定"
    ui::TabSheet* TabSheet3 = nullptr; // "編集"
    ui::TabSheet* TabSheet4 = nullptr; // "その他"
    ui::TabSheet* TabSheet7 = nullptr; // "説明"
    // The format page's inner pages.
    ui::PageControl* PageControl3 = nullptr;
    ui::TabSheet* TabSheet5 = nullptr;  // "２）★★ページ全体の書式"
    ui::TabSheet* TabSheet10 = nullptr; // "３）★★★行の書式"
    ui::TabSheet* TabSheet11 = nullptr; // "４）★★★★行ごと書式記号"
    ui::TabSheet* TabSheet12 = nullptr; // "その他"
    // The page group that is never shown, and what it holds.
    ui::PageControl* PageControl2 = nullptr;
    ui::TabSheet* TabSheet6 = nullptr;
    ui::Panel* Panel1 = nullptr; // the picture line's choice and size
    ui::Panel* Panel3 = nullptr; // the page title
    ui::Panel* Panel4 = nullptr; // the edit line: Edit1, Edit5 (hidden)

    // ---- "操作の流れ": the guide switch, the source text and the notes
    ui::CheckBox* CheckBox23 = nullptr; // "ガイド・メッセージを表示する。"
    ui::CheckBox* CheckBox1 = nullptr;  // "追加", read where the source text is loaded
    ui::RichEdit* RichEdit9 = nullptr;  // the source text
    ui::Memo* Memo2 = nullptr;
    ui::Memo* Memo4 = nullptr;

    // ---- "説明"
    ui::RichEdit* RichEdit11 = nullptr; // the help text

    // ---- "編集": the display monitor, its buttons, the index, the edit box
    ui::Panel* Panel6 = nullptr; // monitor, index and edit box
    ui::Panel* Panel5 = nullptr; // timing
    ui::Image* Image1 = nullptr;
    ui::Label* Label2 = nullptr; // the page number
    ui::Label* Label1 = nullptr; // the slide pre-roll file: "保存なし"
    ui::Label* Label195 = nullptr; // the display settings file: "保存なし"
    ui::Button* Button1 = nullptr;  // "表示"
    ui::Button* Button2 = nullptr;  // "消去"
    ui::Button* Button17 = nullptr; // "枠無"
    ui::Button* Button85 = nullptr; // "枠有"
    ui::RichEdit* RichEdit4 = nullptr; // the edit box
    ui::RichEdit* RichEdit8 = nullptr; // the caret index
    ui::Edit* Edit31 = nullptr; // the page time (a field control too)
    ui::Edit* Edit39 = nullptr; // "今"
    // "★スライド前ロールとして保存中★", shown only while saving.
    ui::GroupBox* GroupBox2 = nullptr;
    ui::Edit* Edit7 = nullptr;         // PageLineEdit
    ui::RichEdit* RichEdit1 = nullptr; // PageBuffer
    ui::RichEdit* RichEdit2 = nullptr; // SlideBuffer
    ui::RichEdit* RichEdit3 = nullptr; // SlideIndex

    // ---- "表示書式指定": the monitor buttons, the templates, the line kind
    ui::GroupBox* GroupBox3 = nullptr; // "表示確認ウィンド"
    ui::Button* Button93 = nullptr;    // "表示"
    ui::Button* Button92 = nullptr;    // "消去"
    ui::Button* Button91 = nullptr;    // "枠無"
    ui::Button* Button90 = nullptr;    // "枠有"
    ui::GroupBox* GroupBox4 = nullptr; // "今、設定されている書式"
    ui::Edit* Edit22 = nullptr;        // PageTemplate
    ui::Edit* Edit23 = nullptr;        // FirstLineTemplate
    ui::Edit* Edit25 = nullptr;        // AddedLineTemplate
    ui::Edit* Edit43 = nullptr;        // RubyLineTemplate
    ui::GroupBox* GroupBox5 = nullptr; // "（Ａ）まず、どの行の書式を指定するか選びます。"
    ui::RadioButton* RadioButton61 = nullptr; // 先頭行
    ui::RadioButton* RadioButton67 = nullptr; // ルビ行
    ui::RadioButton* RadioButton63 = nullptr; // 追加行
    // "その他": a finished slide pre-roll read for its formats.
    ui::GroupBox* GroupBox6 = nullptr; // "完成したスライド前ロールから設定を読み込む"
    ui::Button* Button3 = nullptr;     // "スライド前ロール読込"
    ui::Button* Button106 = nullptr;   // "次頁表示"
    ui::Button* Button107 = nullptr;   // "前頁表示"
    ui::Button* Button54 = nullptr;    // "今の頁の書式を読み込む"
    ui::Button* Button20 = nullptr;    // "消去" (group "スライド前ロール")
    // "４）★★★★行ごと書式記号": the colours and sizes of the eight symbols.
    std::array<ui::Label*, 8> SymbolColourLabels{}; // Label120 .. Label127
    ui::Label* Label120 = nullptr;
    ui::Label* Label121 = nullptr;
    ui::Label* Label122 = nullptr;
    ui::Label* Label123 = nullptr;
    ui::Label* Label124 = nullptr;
    ui::Label* Label125 = nullptr;
    ui::Label* Label126 = nullptr;
    ui::Label* Label127 = nullptr;
    std::array<ui::Edit*, 8> SymbolSizeEdits{};
    // The template buttons on the containers the window does not show.
    ui::Button* Button12 = nullptr; // "ルビ行規定値にする"
    ui::Button* Button16 = nullptr; // "規定値にする"
    ui::Button* Button18 = nullptr; // "今のページに適用"
    ui::Button* Button26 = nullptr; // "追加行規定値にする"
    ui::Button* Button27 = nullptr; // "追加行今の行に適用"
    ui::Button* Button29 = nullptr; // "ルビ行今の行に適用", without handler
    ui::Button* Button53 = nullptr; // "今の頁を規定値にする"
    ui::Button* Button60 = nullptr; // "リセット"
    ui::Button* Button68 = nullptr; // "ページ規定値にセット"
    ui::Button* Button69 = nullptr; // "１行目規定値セット"
    ui::Button* Button71 = nullptr; // "１行目今の行に適用"
    ui::Button* Button72 = nullptr; // "今のページに適用"
    ui::Button* Button94 = nullptr; // "行の書式を設定"

    // ---- hidden state boxes
    ui::CheckBox* CheckBox6 = nullptr;  // "動画の再生指示の時、枠のみ表示", stays off
    ui::CheckBox* CheckBox11 = nullptr; // "自分に表示する", stays on
    ui::Edit* Edit19 = nullptr;         // SeparatorSymbol
    ui::Edit* Edit52 = nullptr;         // the separator holder
    ui::Memo* Memo1 = nullptr;          // the work memo
    ui::Memo* Memo3 = nullptr;          // FormatSampleText
    ui::Memo* Memo5 = nullptr;          // the settings memo
    ui::RichEdit* RichEdit5 = nullptr;  // PageCopyBuffer
    ui::RichEdit* RichEdit6 = nullptr;  // its colour: the erase colour in force
    ui::RichEdit* RichEdit7 = nullptr;
    ui::RichEdit* RichEdit13 = nullptr;
    ui::Label* Label44 = nullptr; // the format settings file: "読み込みなし"
    ui::CheckBox* CheckBox3 = nullptr; // "読込み時、目次に「ページ全体」指定も表示する"
    ui::CheckBox* CheckBox5 = nullptr; // "連動スクロール"
    ui::Image* Image2 = nullptr;       // the picture line's small preview
    ui::OpenDialog OpenDialog1;
    ui::SaveDialog SaveDialog1;

    // ---- the field controls of a page and of its edit line
    ui::Edit* Edit1 = nullptr; // the edit line
    ui::Edit* Edit5 = nullptr; // its text
    ui::Edit* Edit8 = nullptr; // the page title
    ui::CheckBox* CheckBox2 = nullptr; // "表示文にコピー": Enter in the title copies it
    ui::RadioButton *RadioButton39 = nullptr, *RadioButton15 = nullptr, *RadioButton16 = nullptr,
                    *RadioButton17 = nullptr, *RadioButton38 = nullptr;
    ui::Edit* Edit18 = nullptr;
    ui::RadioButton *RadioButton18 = nullptr, *RadioButton19 = nullptr, *RadioButton20 = nullptr;
    ui::Edit* Edit9 = nullptr;
    ui::RadioButton *RadioButton24 = nullptr, *RadioButton25 = nullptr;
    ui::Edit* Edit12 = nullptr;
    ui::RadioButton *RadioButton26 = nullptr, *RadioButton27 = nullptr;
    ui::Edit* Edit13 = nullptr;
    ui::RadioButton *RadioButton28 = nullptr, *RadioButton29 = nullptr;
    ui::Edit* Edit14 = nullptr;
    ui::RadioButton *RadioButton30 = nullptr, *RadioButton31 = nullptr;
    ui::Edit* Edit15 = nullptr;
    ui::RadioButton *RadioButton50 = nullptr, *RadioButton51 = nullptr;
    ui::Edit* Edit32 = nullptr;
    ui::RadioButton *RadioButton52 = nullptr, *RadioButton42 = nullptr, *RadioButton44 = nullptr,
                    *RadioButton43 = nullptr, *RadioButton45 = nullptr;
    ui::RadioButton *RadioButton53 = nullptr, *RadioButton54 = nullptr;
    ui::Edit* Edit33 = nullptr;
    ui::RadioButton *RadioButton55 = nullptr, *RadioButton56 = nullptr;
    ui::Edit* Edit34 = nullptr;
    ui::RadioButton *RadioButton57 = nullptr, *RadioButton47 = nullptr;
    ui::Edit* Edit35 = nullptr;
    ui::RadioButton *RadioButton58 = nullptr, *RadioButton49 = nullptr;
    ui::Edit* Edit36 = nullptr;
    ui::RadioButton *RadioButton60 = nullptr, *RadioButton62 = nullptr;
    ui::RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                    *RadioButton48 = nullptr, *RadioButton46 = nullptr;
    ui::Edit* Edit2 = nullptr;
    ui::RadioButton *RadioButton4 = nullptr, *RadioButton64 = nullptr, *RadioButton5 = nullptr,
                    *RadioButton40 = nullptr, *RadioButton6 = nullptr;
    ui::Edit* Edit3 = nullptr;
    ui::RadioButton *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    ui::Edit* Edit4 = nullptr;
    ui::RadioButton *RadioButton9 = nullptr, *RadioButton10 = nullptr, *RadioButton11 = nullptr,
                    *RadioButton12 = nullptr, *RadioButton13 = nullptr, *RadioButton41 = nullptr,
                    *RadioButton14 = nullptr;
    ui::Edit* Edit6 = nullptr;
    ui::RadioButton *RadioButton21 = nullptr, *RadioButton22 = nullptr, *RadioButton23 = nullptr;
    ui::Edit* Edit10 = nullptr;
    ui::Edit* Edit11 = nullptr;
    ui::ColorDialog ColorDialog2;
    ui::RadioButton *RadioButton32 = nullptr, *RadioButton59 = nullptr, *RadioButton33 = nullptr;
    ui::Edit* Edit16 = nullptr;
    ui::RadioButton *RadioButton34 = nullptr, *RadioButton35 = nullptr;
    ui::Edit* Edit20 = nullptr;
    ui::Edit* Edit21 = nullptr;
    ui::RadioButton *RadioButton37 = nullptr, *RadioButton36 = nullptr;
    ui::Edit* Edit17 = nullptr;
    // The dialog buttons and their dialogs.
    ui::Button* Button5 = nullptr;  // "色指定" of the font colour
    ui::Button* Button21 = nullptr; // "色指定" of the edge
    ui::Button* Button24 = nullptr; // "色指定" of the erase colour
    ui::Button* Button23 = nullptr; // "フォント名"
    ui::Button* Button19 = nullptr; // "画指定" of the background
    ui::Button* Button22 = nullptr; // "画指定" of a picture line
    ui::Button* Button28 = nullptr; // "動画指定"
    ui::ColorDialog ColorDialog1;
    ui::FontDialog FontDialog1;
    // The up-downs and the increment boxes.
    ui::UpDown *UpDown1 = nullptr, *UpDown2 = nullptr, *UpDown3 = nullptr, *UpDown4 = nullptr, *UpDown5 = nullptr,
               *UpDown6 = nullptr, *UpDown7 = nullptr, *UpDown8 = nullptr, *UpDown9 = nullptr, *UpDown10 = nullptr,
               *UpDown13 = nullptr, *UpDown14 = nullptr, *UpDown19 = nullptr, *UpDown20 = nullptr,
               *UpDown21 = nullptr, *UpDown22 = nullptr;
    ui::Edit *Edit26 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr,
             *Edit37 = nullptr;
    ui::UpDown *UpDown11 = nullptr, *UpDown12 = nullptr, *UpDown15 = nullptr, *UpDown16 = nullptr,
               *UpDown17 = nullptr, *UpDown23 = nullptr;

    // ---- the editor's state
    int PageStart = 0;
    int PageEnd = 0;
    int ShownPageStart = 0;
    int ShownPageEnd = 0;
    // A format control changed; the next commit writes the page back.
    bool& FormatEdited;
    bool KeepTemplates = false;
    bool CaretPreRollLoaded = false;
    bool HorizontalContinuation = true;
    int ShownLineCount = 0;
    int ResolutionWidth = 640;
    int ResolutionHeight = 480;
    bool EditBoxActive = false;
    bool SeparatorHolderActive = false;
    bool ReadingFormatSettings = false;
    int CopiedPageCount = 0;
    // The fields of the last line the pre-roll splitter read, and its kind.
    std::array<std::string, 14> SplitFields{};
    std::string SplitKind;

    // ---- creation and the end (startup.cpp)
    void FormCreate();
    void FormClose();
    // The start-up proper, once the tabs have been walked: the welcome
    // page, the automatic display settings.
    void startEditor();
    void addHelpLine(const std::string& cp932);

    // ---- pages (pages.cpp)
    int ShowFirstPage();
    int ShowNextPage();
    int ShowPrevPage();
    int StorePage();
    int ParsePageLine();
    int ParseLineRecord() { return fields_.ParseLineRecord(); }
    int ComposePageLine() { return fields_.ComposePageLine(); }
    int ComposeLineRecord() { return fields_.ComposeLineRecord(); }
    int CommitPageEdits();
    int CommitAndShowNextPage();
    int CommitAndShowPrevPage();
    int RenderPage();
    int ShowPreviewFrameless();
    int DrawVideoFrame();
    int DrawSlideTextEdge(int x, int y, const std::string& rotation, const std::string& text, int width,
                          ui::Color colour);
    // The page number Label2 shows.
    int pageNumber() const;
    void Button1Click();
    void Button2Click();
    void Button17Click();
    void Button85Click();
    void Button3Click();
    void Button106Click();
    void Button107Click();
    void PageControl1Change();
    // Hooks the neighbouring work fills, each under its name.
    void BuildSlideIndex();
    bool StopRunning();
    int ShowNextPageTime();
    void LoadCaretPage();
    // The picture line's picture in Image2, or Image2 in the button face
    // for a text line (format_controls.cpp). Result 0.
    int ShowPicturePreview();

    // ---- the format controls' dialogs and keys (format_controls.cpp)
    void Button5Click();
    void Button21Click();
    void Button24Click();
    void Button23Click();
    void Button19Click();
    void Button22Click();
    void Button28Click();
    void Edit5KeyDown(int& key, ui::ShiftState shift);
    void Edit5KeyUp(int key);
    void Edit8KeyDown(int& key, ui::ShiftState shift);

    // ---- templates (templates.cpp)
    void InitDefaultTemplates();
    void ResetDefaults();
    enum class Continuation { Horizontal, Vertical };
    void ApplyDefaultsToPage(Continuation direction);
    void ShowFormatSample();
    void PageDefaultsFromControls();
    void LineDefaultsFromControls();
    // The template application: page and first line from the templates,
    // title and text kept, committed.
    void ApplyTemplates();
    void ApplyAddedLineTemplate();
    void Button12Click();
    void Button16Click();
    void Button18Click();
    void Button20Click();
    void Button26Click();
    void Button27Click();
    void Button53Click();
    void Button54Click();
    void Button60Click();
    void Button68Click();
    void Button69Click();
    void Button71Click();
    void Button72Click();
    void Button94Click();
    void RadioButton61Click();
    void RadioButton67Click();
    void RadioButton63Click();

    // ---- the caret pre-roll's files, its conversions and the text form
    // (caret_controls.cpp, caret_files.cpp, conversion.cpp,
    // text_form_files.cpp)
    ui::Button* Button63 = nullptr; // "（１）ｷｬﾚｯﾄ形式・読込"
    ui::Button* Button66 = nullptr; // "（５）ｷｬﾚｯﾄ形式・保存"
    ui::Button* Button86 = nullptr; // "(６)ｽﾗｲﾄﾞ前ﾛｰﾙ保存"
    ui::Button* Button67 = nullptr; // "保存" of the source text
    ui::Label* Label11 = nullptr;   // the loaded caret file: "読み込みなし"
    ui::Label* Label98 = nullptr;   // the saved caret file: "保存なし"
    ui::Label* Label104 = nullptr;  // the source text's file: "読み込みなし"
    ui::GroupBox* GroupBox29 = nullptr; // "★読み込み中★", shown while loading
    ui::CheckBox* CheckBox4 = nullptr;  // "新頁のタイトルに頁数を自動付加" (1401)
    ui::Edit* Edit24 = nullptr;         // the page-line mark (1402)
    ui::CheckBox* CheckBox14 = nullptr; // "スライド目次を^[ ]を除いて作成保存"
    // On the page that is never shown: the text form's files.
    ui::Button* Button35 = nullptr;    // "変換保存"
    ui::Button* Button34 = nullptr;    // "変換読込"
    ui::Button* Button36 = nullptr;    // "変換読込" of an input record
    ui::CheckBox* CheckBox9 = nullptr; // "添付されている規定値を適用", off
    ui::Label* Label19 = nullptr;      // the text-form file: "読み込みなし"
    ui::Label* Label70 = nullptr;      // the input record: "読み込みなし"
    // Set while a long operation owns the working lists (RichEdit1,
    // RichEdit2, RichEdit3, RichEdit7) and lets events run: what would
    // touch them waits for its end, and a second long operation does
    // nothing.
    bool EditorBusy = false;

    void Button63Click();
    void Button66Click();
    void Button67Click();
    void Button86Click();
    void Button35Click();
    void Button34Click();
    void Button36Click();
    // What the conversions read of the controls.
    slide_editor::caret::CaretConversionRules caretConversionRules() const;
    // The input list RichEdit3 (caret lines) through both stages into the
    // SlideBuffer RichEdit2; the input list is empty afterwards.
    void ConvertCaretToText();
    // The input list (text form) into the SlideBuffer with this page-break
    // mark. 1 when its first line opens no page (nothing changes).
    int ConvertTextToSlide(const std::string& pageBreakMark);
    void ShowCaretPageAsSlide();
    // ---- the format settings file and the easy settings' choices
    // (format_settings_controls.cpp)
    // The format settings block: the defaults' numbers 1001 to 1403, the
    // format symbols, the direction and the checked choices. Reading holds
    // ReadingFormatSettings, applies the editor's keys at once and the
    // templates at every 1999; a value that is no integer stops it with
    // text::ConvertError, what was applied staying.
    std::vector<std::string> WriteFormatSettings() const;
    void ReadFormatSettings(const std::vector<std::string>& lines);
    ui::GroupBox* GroupBox8 = nullptr; // "１）★簡単設定", with "リセット"
    ui::GroupBox* GroupBox9 = nullptr; // "書式の保存と読み込み"
    ui::Button* Button30 = nullptr;    // "１）★読込"
    ui::Button* Button31 = nullptr;    // "５）保存"
    void Button30Click();
    void Button31Click();
    // The easy settings' radios by group (resolution, caption type, text
    // size, background, text colour) in the order of their codes; the
    // text size has three.
    std::array<std::array<ui::RadioButton*, 4>, 5> EasyChoices{};
    void createEasySettingsControls();
    void UncheckEasyChoices();
    void UncheckResolutionChoices();
    // (easy_settings_controls.cpp) The choices' handlers: nothing while a
    // format is read or unless the radio became checked; then the
    // section's rewrite and ApplyDefaultsToPage.
    void easyChoiceClicked(std::size_t group, std::size_t index);
    void RadioButton68Click(), RadioButton69Click(), RadioButton86Click(), RadioButton85Click();
    void RadioButton81Click(), RadioButton82Click(), RadioButton83Click(), RadioButton84Click();
    void RadioButton79Click(), RadioButton80Click(), RadioButton78Click();
    void RadioButton70Click(), RadioButton71Click(), RadioButton72Click(), RadioButton73Click();
    void RadioButton74Click(), RadioButton75Click(), RadioButton76Click(), RadioButton77Click();
    // "スライドの位置と大きさ": the slide window's place on the checked
    // resolution's screen.
    std::array<ui::Button*, 17> PositionButtons{};
    void positionClicked(std::size_t button);
    void GetResolution();
    void RecomputeTemplatesForPosition(int divisor);
    // (presets_and_symbols.cpp) The presets of the group "規定値" and the
    // format symbols' colour buttons and defaults.
    ui::Button* Button25 = nullptr; // "ルビ付き横書きの初期値"
    ui::Button* Button38 = nullptr; // "ルビ付き縦書きの初期値"
    ui::Button* Button55 = nullptr; // "初期値（横書きのルビなし）"
    void Button25Click();
    void Button38Click();
    void Button55Click();
    void applyPreset(slides::SlidePresetKind kind);
    std::array<ui::Button*, 8> SymbolColourButtons{}; // Button77 .. Button84, "色"
    std::array<ui::UpDown*, 8> SymbolSizeUpDowns{};   // UpDown26 .. UpDown33
    ui::ColorDialog ColorDialog3;
    void createPresetAndSymbolControls();
    void symbolColourClicked(std::size_t row);
    void setSymbolColour(std::size_t row, ui::Color colour);
    void SymbolTableDefaults();
    ui::Button* Button62 = nullptr; // "上書き保存", never shown
    void Button62Click();
    // ---- end of the format settings file

    // Hooks the caret page editing fills.
    void BuildCaretIndex();
    void ShowCurrentIndexPage();
    int StoreCaretPage();
    // While a long operation runs: the action is kept to run once when it
    // ends (a second request of the same name adds nothing), and true.
    // Otherwise false, and the caller goes on.
    bool putOffWhileBusy(const char* name, std::function<void()> action);

    // ---- auto-run, page times, manual time writing and the layouts
    // (page_times.cpp, editor_run_view.cpp) and the SAMI export
    // (sami_export.cpp). The run's anchors, delay and stretch are held by
    // run_: RunStartClock (the time of day at the start), RunStartPageTime
    // (the time of the page the run started at), RunDelayMs and RunStretch.
    // "自動流し"
    ui::Button* Button32 = nullptr; // "開始", hidden while a run is on
    ui::Label* Label192 = nullptr;  // "流し中", shown while a run is on
    ui::Button* Button33 = nullptr; // "停止"
    ui::Edit* Edit40 = nullptr;     // "次"
    ui::Edit* Edit38 = nullptr;     // "残り時間"
    ui::Edit* Edit41 = nullptr;     // the delay in seconds
    ui::TrackBar* TrackBar1 = nullptr;
    ui::Label* Label63 = nullptr; // "指定時間を伸縮させる"
    ui::Edit* Edit42 = nullptr;   // the stretch in seconds per hour
    ui::UpDown* UpDown18 = nullptr;
    ui::Label* Label64 = nullptr;   // "１時間当たりの秒数"
    ui::CheckBox* CheckBox7 = nullptr; // "時刻指定"
    ui::Button* Button39 = nullptr;    // "時間修正"
    // "時間指定（止めて操作すること）" (the radios RadioButton60 "なし" and
    // RadioButton62 "時間指定" are the page's field controls above)
    ui::Button *Button46 = nullptr, *Button47 = nullptr; // 時 ＋/－
    ui::Button *Button40 = nullptr, *Button41 = nullptr; // 分
    ui::Button *Button42 = nullptr, *Button43 = nullptr; // 秒
    ui::Button *Button44 = nullptr, *Button45 = nullptr; // ミリ秒
    ui::Edit* Edit44 = nullptr; // the step of 時分秒
    ui::UpDown* UpDown24 = nullptr;
    ui::Edit* Edit45 = nullptr; // the step of ミリ秒
    ui::UpDown* UpDown25 = nullptr;
    ui::Edit* Edit46 = nullptr;     // the duration in seconds
    ui::Button* Button48 = nullptr; // "進める"
    ui::Button* Button49 = nullptr; // "戻す"
    ui::Edit* Edit47 = nullptr;     // the time memory
    ui::Button* Button50 = nullptr; // "Ｍ"
    ui::Button* Button51 = nullptr; // "ＭＲ"
    // "自動で流さず、手動で１ページづつ時間を書き込む。"
    ui::Button* Button6 = nullptr; // "基点頁指定→開始", hidden while writing
    ui::Label* Label191 = nullptr; // "書き込み中", shown while writing
    ui::Button* Button7 = nullptr; // "時間書込み"
    ui::Button* Button8 = nullptr; // "終了"
    // "枠の大きさ・配置", "目次更新", "SAMI形式保存"
    ui::Button* Button9 = nullptr;   // "時間なし配置"
    ui::Button* Button10 = nullptr;  // "時間あり配置"
    ui::Button* Button11 = nullptr;  // "目次更新"
    ui::Button* Button105 = nullptr; // "SAMI形式保存"
    // The frames of the page "編集", which the layouts, the splitters and
    // the display settings file size.
    ui::GroupBox* GroupBox63 = nullptr; // "このページの操作手順", on top
    ui::Splitter* Splitter1 = nullptr;  // under it
    ui::Splitter* Splitter2 = nullptr;  // between Panel6 and Panel5
    ui::Panel* Panel7 = nullptr;        // the monitor, the index, the page operations
    ui::GroupBox* GroupBox46 = nullptr; // "表示モニター"
    ui::Splitter* Splitter3 = nullptr;  // beside the monitor
    ui::Splitter* Splitter4 = nullptr;  // beside the index
    ui::ScrollBox* PageOperations = nullptr; // the page number and the file buttons
    ui::Splitter* Splitter5 = nullptr;  // under Panel7
    ui::Splitter* Splitter6 = nullptr;  // beside the edit box
    void createEditFrames();
    void Splitter1Moved();
    void Splitter2Moved();
    void Splitter3Moved();
    void Splitter5Moved();
    ui::Timer* Timer2 = nullptr; // the next page is due
    ui::Timer* Timer3 = nullptr; // the countdown, 1000 ms while running

    // Time texts: ms since midnight, or -1. ParseTimeText reports a
    // malformed text (guide switch on) and stops both timers.
    int ParseTimeText(const std::string& text);
    static int TimeTextToMs(const std::string& text);
    int ReadNextPageTime();
    int ScheduleNextPage();
    int ComposeSeparatorLine();
    int AddToPageTime(long long delta);
    int WriteNextPageTime(const std::string& text);
    void WriteSamiFile();
    bool autoRunOn() const;
    bool timeWritingOn() const;
    void Button32Click();
    void Button33Click();
    void Timer2Timer();
    void Timer3Timer();
    void Edit41Change();
    void TrackBar1Change();
    void Edit42Change();
    void CheckBox7Click();
    void Button39Click();
    void RadioButton60Click();
    void RadioButton62Click();
    void RadioButton60MouseDown();
    void RadioButton62MouseDown();
    void Edit31KeyDown(int& key, ui::ShiftState shift);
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
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button105Click();
    slides::AutoRun& run() { return run_; }

    // ---- caret page editing: the caret index, the edit box and its page
    // operations, the markup keys and the source text box (caret_editing.cpp)
    ui::GroupBox* GroupBox53 = nullptr; // "（２）★＜目次（行番、ページ数、タイトル＞"
    ui::GroupBox* GroupBox56 = nullptr; // "（３）★★＜編集枠（文，書式記号／「ルビ」）＞"
    ui::CheckBox* CheckBox13 = nullptr; // "^[ ]ルビ指定を", with the label "除いて目次にする。"
    ui::Label* Label13 = nullptr;
    ui::Button* Button100 = nullptr; // "ページ結合"
    ui::Button* Button87 = nullptr;  // "次に頁挿入"
    ui::Button* Button4 = nullptr;   // "ﾛｰﾙ初期化"
    ui::Button* Button59 = nullptr;  // "フォント" on "編集"
    ui::Button* Button88 = nullptr;  // "フォント" on "操作の流れ"
    ui::Button* Button65 = nullptr;  // "読込" of the source text
    ui::Button* Button103 = nullptr; // "消去" of the source text
    ui::FontDialog FontDialog2;      // the boxes' font
    int ShownPageNumber = 0;
    // The separator line of the shown page (held in Edit52).
    std::string ShownSeparatorLine() const;
    void ShowIndexLine(int n);
    void ShowNextIndexPage();
    void MoveIndexCaretUp();
    void RefreshEditedCaretPage();
    void JoinWithPreviousPage();
    void RichEdit8KeyDown(int& key, ui::ShiftState shift);
    void RichEdit8MouseDown();
    void RichEdit8Enter();
    void RichEdit8Exit();
    void RichEdit4Change();
    void RichEdit4Enter();
    void RichEdit4Exit();
    void RichEdit4KeyDown(int& key, ui::ShiftState shift);
    void RichEdit9KeyDown(int& key, ui::ShiftState shift);
    void Button100Click();
    void Button87Click();
    void Button4Click();
    void Button59Click();
    void Button88Click();
    void Button65Click();
    void Button103Click();
    void TabSheet3Exit() {}
    // The slide index of the slide buffer (slide_index_box.cpp):
    // BuildSlideIndex, the page of an index line (1 for the end line or
    // beyond), F1's show and step, the buffer following the index.
    int ShowSlideIndexEntry(int a);
    int ShowSelectedIndexPage();
    int ScrollBufferToIndexLine();
    void RichEdit3KeyDown(int& key, ui::ShiftState shift);
    // ---- the display settings file (editor_settings.cpp)
    ui::Button* Button13 = nullptr; // "保存"
    ui::Button* Button14 = nullptr; // "読込"
    ui::Button* Button15 = nullptr; // "起動時"
    // How a reading of Memo5 ended: every line applied, nothing applied
    // (a file of another kind; a line on the help page says so), or
    // stopped at a line that is no integer, whose error the caller shows
    // (the lines before it stay applied).
    struct SettingsRead {
        enum class End { Applied, WrongHeader, Stopped } end = End::Applied;
        std::exception_ptr error;
    };
    // The header and the sixteen lines appended to Memo5.
    void WriteEditorSettings();
    // The lines of Memo5 applied; the message loop does not run meanwhile.
    SettingsRead ReadEditorSettings();
    void Button13Click();
    void Button14Click();
    void Button15Click();

    // ---- the source text tools (source_text_tools.cpp) and the colours of
    // the editor window (appearance.cpp)
    ui::Button* Button57 = nullptr;     // "検索"
    ui::Button* Button61 = nullptr;     // "置換"
    ui::Edit* Edit48 = nullptr;         // the line to jump to, "1"
    ui::Button* Button89 = nullptr;     // "ｼﾞｬﾝﾌﾟ"
    ui::Button* Button97 = nullptr;     // line numbers "追加"
    ui::Button* Button104 = nullptr;    // line numbers "削除"
    ui::CheckBox* CheckBox15 = nullptr; // "ｴﾗｰ文追加"
    ui::FindDialog FindDialog1;
    ui::ReplaceDialog ReplaceDialog1;
    ui::Button* Button37 = nullptr;  // "背景色" on "操作の流れ"
    ui::Button* Button56 = nullptr;  // "背景色" on "編集"
    ui::Button* Button117 = nullptr; // "背景色" on "その他"
    ui::Button* Button118 = nullptr; // "説明文色"
    ui::ColorDialog ColorDialog4;
    void Button57Click();
    void Button61Click();
    // The find of either dialog; sender is the one that asked.
    void FindDialog1Find(ui::FindDialog& sender);
    void ReplaceDialog1Replace();
    void Button89Click();
    void Button97Click();
    void Button104Click();
    void CheckBox15Click();
    // True when the text is no usable line number, the reason shown.
    bool CheckLineNumberText(const std::string& text);
    void Button37Click();
    void Button56Click();
    void Button117Click();
    void Button118Click();
    // Every label of the window but the two green notes takes the colour.
    void SetExplanationTextColor(ui::Color colour);

    // ---- the engine's state, as the windows name it
    slides::LineCarry& LineCarry() { return engine_.Carry; }
    slides::SlideEngine& engine() { return engine_; }
    slides::forms::SlideFieldBinding& fields() { return fields_; }
    slides::forms::SlideEditing& editing() { return editing_; }

private:
    void createControls();
    void createMainPages();
    void createEditPage();
    void createFormatPage();
    void createPageFieldControls(ui::Control* parent);
    void createLineFieldControls(ui::Control* parent);
    void createHiddenControls();
    void createCaretControls();
    // The caret index's and edit box's groups, buttons and help lines
    // (caret_editing.cpp), after the edit page.
    void createCaretEditingControls();
    void showCaretPageMessage(const char* utf8);
    // The edit box written by the program: no conversion runs for it.
    void fillEditBox(const std::vector<std::string>& lines);
    void addEditBoxLine(const std::string& line);
    bool fillingEditBox_ = false;
    // The index rebuilt; under the working lists' hold when none is held.
    void rebuildCaretIndex();
    // An empty shown range after the caret pre-roll's last line, "/" the
    // separator and the edit box empty: the state before a first page.
    void showNoCaretPage();
    // Runs an editing action, or keeps it for the end of a long operation.
    void caretEditing(const char* name, std::function<void()> action);
    // The markup keys of either box.
    void markupKey(ui::RichEdit& box, int& key);
    // The earlier handlers that touch the working lists, made to wait for
    // a long operation (after the handlers are connected).
    void guardWorkingLists();
    // A long operation's hold on the working lists: set, and on leaving
    // cleared with the actions put off meanwhile run.
    class BusyScope {
    public:
        explicit BusyScope(TF_slide_editer& w) : w_(w) { w_.EditorBusy = true; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
        ~BusyScope();

    private:
        TF_slide_editer& w_;
    };
    // Lets events run between the lines of a long operation; the window is
    // repainted at most once in 40 ms.
    slides::LinePass linePass();
    void tellExtraCommas(int count, const char* utf8Message);
    std::vector<std::pair<std::string, std::function<void()>>> putOff_;
    std::int64_t lastRepaintMs_ = 0;
    void attachFieldControls();
    void connectHandlers();
    void connectFormatControls();
    // The preview canvas's shown part copied onto the whole monitor.
    void copyPreviewToMonitor();
    void loadPage(const slides::LoadedPage& page);
    // The first eight lines of the page buffer as the format sample.
    void putSampleLines();

    app::Services& services_;
    Tvesk2e& preview_;

    class FieldSteps final : public slides::forms::SlideFieldView {
    public:
        explicit FieldSteps(TF_slide_editer& w) : w_(w) {}
        bool commaMessagesOn() const override;
        void showMessage(const std::string& cp932) override;

    private:
        TF_slide_editer& w_;
    } fieldSteps_{*this};
    slides::forms::SlideFieldBinding fields_{fieldSteps_};

    class EditSteps final : public slides::forms::SlideEditView {
    public:
        explicit EditSteps(TF_slide_editer& w) : w_(w) {}
        bool editingTabOnTop() const override;
        void storePage() override;
        void renderPage() override;
        void showPicturePreview() override { w_.ShowPicturePreview(); }
        void showPauseWarnings(bool) override {}
        void showMessage(const std::string& cp932) override;

    private:
        TF_slide_editer& w_;
    } editSteps_{*this};
    slides::forms::SlideEditing editing_{fields_, editSteps_};

    class TemplateSteps final : public slides::forms::SlideTemplateView {
    public:
        explicit TemplateSteps(TF_slide_editer& w) : w_(w) {}
        bool guideOn() const override;
        void showMessage(const std::string& cp932) override;

    private:
        TF_slide_editer& w_;
    } templateSteps_{*this};
    slides::forms::SlideTemplates templates_{fields_, editing_, templateSteps_};

    class DialogSteps final : public slides::forms::SlideFieldDialogView {
    public:
        explicit DialogSteps(TF_slide_editer& w) : w_(w) {}
        std::filesystem::path programFolder() const override;
        bool guideOn() const override;
        void repaintNow() override;
        media::MediaPlayer& player() override;
        void rememberVideo(const std::string& name, bool open) override;
        void drawVideoFrame() override;

    private:
        TF_slide_editer& w_;
    } dialogSteps_{*this};
    slides::forms::SlideFieldDialogs dialogs_{fields_, editing_, services_.dialogs, OpenDialog1, dialogSteps_,
                                              kEditorDialogTexts};

    class LineKeySteps final : public slides::forms::SlideLineKeysView {
    public:
        explicit LineKeySteps(TF_slide_editer& w) : w_(w) {}
        void applyAddedLineTemplate() override { w_.ApplyAddedLineTemplate(); }
        void commitAndShowNextPage() override { w_.CommitAndShowNextPage(); }
        void commitAndShowPrevPage() override { w_.CommitAndShowPrevPage(); }
        void applyPageLine() override;
        ui::Image& pageImage() override;
        ui::Color eraseColour() const override;
        void renderPage() override { w_.RenderPage(); }
        void showPicturePreview() override { w_.ShowPicturePreview(); }

    private:
        TF_slide_editer& w_;
    } lineKeySteps_{*this};
    slides::forms::SlideLineKeys lineKeys_{fields_, editing_, lineKeySteps_};

    class IndexSteps final : public slides::SlideIndexView {
    public:
        explicit IndexSteps(TF_slide_editer& w) : w_(w) {}
        void clearIndex() override;
        void addIndexLine(const std::string& line) override;

    private:
        TF_slide_editer& w_;
    } indexSteps_{*this};
    slides::SlideIndexBuild indexBuild_{indexSteps_};

    // ---- auto-run and page times (page_times.cpp, editor_run_view.cpp)
    void createTimingControls();
    void connectTimingHandlers();
    void showRunIdle();
    void stepPageTime(long long delta);
    void focusCaretIndex();
    bool radioByMouse_ = false;
    // The lines WriteSamiFile last left in the SlideIndex, kept for the save.
    std::vector<std::string> samiFile_;
    class RunSteps final : public slides::AutoRunView {
    public:
        explicit RunSteps(TF_slide_editer& w) : w_(w) {}
        std::int32_t nowMs() const override;
        bool clockMode() const override;
        std::string shownItemTime() const override;
        void showNextItem() override;
        NextItem nextItem() override;
        // The next page's separator read without telling anything.
        NextItem peekNext() const;
        bool writeNextItemTime(const std::string& text) override;
        void setStepInterval(std::int32_t ms) override;
        void setCountdownInterval(std::int32_t ms) override;
        void showNow(const std::string& text) override;
        void showNext(const std::string& text) override;
        void showRemaining(const std::string& text) override;
        void resetTimes() override;
        bool stopsWhenReversed() const override { return true; }
        void report(const Report& report) override;

    private:
        TF_slide_editer& w_;
    } runSteps_{*this};
    slides::AutoRun run_{runSteps_};
    class CaretIndexSteps final : public slides::SlideIndexView {
    public:
        explicit CaretIndexSteps(TF_slide_editer& w) : w_(w) {}
        void clearIndex() override;
        void addIndexLine(const std::string& line) override;

    private:
        TF_slide_editer& w_;
    } caretIndexSteps_{*this};
    slides::SlideIndexRule caretIndexRule();
    class SlideIndexBoxSteps final : public slides::forms::SlideIndexBoxView {
    public:
        explicit SlideIndexBoxSteps(TF_slide_editer& w) : w_(w) {}
        bool wholePageLines() const override;
        bool scrollsBuffer() const override;
        void showPage(const slides::IndexedPage& entry) override;
        bool swallows(int key, ui::ShiftState shift, int line) const override;
        bool downStopsAtLastLine() const override { return true; }

    private:
        TF_slide_editer& w_;
    } slideIndexBoxSteps_{*this};
    slides::forms::SlideIndexBox slideIndexBox_{*this, RichEdit3, RichEdit2, indexBuild_, slideIndexBoxSteps_};
    slides::SlideIndexBuild caretIndexBuild_{caretIndexSteps_, caretIndexRule()};
    // The display settings keys over this window: its controls by name,
    // and the applier's side of a reading.
    class DisplaySettingsSteps final : public settings::ApplierView, public settings::FormDirectory {
    public:
        explicit DisplaySettingsSteps(TF_slide_editer& w) : w_(w) {}
        // FormDirectory
        ui::Form* form(std::string_view window) const override;
        std::optional<int> member(const settings::KeySpec&) const override { return std::nullopt; }
        void setMember(const settings::KeySpec&, int) override {}
        // ApplierView
        std::size_t lineCount() const override;
        std::string line(std::size_t index) const override;
        void takeLines(std::span<const std::string>) override {}
        void wrongHeader() override;
        settings::ApplyStep command(int, const std::string&) override { return settings::ApplyStep::NotACommand; }
        settings::ApplyStep apply(const settings::KeySpec& k, const std::string& value) override;
        settings::ScreenArea screenArea() const override;
        void valueCut(const settings::KeySpec& k, const std::string& value, const std::string& cut) override;
        void stoppedAt(std::exception_ptr error) override;
        void batchDropped() override {}
        void unknownKey(const std::string& keyField, const std::string& value) override;
        void started() override;

        SettingsRead read;

    private:
        // A line on the help page, at most kMostReportLines in one reading.
        void report(const std::string& cp932);
        static constexpr int kMostReportLines = 200;
        int reported_ = 0;
        TF_slide_editer& w_;
    } displaySettingsSteps_{*this};
    settings::FormBinding displaySettings_{editorKeys(), displaySettingsSteps_};
    // The frames the display settings size, made where the page does not
    // have them, and the buttons of the file.
    void createDisplaySettingsControls();
    // The file written from Memo5 whole; false, the error shown, when it
    // cannot be.
    bool saveSettingsMemo(const std::filesystem::path& path);

    // The source text tools' messages, behind the guide switch.
    class TextToolSteps final : public text_tools::TextToolsView {
    public:
        explicit TextToolSteps(TF_slide_editer& w) : w_(w) {}
        void message(const std::string& cp932) override;
        void notice(const std::string& cp932) override;
        void pump() override;

    private:
        TF_slide_editer& w_;
    } textToolSteps_{*this};
    void createSourceTextToolControls();
    void createColourControls();
    // The six boxes' background from a colour dialog; the focus to box.
    void colourSixBoxes(ui::ColorDialog& dialog, ui::Control& focus);

    PreviewTarget target_;
    slides::SlideEngine engine_{target_};
};

} // namespace mirelo::slide_editor
