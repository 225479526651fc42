// The main window's controls with their captions and first values, as the
// form's resource lays them out.
#include "log-viewer/log_viewer_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>

namespace mirelo::logviewer {

using text::sj;
using ui::Control;
using ui::place;

namespace {

// The form's first size; the aligned controls follow the window from there.
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 480;
// Only the middle byte is set, so the value is the same green whether red or blue stands in the
// lowest byte.
constexpr ui::Color kClGreen = 0x008000;
// A page's client area is the page control less its frame on both sides
// and the strip of tabs above.
constexpr int kPageFrameWidth = 4;
// With the frame width this turns the design size of 640 by 480 into pages of 636 by 452.
constexpr int kTabStripHeight = 28;

// Kept as UTF-8 with "\r\n" line ends; sj converts it when it is put into RichEdit5.
const char* const kHelpText =
    "■読む\r\n"
    "「暗号化したログ」を、暗号化したときの「パスワード」で解読して表示します。\r\n"
    "解読した文は画面に描くだけで、コピーも保存もできません。\r\n"
    "古いＭｉｒｅｌｏで暗号化したログは「Hosk1」か「Hosk2」を選んで読みます。\r\n"
    "パスワードが違うか、ファイルに変更が加えられていると、解読できません。\r\n"
    "↓↑キー、右のつまみ、「表示行」でスクロールします。\r\n"
    "\r\n"
    "■暗号化\r\n"
    "ログを読み込み、「パスワード」で暗号化して保存します。\r\n"
    "「追加」をチェックすると、読み込んだログを後ろに足します。\r\n"
    "\r\n"
    "大きなログの解読と暗号化には時間がかかります（古いパソコンでは１０分以上）。\r\n";

} // namespace

// Sizes every page, not just the one in front, so that a page is already right when the user turns
// to it. The floor of 0 keeps a very small window from giving negative sizes. Called once while
// the controls are made and again on each FormResize.
void TForm1::alignPages()
{
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, std::max(0, PageControl1->Width() - kPageFrameWidth),
                        std::max(0, PageControl1->Height() - kTabStripHeight));
}

// Called once, by the constructor before anything else. A parent is made before its children, and
// the handlers are attached last. The numbers are first values: a control with an alignment takes
// its place from its parent, the others keep theirs until some code moves them.
void TForm1::createControls()
{
    setBounds(0, 0, kDesignWidth, kDesignHeight);
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, kDesignWidth, kDesignHeight);
    PageControl1->setAlign(Control::Align::Client);
    TabSheet1 = Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("読む"));
    TabSheet2 = Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("暗号化"));
    TabSheet3 = Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("その他"));
    TabSheet4 = Control::create<ui::TabSheet>(PageControl1, "TabSheet4", sj("説明"));
    // The pages get their size before the panels that align themselves inside them.
    alignPages();

    // ---- "読む"
    Panel1 = place<ui::Panel>(TabSheet1, "Panel1", 0, 0, 632, 118);
    // The page is filled from its edges: panel and splitter at the top (118 + 3 = 121, where the
    // display starts), the track bar at the right, and Panel3 in what remains (600 + 32 = 632).
    Panel1->setAlign(Control::Align::Top);
    Label1 = place<ui::Label>(Panel1, "Label1", 4, 2, 620, 30,
                              sj("「パスワード」を入力して「暗号化したログ」を読めるように解読表示します。（読める状態を保存することはできません。）"));
    // The note is too long for one row of 620 pixels, hence the wrapping and the height of 30
    // where other labels have 16.
    Label1->setWordWrap(true);
    Button8 = place<ui::Button>(Panel1, "Button8", 4, 36, 110, 25, sj("ログ読み込み"));
    Label4 = place<ui::Label>(Panel1, "Label4", 120, 40, 64, 16, sj("パスワード"));
    Edit1 = place<ui::Edit>(Panel1, "Edit1", 186, 38, 150, 21);
    // Masks only what is seen; Text() still gives the phrase itself. The box may already hold the
    // installation's phrase when the window opens.
    Edit1->setPasswordChar('*');
    Label98 = place<ui::Label>(Panel1, "Label98", 344, 40, 32, 16, sj("互換"));
    RadioButton1 = place<ui::RadioButton>(Panel1, "RadioButton1", 378, 38, 70, 20, Bytes("Hosk1"));
    RadioButton2 = place<ui::RadioButton>(Panel1, "RadioButton2", 450, 38, 70, 20, Bytes("Hosk2"));
    // Created checked, so Hosk3 applies unless the user picks another; the help text names the
    // other two for older logs.
    RadioButton3 = place<ui::RadioButton>(Panel1, "RadioButton3", 522, 38, 70, 20, Bytes("Hosk3"), true);
    Label8 = place<ui::Label>(Panel1, "Label8", 4, 70, 190, 16, sj("読み込み無し"));
    Label12 = place<ui::Label>(Panel1, "Label12", 198, 70, 124, 16, sj("未処理"));
    Label2 = place<ui::Label>(Panel1, "Label2", 326, 70, 44, 16, sj("表示行"));
    Edit3 = place<ui::Edit>(Panel1, "Edit3", 372, 68, 56, 21, Bytes("0"));
    // Edit3Change accepts the digits 0 to 9 in single bytes only, so full-width digits from an
    // input method would be ignored.
    Edit3->setInputMethodOn(false);
    // UpdateScrollRange lowers the maximum to the line count but never lifts it above 32767. For a
    // text of 40000 lines the spinner's range ends there, while the track bar's goes on to 40000.
    UpDown1 = place<ui::UpDown>(Panel1, "UpDown1", 428, 68, 16, 21, 0, 32767, 0);
    Button2 = place<ui::Button>(Panel1, "Button2", 450, 66, 84, 25, sj("フォント"));
    Button3 = place<ui::Button>(Panel1, "Button3", 538, 66, 84, 25, sj("背景色"));
    Label5 = place<ui::Label>(Panel1, "Label5", 4, 96, 300, 16, sj("●↓↑キーでスクロールさせる"));
    Splitter1 = place<ui::Splitter>(TabSheet1, "Splitter1", 0, 118, 632, 3);
    Splitter1->setAlign(Control::Align::Top);
    // Vertical is the direction of the drag: the bar itself lies flat, 632 wide and 3 high,
    // between the panel and the display.
    Splitter1->setVertical(true);
    Splitter1->setResized(Panel1);
    Splitter1->setMinSize(kLeastPanelHeight);
    Splitter1->setColor(kClGreen);
    // The range stays empty until UpdateScrollRange sets the maximum and the page size from the
    // text.
    TrackBar1 = place<ui::TrackBar>(TabSheet1, "TrackBar1", 600, 121, 32, 300, 0, 0, 0);
    TrackBar1->setOrientation(ui::TrackBar::Orientation::Vertical);
    TrackBar1->setAlign(Control::Align::Right);
    TrackBar1->setFrequency(0);
    Panel3 = place<ui::Panel>(TabSheet1, "Panel3", 0, 121, 600, 300);
    Panel3->setAlign(Control::Align::Client);
    // Has no alignment, because fitImageToPanel must set the control and its picture together; the
    // painting takes its width and height from the picture.
    Image1 = place<ui::Image>(Panel3, "Image1", 0, 0, 600, 300);
    RichEdit4 = place<ui::RichEdit>(TabSheet1, "RichEdit4", 0, 121, 200, 100);
    // Without wrapping, the rows of the box stay the lines of its text.
    RichEdit4->setWordWrap(false);
    RichEdit4->setMaxLength(kBoxLimit);
    RichEdit4->setReadOnly(true);
    RichEdit4->Hide();

    // ---- "暗号化"
    Panel2 = place<ui::Panel>(TabSheet2, "Panel2", 0, 0, 632, 108);
    Panel2->setAlign(Control::Align::Top);
    Label3 = place<ui::Label>(Panel2, "Label3", 4, 4, 620, 16,
                              sj("ログを暗号化して保存します。パスワードは、全角６文字以上を推奨します。"));
    Button1 = place<ui::Button>(Panel2, "Button1", 4, 24, 150, 25, sj("暗号化するログ読込"));
    CheckBox2 = place<ui::CheckBox>(Panel2, "CheckBox2", 160, 27, 64, 20, sj("追加"));
    Label10 = place<ui::Label>(Panel2, "Label10", 230, 29, 390, 16, sj("読み込み無し"));
    Button7 = place<ui::Button>(Panel2, "Button7", 4, 54, 150, 25, sj("暗号化→保存"));
    Label7 = place<ui::Label>(Panel2, "Label7", 160, 58, 64, 16, sj("パスワード"));
    Edit2 = place<ui::Edit>(Panel2, "Edit2", 226, 56, 150, 21);
    Edit2->setPasswordChar('*');
    Label9 = place<ui::Label>(Panel2, "Label9", 382, 58, 130, 16, sj("暗号化保存無し"));
    Label11 = place<ui::Label>(Panel2, "Label11", 516, 58, 112, 16, sj("未処理"));
    // Starts checked to agree with the wrapping set on RichEdit1 below; CheckBox1Click is not yet
    // attached, so the two first values have to be kept equal by hand.
    CheckBox1 = place<ui::CheckBox>(Panel2, "CheckBox1", 4, 84, 140, 20, sj("右端で折り返す。"), true);
    Button4 = place<ui::Button>(Panel2, "Button4", 150, 82, 84, 24, sj("フォント"));
    Button5 = place<ui::Button>(Panel2, "Button5", 238, 82, 84, 24, sj("背景色"));
    Splitter2 = place<ui::Splitter>(TabSheet2, "Splitter2", 0, 108, 632, 3);
    Splitter2->setAlign(Control::Align::Top);
    Splitter2->setVertical(true);
    Splitter2->setResized(Panel2);
    Splitter2->setMinSize(kLeastPanelHeight);
    RichEdit1 = place<ui::RichEdit>(TabSheet2, "RichEdit1", 0, 111, 632, 310);
    RichEdit1->setAlign(Control::Align::Client);
    // The same limit that Button1Click checks before it replaces or extends the text.
    RichEdit1->setMaxLength(kBoxLimit);
    RichEdit1->setWordWrap(true);
    // Not aligned, since it has to lie over RichEdit1. Button7Click gives it new bounds when the
    // output begins: its top is the splitter's top, its height and 3 more, 108 + 3 + 3 = 114 as
    // here, and its size is that of RichEdit1.
    RichEdit2 = place<ui::RichEdit>(TabSheet2, "RichEdit2", 1, 114, 630, 300);
    RichEdit2->setWordWrap(false);
    RichEdit2->setMaxLength(kBoxLimit);
    RichEdit2->setReadOnly(true);
    // Shown by the encryption once its check pass is over, and hidden again by endEncrypt.
    RichEdit2->Hide();

    // ---- "その他"
    Button69 = place<ui::Button>(TabSheet3, "Button69", 8, 8, 90, 25, sj("背景色"));
    Label134 = place<ui::Label>(TabSheet3, "Label134", 106, 12, 500, 16, sj("ウィンドウの背景の色を変えます。"));
    Button70 = place<ui::Button>(TabSheet3, "Button70", 8, 40, 90, 25, sj("説明文色"));
    Label135 = place<ui::Label>(TabSheet3, "Label135", 106, 44, 500, 16, sj("説明の文字の色を変えます。"));
    // The handlers of the colour and font buttons change the live controls and store nothing,
    // which is what this note tells the user.
    Label136 = place<ui::Label>(TabSheet3, "Label136", 8, 76, 600, 16, sj("色とフォントは終了するまで保たれます。"));

    // ---- "説明"
    RichEdit5 = place<ui::RichEdit>(TabSheet4, "RichEdit5", 0, 0, 632, 420);
    RichEdit5->setAlign(Control::Align::Client);
    RichEdit5->setText(sj(kHelpText));
    RichEdit5->setReadOnly(true);

    // Both timers are made with interval 0 and so stand still: FormCreate starts Timer1, and
    // Panel3Resize starts Timer2.
    Timer1 = Control::create<ui::Timer>(this, "Timer1", 0);
    Timer2 = Control::create<ui::Timer>(this, "Timer2", 0);

    // ---- the handlers
    OnResize = [this]() { FormResize(); };
    // Attached only now, when every control exists: the bounds, texts and positions set above
    // cannot reach a handler that would use a pointer still null.
    Timer1->OnTimer = [this]() { Timer1Timer(); };
    Timer2->OnTimer = [this]() { Timer2Timer(); };
    // Taken from the panel and not from the form, so that a drag of Splitter1 refits the display
    // just as a resize of the window does.
    Panel3->OnResize = [this]() { Panel3Resize(); };
    Splitter1->OnMoved = [this]() { Splitter1Moved(); };
    Splitter2->OnMoved = [this]() { Splitter2CanResize(); };
    Button1->OnClick = [this]() { Button1Click(); };
    CheckBox1->OnClick = [this]() { CheckBox1Click(); };
    Button2->OnClick = [this]() { Button2Click(); };
    Button3->OnClick = [this]() { Button3Click(); };
    Button4->OnClick = [this]() { Button4Click(); };
    Button5->OnClick = [this]() { Button5Click(); };
    // The meeting point of the scrolling: the track bar and the spinner write their position into
    // Edit3, and Edit3Change sets BottomLine, moves both to the number and paints. A new way to
    // scroll needs only to write the line number there.
    Edit3->OnChange = [this]() { Edit3Change(); };
    UpDown1->OnClick = [this]() { UpDown1Click(); };
    TrackBar1->OnChange = [this]() { TrackBar1Change(); };
    Button69->OnClick = [this]() { Button69Click(); };
    Button70->OnClick = [this]() { Button70Click(); };
    Button7->OnClick = [this]() { Button7Click(); };
    Button8->OnClick = [this]() { Button8Click(); };
}

} // namespace mirelo::logviewer
