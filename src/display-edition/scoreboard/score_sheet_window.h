#pragma once
// ScoreSheetWindow: the results of one four-player block typed into 30
// fields over the picture of the result table, kept as pages of a store
// (31 lines a page), shown on this PC's caption screen and sent to the
// members as slide pages. The format of the fields lives in the boxes of
// the format window (score_format_window.h); a page carries a copy of it.
// The page itself is composed by score_page.h.

#include "display-edition/scoreboard/score_page.h"
#include "display-edition/tool_windows/main_screen_target.h"
#include "display-edition/tool_windows/tool_window.h"
#include "suite/slides/slide_engine.h"
#include "suite/slides/slide_transfer.h"
#include "platform/ui/image.h"

#include <array>
#include <string>
#include <vector>

namespace mirelo::display {

class TFtabletennis2;

class TFtabletennis1 final : public ToolWindow { // ScoreSheetWindow
public:
    TFtabletennis1(ui::Application& app, Services& s, Tvesk2e& main);

    int LinesPerPage = scoreboard::kScoreLinesPerPage;
    // The page the fields show, from 0.
    int CurrentPageIndex = 0;
    // Where the pointer stood in the field at the last press that counted.
    int DragAnchorX = 0;
    int DragAnchorY = 0;

    // ---- the top panel
    ui::Panel* Panel1 = nullptr;
    ui::Label* Label2 = nullptr; // the counter: "n/N"
    ui::Label* Label1 = nullptr; // the file last loaded or saved
    ui::Edit* Edit1 = nullptr;   // the page title, without its "-"
    ui::Edit* Edit2 = nullptr;   // the page number, from 1 (0: no page)
    ui::GroupBox* GroupBox1 = nullptr; // "前ロール読込＆保存"
    ui::Button* Button19 = nullptr;    // "ﾌｫｰﾏｯﾄ読込"
    ui::Button* Button3 = nullptr;     // "前ﾛｰﾙ読込"
    ui::Button* Button6 = nullptr;     // "保存"
    ui::Button* Button7 = nullptr;     // "初期化"
    ui::GroupBox* GroupBox2 = nullptr; // "送信＆表示"
    ui::Button* Button17 = nullptr;    // "送・表→次頁"
    ui::Button* Button2 = nullptr;     // "送信＆表示"
    ui::Button* Button1 = nullptr;     // "表示（ﾁｪｯｸ）"
    ui::Button* Button16 = nullptr;    // "枠なし画面"
    ui::Button* Button14 = nullptr;    // "入力消"
    ui::Button* Button15 = nullptr;    // "白消去・送信"
    ui::Button* Button4 = nullptr;     // "次ページ"
    ui::Button* Button5 = nullptr;     // "前ページ"
    ui::Button* Button20 = nullptr;    // "送信"
    ui::GroupBox* GroupBox3 = nullptr; // "ページ操作"
    ui::Button* Button13 = nullptr;    // "ﾍﾟｰｼﾞ追加"
    ui::Button* Button8 = nullptr;     // "ﾍﾟｰｼﾞ挿入"
    ui::Button* Button9 = nullptr;     // "ページ削除"
    ui::Button* Button10 = nullptr;    // "ﾍﾟｰｼﾞｺﾋﾟｰ"
    ui::Button* Button11 = nullptr;    // "ｺﾋﾟｰ初期化"
    ui::Button* Button12 = nullptr;    // "ﾍﾟｰｼﾞ貼付"
    ui::CheckBox* CheckBox1 = nullptr; // "連続コピー"
    ui::CheckBox* CheckBox2 = nullptr; // "最後へ貼付"

    // ---- the sheet: the backdrop and the fields over it
    ui::Panel* Panel2 = nullptr;
    ui::Image* Image3 = nullptr; // the background, stretched
    ui::Image* Image1 = nullptr; // hidden scratch picture
    // Field k (from 0) is the page's record k + 1.
    std::array<ui::Edit*, scoreboard::kScoreFieldCount> ScoreFields{};

    // ---- the hidden lists
    ui::Memo* Memo1 = nullptr; // the page buffer
    ui::Memo* Memo2 = nullptr; // the page store
    ui::Memo* Memo3 = nullptr; // the template page
    ui::Memo* Memo4 = nullptr; // the copy buffer

    void ComposeScorePage();
    void LoadScorePage();
    void StoreScorePage();
    void ShowScorePage();
    void InitScoreSheet();
    static bool IsIntegerText(const std::string& text) { return scoreboard::IsIntegerText(text); }
    // The page switch.
    void Edit2Change();

    void Button19Click();
    void Button3Click();
    void Button6Click();
    void Button7Click();
    void Button17Click();
    void Button2Click();
    void Button1Click();
    void Button16Click();
    void Button14Click();
    void Button15Click();
    void Button4Click();
    void Button5Click();
    void Button20Click();
    void Button13Click() { InitScoreSheet(); }
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();

    // ---- placing the fields by mouse (score_field_mouse.cpp): Edit50MouseDown
    // and its like, one triple a field.
    void FieldMouseDown(int field, ui::MouseButton button, ui::MouseShift shift, int x, int y);
    void FieldMouseMove(int field, ui::MouseShift shift, int x, int y);
    void FieldMouseUp(int field, ui::MouseButton button, ui::MouseShift shift, int x, int y);

    // The height a field takes for its font.
    static int fieldHeightFor(int points);
    // The built-in backdrop: the heading and the table of a four-player
    // block, 640 x 480.
    static ui::Bitmap defaultBackdrop();

    // The format window beside it, made right after it.
    void attachFormat(TFtabletennis2& format) { format_ = &format; }

private:
    TFtabletennis2& format() const { return *format_; }
    TFtabletennis2* format_ = nullptr;
    void createControls();
    void createFields();
    // The store's and the buffers' lines.
    std::vector<std::string> storeLines() const;
    void setStoreLines(const std::vector<std::string>& lines);
    int wholePages() const;
    void updateCounter();
    void setPageNumber(int n);
    // The page buffer filled with these lines and shown in the fields.
    void loadBuffer(const std::vector<std::string>& lines);
    // The sheet's own page on the caption screen, and to the members.
    void takeScreen();
    void drawOwnPage(const std::string& pageLine, const std::vector<std::string>& records);
    void applyOwnPageLine(const std::string& pageLine);
    void sendAndShow();
    void placeBackdropFile();

    // The engine's target: the main window's caption screen and its
    // background holders. The sheet's pages carry no video controls.
    class SheetTarget final : public MainScreenTarget {
    public:
        explicit SheetTarget(TFtabletennis1& w) : MainScreenTarget(w.main_, w.services_) {}
        void showLinePicture(const ui::Bitmap&) override {}
        bool playShowsFrameOnly() const override { return false; }
        bool missingVideoNoticeOn() const override { return false; }
        void markVideoOperation(slides::VideoMark) override {}
        void markPausePage(bool) override {}
        void showVideoName(const std::string&) override {}
        void markVideoLoaded(bool) override {}

    protected:
        std::filesystem::path pageFolder() const override;
    };
    SheetTarget target_{*this};
    slides::SlideEngine engine_{target_};

    class SendSteps final : public slides::SlideSenderView {
    public:
        explicit SendSteps(TFtabletennis1& w) : w_(w) {}
        bool warningsOn() const override;
        void showMessage(const std::string& cp932) override;
        void logLine(const std::string& tag, const std::string& text) override;

    private:
        TFtabletennis1& w_;
    };
    SendSteps sendSteps_{*this};
    slides::SlidePageSender sender_;
};

} // namespace mirelo::display
