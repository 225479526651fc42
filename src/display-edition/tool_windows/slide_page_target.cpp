// The slide pre-roll window's pages on the main window's display: the
// engine's target over the main window (display image, background holders,
// display box colour, place and size, the video panel) and the window's
// video controls, and the handlers that draw, show and erase a page.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

void TForm3::createEngineControls()
{
    Button1 = ui::place<ui::Button>(Panel1, "Button1", 8, 40, 80, 26, sj("表示"));
    Button2 = ui::place<ui::Button>(Panel1, "Button2", 96, 40, 80, 26, sj("消去"));
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Image1->Picture().setSize(Image1->Width(), Image1->Height());

    const auto warning = [](ui::Control* parent, const char* name, int left, int top, const char* caption) {
        ui::Label* l = ui::place<ui::Label>(parent, name, left, top, 600, 14, sj(caption));
        ui::FontSpec f = l->font();
        f.Color = ui::clRed;
        l->setFont(f);
        l->Hide();
        return l;
    };
    Label53 = warning(TabPage, "Label53", 4, 250, "●ページ動画で一時停止が指定されたので、ここの指定は無効です。");
    Label54 = warning(TabLine, "Label54", 4, 240, "●ページ動画で一時停止指定のため　");
    Label55 = warning(TabLine, "Label55", 4, 256, "このページの指定は無効です。");

    // The page video shows on the main window's display panel.
    services_.mediaPlayer().setDisplay(main_.Panel2);
}

// These hand out references into the engine, not copies: an assignment through them changes the
// engine's own state.
slides::LineCarry& TForm3::LineCarry() { return engine_.Carry; }
std::string& TForm3::OpenedVideoFile() { return engine_.OpenedVideoFile; }
bool& TForm3::VideoOpen() { return engine_.VideoOpen; }
media::DisplayRect& TForm3::VideoRect() { return engine_.VideoRect; }

void TForm3::ApplyPageLine() { engine_.ApplyPageLine(Edit7->Text()); }

void TForm3::DrawPageLines() { engine_.DrawPageLines(RichEdit1->lines()); }

int TForm3::DrawSlideTextEdge(int x, int y, const std::string& rotation, const std::string& text, int width,
                              ui::Color colour)
{
    return engine_.DrawSlideTextEdge(x, y, rotation, text, width, colour);
}

void TForm3::DrawVideoFrame() { engine_.DrawVideoFrame(); }

void TForm3::copyDisplayToThumbnail()
{
    ui::Bitmap& display = main_.Image2->Picture();
    // The window's area of the display, never more than the image holds.
    const ui::Rect from{0, 0, std::min(main_.Width(), display.Width()), std::min(main_.Height(), display.Height())};
    ui::Bitmap& thumbnail = Image1->Picture();
    // The whole thumbnail is the target whatever the source size, so the picture is scaled to fit.
    // With a window 800 wide over a display bitmap 640 wide, the source is cut to 640.
    thumbnail.Canvas().CopyRect({0, 0, thumbnail.Width(), thumbnail.Height()}, display.Canvas(), from);
}

void TForm3::RenderPage()
{
    // With CheckBox11 off the page line is not applied either, so the display stays as it was.
    // Button2Click does not ask this box.
    if (!CheckBox11->Checked())
        return;
    main_.LastPageRedraw = nullptr;
    // The page line goes first: it sets up the display that the lines are then drawn on, and the
    // thumbnail is taken last, from the result.
    ApplyPageLine();
    DrawPageLines();
    copyDisplayToThumbnail();
}

void TForm3::Button1Click()
{
    RenderPage();
    RichEdit3->SetFocus();
}

void TForm3::Button2Click()
{
    main_.LastPageRedraw = nullptr;
    // Applied before the colour is read, because a page line can change the display box's colour
    // and the erase has to use the new one.
    ApplyPageLine();
    ui::Bitmap& display = main_.Image2->Picture();
    ui::Canvas& c = display.Canvas();
    c.Pen.Color = main_.RichEdit2->color();
    c.Brush.Color = main_.RichEdit2->color();
    c.Brush.Style = ui::BrushStyle::Solid;
    c.FillRect({0, 0, display.Width(), display.Height()});
    copyDisplayToThumbnail();
    RichEdit3->SetFocus();
}

// Draws a page handed in by the caller rather than the one in the edit boxes. While it runs,
// heldPage lets the target show one box at most; further messages go to the explanation log.
void TForm3::DrawHeldPage(const std::string& pageLine, const std::vector<std::string>& records)
{
    // Copies: what the handler that called us holds may change while a box
    // is open.
    const std::string line = pageLine;
    const std::vector<std::string> lines = records;
    pageTarget_.heldPage = true;
    pageTarget_.boxShown = false;
    // Clears heldPage on each way out, including a rethrown error; otherwise pages drawn from this
    // window would stay limited to one box.
    struct Reset {
        PageTarget& t;
        ~Reset() { t.heldPage = false; }
    } reset{pageTarget_};
    main_.LastPageRedraw = nullptr;
    try {
        engine_.ApplyPageLine(line);
        engine_.DrawPageLines(lines);
    } catch (const text::ConvertError& e) {
        // The page's one box has shown already: the error is explained.
        if (!pageTarget_.boxShown)
            throw;
        AppendExplanationLog(main_, sj("受信処理エラー："), e.message());
    } catch (const ui::FileError& e) {
        // File errors follow the same rule as conversion errors; other exception types pass
        // straight through to the caller.
        if (!pageTarget_.boxShown)
            throw;
        AppendExplanationLog(main_, sj("受信処理エラー："), e.what());
    }
}

// ---------------------------------------------------------------------------
// The target.

void TForm3::PageTarget::showLinePicture(const ui::Bitmap& picture)
{
    w_.Image2->Picture() = picture;
    w_.Image2->Invalidate();
}

void TForm3::PageTarget::keepFontColour(ui::Color colour) { w_.ColorDialog1.Color = colour; }

bool TForm3::PageTarget::playShowsFrameOnly() const
{
    // On the editing tab this holds whatever CheckBox6 says; on the other tabs CheckBox6 decides.
    return w_.PageControl1->ActivePage() == w_.TabEdit || w_.CheckBox6->Checked();
}

bool TForm3::PageTarget::missingVideoNoticeOn() const
{
    return w_.PageControl1->ActivePage() == w_.TabEdit && w_.main_.CheckBox23->Checked();
}

void TForm3::PageTarget::markVideoOperation(slides::VideoMark mark)
{
    switch (mark) {
    case slides::VideoMark::None: w_.RadioButton52->setChecked(true); break;
    case slides::VideoMark::Play: w_.RadioButton42->setChecked(true); break;
    case slides::VideoMark::Stop: w_.RadioButton44->setChecked(true); break;
    case slides::VideoMark::Pause: w_.RadioButton43->setChecked(true); break;
    case slides::VideoMark::Prev: w_.RadioButton45->setChecked(true); break;
    }
}

// False only clears the pause button and selects no other, unlike markVideoOperation, which ticks
// one button for each mark.
void TForm3::PageTarget::markPausePage(bool pause) { w_.RadioButton43->setChecked(pause); }

void TForm3::PageTarget::showVideoName(const std::string& cp932Name) { w_.Edit32->setText(cp932Name); }

void TForm3::PageTarget::markVideoLoaded(bool loaded)
{
    (loaded ? w_.RadioButton51 : w_.RadioButton50)->setChecked(true);
}

// Decides and records in one step, so ask once per message. For a held page with three messages
// the first gets true and its box, the second and third get false and a log line.
bool TForm3::PageTarget::boxMayShow(const std::string& cp932)
{
    if (!heldPage)
        return true;
    if (boxShown) {
        AppendExplanationLog(w_.main_, sj("スライド受信："), cp932);
        return false;
    }
    // Set before the caller opens the box, so a message raised while that box is still open is
    // logged instead of stacking a second one.
    boxShown = true;
    return true;
}

void TForm3::PageTarget::showMessage(const std::string& cp932)
{
    if (boxMayShow(cp932))
        MainScreenTarget::showMessage(cp932);
}

// Shares the flag with showMessage: after a message box, a warning on the same held page goes to
// the log.
void TForm3::PageTarget::showWarningBox(const std::string& cp932)
{
    if (boxMayShow(cp932))
        MainScreenTarget::showWarningBox(cp932);
}

} // namespace mirelo::display
