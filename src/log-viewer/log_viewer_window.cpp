// The main window's start-up, its colours and fonts, its splitters, and the
// loading of a plain log into the source box.
#include "log-viewer/log_viewer_window.h"

#include "log-viewer/decrypted_text_window.h"
#include "log-viewer/window_parts.h"
#include "log-viewer/window_runs.h"

#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "suite/install/comm_settings.h"

#include <utility>

namespace mirelo::logviewer {

using text::sj;


// The text window comes in by reference and is used until the end, so it must outlive this one.
// Its hidden box holds the font, the background colour and the broken rows that the display is
// painted from.
TForm1::TForm1(ui::Application& app, app::Services& services, TForm2& textWindow)
    : Form(app, "Form1", sj("mirelo-log-viewer")), services_(services), text_(textWindow)
{
    // Must come first: Edit1 and Edit2 are null until the controls are made.
    createControls();
    // The boxes start with the installation's phrase, this program's own
    // when the installation names none; an empty box reads and writes
    // with the fallback phrase.
    const install::CommSettings installed = install::readCommSettings(
        services_.programFolder / text::toUtf8(sj(install::kCommSettingsFile)), install::CommBuiltIns{sj("内輪だけの合図語")});
    Edit1->setText(installed.logPassPhrase);
    Edit2->setText(installed.logPassPhrase);
    LogFallbackPassPhrase = installed.logFallbackPassPhrase;
}

// Defined here and not in the header, which only declares Read, Encrypt and Append; unique_ptr
// needs the complete types to destroy them.
TForm1::~TForm1()
{
    // The runs stop with the window: nothing of them runs after it.
    read_.reset();
    encrypt_.reset();
    append_.reset();
}

// Puts the window at the screen's origin in its present size, whitens an image 20 pixels larger
// than the screen each way (1940 by 1100 on a screen of 1920 by 1080) and starts the one-second
// ticks that finish the start-up.
void TForm1::FormCreate()
{
    setBounds(0, 0, Width(), Height());
    const app::ScreenGeometry screen = services_.screens.primary();
    Image1->setBounds(0, 0, screen.width + 20, screen.height + 20);
    Image1->Picture().setSize(screen.width + 20, screen.height + 20);
    ui::Canvas& c = Image1->Canvas();
    c.Brush.Color = ui::clWhite;
    c.FillRect({0, 0, screen.width + 20, screen.height + 20});
    StartupTicks = 0;
    Timer1->setInterval(1000);
}

// Lines up the lower right corners of both windows: with this window at left 100 and 640 wide, a
// text window 120 wide stands at 100 + 640 - 120 = 620. The caller sees to the hiding, by the
// third start-up tick or by Timer2.
void TForm1::showTextWindowAtCorner()
{
    text_.setBounds(Left() + Width() - text_.Width(), Top() + Height() - text_.Height(), text_.Width(),
                    text_.Height());
    text_.Show();
}

// Runs the start-up in three ticks: show the text window, fit the display, then stop the timer and
// hide the text window again. From the first tick on, Panel3Resize does its full work, since
// StartupTicks is no longer 0.
void TForm1::Timer1Timer()
{
    ++StartupTicks;
    switch (StartupTicks) {
    case 1:
        // The box stays hidden: the window shows empty while it is placed.
        showTextWindowAtCorner();
        break;
    case 2: {
        // The screen-sized image of the start takes the display's size, as
        // every later change of the display's size gives it.
        fitImageToPanel();
        // DrawVisibleLines sets only the colour of the canvas font, so face and size have to be
        // copied from the box here.
        Image1->Canvas().Font = ui::CanvasFont(text_.RichEdit3->font());
        // Works out VisibleRows before the line number is set, because Edit3Change adds it to the
        // number to get BottomLine.
        UpdateScrollRange();
        Edit3->setText("0");
        PageControl1->setActivePage(TabSheet1);
        const std::filesystem::path folder = services_.programFolder;
        OpenDialog1.InitialDir = folder;
        OpenDialog2.InitialDir = folder;
        SaveDialog1.InitialDir = folder;
        break;
    }
    default:
        Timer1->setInterval(0);
        text_.Hide();
        break;
    }
}

// Fires once for a resize: Panel3Resize sets the 500 milliseconds, and the interval of 0 stops it
// here.
void TForm1::Timer2Timer()
{
    Timer2->setInterval(0);
    text_.Hide();
}

// The focus goes to the track bar so that the arrow keys scroll, but only while the reading page
// is in front and the window is visible.
void TForm1::FormResize()
{
    alignPages();
    if (PageControl1->ActivePage() == TabSheet1 && Visible())
        TrackBar1->SetFocus();
}

void TForm1::Splitter1Moved()
{
    if (Panel1->Height() < kLeastPanelHeight)
        Panel1->setHeight(kLeastPanelHeight);
}

// Attached to the splitter's OnMoved, so it corrects a height already dragged too small: 1 becomes
// 3.
void TForm1::Splitter2CanResize()
{
    if (Panel2->Height() < kLeastPanelHeight)
        Panel2->setHeight(kLeastPanelHeight);
}

// The font goes to the hidden box first, then to the canvas, and the range is worked out before
// the painting, which needs the new LinePitch. A size of 12 gives 12 * 96 / 72 = 16 pixels a row,
// so a panel 300 high has 18 full rows.
void TForm1::Button2Click()
{
    FontDialog1.Font = text_.RichEdit3->font();
    if (FontDialog1.Execute(services_.dialogs)) {
        ui::FontSpec f = FontDialog1.Font;
        f.Size = ui::boundedFontSize(f.Size);
        text_.RichEdit3->setFont(f);
        Image1->Canvas().Font = ui::CanvasFont(text_.RichEdit3->font());
        UpdateScrollRange();
        DrawVisibleLines();
    }
    TrackBar1->SetFocus();
}

// A colour changes neither rows nor pitch, so painting again is enough; DrawVisibleLines fills the
// background with the box's colour.
void TForm1::Button3Click()
{
    ColorDialog1.Color = text_.RichEdit3->color();
    if (ColorDialog1.Execute(services_.dialogs)) {
        text_.RichEdit3->setColor(ColorDialog1.Color);
        DrawVisibleLines();
    }
    TrackBar1->SetFocus();
}

void TForm1::Button4Click()
{
    FontDialog1.Font = RichEdit1->font();
    if (FontDialog1.Execute(services_.dialogs)) {
        ui::FontSpec f = FontDialog1.Font;
        f.Size = ui::boundedFontSize(f.Size);
        RichEdit1->setFont(f);
        // RichEdit2 is laid over the source box during encryption and so shares its font.
        RichEdit2->setFont(f);
    }
}

void TForm1::Button5Click()
{
    ColorDialog1.Color = RichEdit1->color();
    if (ColorDialog1.Execute(services_.dialogs))
        RichEdit1->setColor(ColorDialog1.Color);
}

// Changes the view only: writtenLines cuts the text at its line breaks, so wrapped rows never
// reach the encrypted file.
void TForm1::CheckBox1Click() { RichEdit1->setWordWrap(CheckBox1->Checked()); }

void TForm1::Button69Click()
{
    ColorDialog2.Color = color();
    if (ColorDialog2.Execute(services_.dialogs)) {
        setColor(ColorDialog2.Color);
        Hide();
        Show();
    }
}

void TForm1::Button70Click()
{
    ColorDialog2.Color = font().Color;
    if (ColorDialog2.Execute(services_.dialogs)) {
        ui::FontSpec f = font();
        f.Color = ColorDialog2.Color;
        setFont(f);
        SetExplanationTextColor(ColorDialog2.Color);
    }
}

// A label missing from this list keeps its old colour, so a new one has to be added. Label11 holds
// the colour until setLabel next gives it a state with a colour of its own.
void TForm1::SetExplanationTextColor(ui::Color c)
{
    for (ui::Label* l : {Label1, Label8, Label12, Label4, Label2, Label5, Label3, Label10, Label9, Label11, Label7,
                         Label134, Label135, Label136, Label98})
        setLabelColour(*l, c);
}

void TForm1::Button1Click()
{
    if (append_)
        return;
    OpenDialog2.prepare("txt", "ログ.txt", "Mireloのログ(*.txt)|*.txt|全てのファイル(*.*)|*.*", {});
    // Nothing is lost by this: endEncrypt writes the file from the cipher's lines, not from this
    // box.
    RichEdit2->clear();
    if (!OpenDialog2.Execute(services_.dialogs))
        return; // the source box keeps what it holds
    const sys::FileRead file = sys::readWholeFile(OpenDialog2.Path, kBoxLimit);
    if (file.outcome == sys::FileRead::Outcome::TooLarge) {
        services_.dialogs.showMessage(tooLargeMessage());
        return;
    }
    if (!file.ok()) {
        services_.dialogs.showMessage(sj("指定したファイルがありません。"));
        return;
    }
    const Bytes name = ui::chosenFileName(OpenDialog2.Path);
    if (!CheckBox2->Checked()) {
        RichEdit1->setText(file.bytes);
    } else {
        // Both sizes count against the limit: 2000000 bytes held and 97152 more make exactly
        // 2097152 and pass, one byte more is refused with the box unchanged.
        const std::size_t have = RichEdit1->Text().size();
        if (have + file.bytes.size() > static_cast<std::size_t>(kBoxLimit)) {
            services_.dialogs.showMessage(tooLargeMessage());
            return;
        }
        // A line a turn at the end of the box; the button comes back at
        // the end.
        Button1->Hide();
        append_ = std::make_unique<Append>(
            services_.scheduler, logs::SplitFileLines(file.bytes),
            [this]() {
                Append& a = *append_;
                // Ends the run at once when there are no lines. Otherwise the result tells whether
                // lines remain: three lines give true, true, false.
                if (a.next >= a.lines.size())
                    return false;
                RichEdit1->addLine(a.lines[a.next++]);
                RichEdit1->setSelStart(static_cast<int>(RichEdit1->Text().size()));
                return a.next < a.lines.size();
            },
            [this]() {
                Button1->Show();
                append_.reset();
            });
        // Started only once append_ is set, since the step reads its lines through it.
        append_->run.start();
    }
    // Also reached when appending, right after the start of the run and not at its end.
    Label10->setCaption(name);
    setLabel(*Label11, sj("未処理"), ui::clBlack);
}

} // namespace mirelo::logviewer
