#pragma once
// The log viewer's main window (role LogViewerWindow): reads an encrypted
// caption log and shows it decrypted, painted as pixels on an image and
// scrolled with the track bar or the line number; loads a plain log and
// encrypts it into a file. Reading and encrypting run a line a turn of the
// message loop, their buttons hidden meanwhile.

#include "platform/app/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/splitter.h"
#include "platform/ui/track_bar.h"
#include "platform/ui/up_down.h"
#include "suite/logs/log_cipher.h"
#include "suite/logs/log_cipher_run.h"

#include <memory>
#include <string>
#include <vector>

namespace mirelo::logviewer {

using Bytes = std::string;
class TForm2;

class TForm1 final : public ui::Form {
public:
    TForm1(ui::Application& app, app::Services& services, TForm2& textWindow);
    ~TForm1() override;

    // The largest log any box takes (2 MB).
    static constexpr int kBoxLimit = 2097152;
    // The least height of the upper panels, dragged by their splitters.
    static constexpr int kLeastPanelHeight = 3;

    // ---- page "読む"
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr; // "読む"
    ui::TabSheet* TabSheet2 = nullptr; // "暗号化"
    ui::TabSheet* TabSheet3 = nullptr; // "その他"
    ui::TabSheet* TabSheet4 = nullptr; // "説明"
    ui::Panel* Panel1 = nullptr;
    ui::Splitter* Splitter1 = nullptr;
    ui::Label* Label1 = nullptr; // the page's note
    ui::Button* Button8 = nullptr; // "ログ読み込み"
    ui::Label* Label4 = nullptr;   // "パスワード"
    ui::Edit* Edit1 = nullptr;
    ui::Label* Label98 = nullptr; // "互換"
    ui::RadioButton* RadioButton1 = nullptr; // "Hosk1"
    ui::RadioButton* RadioButton2 = nullptr; // "Hosk2"
    ui::RadioButton* RadioButton3 = nullptr; // "Hosk3"
    ui::Label* Label8 = nullptr;  // the file read
    ui::Label* Label12 = nullptr; // the state of reading
    ui::Label* Label2 = nullptr;  // "表示行"
    ui::Edit* Edit3 = nullptr;
    ui::UpDown* UpDown1 = nullptr;
    ui::Button* Button2 = nullptr; // "フォント"
    ui::Button* Button3 = nullptr; // "背景色"
    ui::Label* Label5 = nullptr;   // "●↓↑キーでスクロールさせる"
    ui::Panel* Panel3 = nullptr;
    ui::Image* Image1 = nullptr;
    ui::RichEdit* RichEdit4 = nullptr; // the encrypted log as read, hidden
    ui::TrackBar* TrackBar1 = nullptr;

    // ---- page "暗号化"
    ui::Panel* Panel2 = nullptr;
    ui::Splitter* Splitter2 = nullptr;
    ui::Label* Label3 = nullptr; // the page's note
    ui::Button* Button1 = nullptr;  // "暗号化するログ読込"
    ui::CheckBox* CheckBox2 = nullptr; // "追加"
    ui::Label* Label10 = nullptr; // the plain file loaded
    ui::Button* Button7 = nullptr; // "暗号化→保存"
    ui::Label* Label7 = nullptr;   // "パスワード"
    ui::Edit* Edit2 = nullptr;
    ui::Label* Label9 = nullptr;  // the file saved
    ui::Label* Label11 = nullptr; // the state of encrypting
    ui::CheckBox* CheckBox1 = nullptr; // "右端で折り返す。"
    ui::Button* Button4 = nullptr; // "フォント"
    ui::Button* Button5 = nullptr; // "背景色"
    ui::RichEdit* RichEdit1 = nullptr; // the source box
    ui::RichEdit* RichEdit2 = nullptr; // the encrypted lines, shown while made

    // ---- page "その他"
    ui::Button* Button69 = nullptr; // "背景色"
    ui::Button* Button70 = nullptr; // "説明文色"
    ui::Label* Label134 = nullptr;
    ui::Label* Label135 = nullptr;
    ui::Label* Label136 = nullptr;

    // ---- page "説明"
    ui::RichEdit* RichEdit5 = nullptr;

    // ---- dialogs and timers
    ui::OpenDialog OpenDialog1; // encrypted logs
    ui::OpenDialog OpenDialog2; // plain logs
    ui::SaveDialog SaveDialog1; // encrypted logs
    ui::FontDialog FontDialog1;
    ui::ColorDialog ColorDialog1;
    ui::ColorDialog ColorDialog2;
    ui::Timer* Timer1 = nullptr; // start-up
    ui::Timer* Timer2 = nullptr; // hides the text window after a resize

    // ---- state
    int LineTotal = 0;
    int VisibleRows = 0;
    int LinePitch = 0;
    int BottomLine = 0;
    int StartupTicks = 0;
    // The fallback pass phrase of an empty box, from the installation.
    Bytes LogFallbackPassPhrase;

    // ---- handlers (log_viewer_window.cpp, display.cpp, reading.cpp,
    // encrypting.cpp)
    void FormCreate();
    void FormResize();
    void Timer1Timer();
    void Timer2Timer();
    void Panel3Resize();
    void Splitter1Moved();
    void Splitter2CanResize();
    void Button1Click();
    void CheckBox1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Edit3Change();
    void UpDown1Click();
    void TrackBar1Change();
    void Button69Click();
    void Button70Click();
    void Button7Click();
    void Button8Click();

    // ---- the display
    void UpdateScrollRange();
    void DrawVisibleLines();
    void ShowScrollSelection();
    void SetExplanationTextColor(ui::Color c);

    // Whether a read, an encryption or an appending load is running.
    bool reading() const { return read_ != nullptr; }
    bool encrypting() const { return encrypt_ != nullptr; }
    bool appending() const { return append_ != nullptr; }

private:
    void createControls();
    // The pages take the page control's client area.
    void alignPages();
    void showTextWindowAtCorner();
    void fitImageToPanel();
    int firstShownLine() const { return BottomLine - VisibleRows; }
    // Reading
    void endRead();
    void refuseRead();
    // Encrypting
    void endEncrypt();

    app::Services& services_;
    TForm2& text_;
    struct Read;
    struct Encrypt;
    struct Append;
    std::unique_ptr<Read> read_;
    std::unique_ptr<Encrypt> encrypt_;
    std::unique_ptr<Append> append_;
};

} // namespace mirelo::logviewer
