/*
 * Builds the preview window, gives it a canvas for the whole screen and drives the start of the
 * program. A timer made in the constructor counts ten steps, which show the editor, walk through
 * its tabs and finally start it. The editor has to be attached before the first tick: steps are
 * counted without it too, and a missed step is not repeated.
 */
#include "slide-editor/preview_window.h"

#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::slide_editor {

using text::sj;

Tvesk2e::Tvesk2e(ui::Application& app, app::Services& services)
    : Form(app, "vesk2e", sj("表示確認")), services_(services)
{
    Image2 = ui::place<ui::Image>(this, "Image2", 0, 0, 640, 480);
    Image3 = ui::place<ui::Image>(this, "Image3", 0, 0, 100, 100);
    Image3->setStretch(true);
    Image3->Hide();
    kakunin1 = ui::Control::create<ui::MenuItem>(this, "kakunin1", std::string("kakunin"), 'S',
                                                 ui::ShortcutScope::Application);
    kakunin1->OnClick = [this] { kakunin1Click(); };
    OnResize = [this] { FormResize(); };
    // The page video shows on the preview.
    services_.mediaPlayer().setDisplay(this);
    Timer1 = ui::Control::create<ui::Timer>(this, "Timer1", 200, true);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void Tvesk2e::FormCreate()
{
    setBounds(0, 0, 640, 480);
    const app::ScreenGeometry screen = services_.screens.primary();
    // The extra 20 pixels leave room beyond a window of full screen size: a 1920 by 1080 screen
    // gives a canvas of 1940 by 1100.
    Image2->setBounds(0, 0, screen.width + 20, screen.height + 20);
    ui::Bitmap& canvas = Image2->Picture();
    canvas.setSize(screen.width + 20, screen.height + 20);
    ui::Canvas& c = canvas.Canvas();
    c.Pen.Color = ui::clWhite;
    c.Brush.Color = ui::clWhite;
    c.Brush.Style = ui::BrushStyle::Solid;
    c.FillRect({0, 0, canvas.Width(), canvas.Height()});
    StartupStep = 0;
    StartupDone = false;
}

// Only the control follows the window. The bitmap keeps its size, so resizing does not discard the
// drawing.
void Tvesk2e::FormResize() { Image2->setBounds(0, 0, Width(), Height()); }

void Tvesk2e::kakunin1Click()
{
    if (!editor_)
        return;
    // With the preview active the editor comes forward; in any other case the preview does.
    ui::Form& front = Active() ? static_cast<ui::Form&>(*editor_) : static_cast<ui::Form&>(*this);
    front.Show();
    front.BringToFront();
}

void Tvesk2e::Timer1Timer()
{
    ++StartupStep;
    if (!editor_)
        return;
    TF_slide_editer& e = *editor_;
    switch (StartupStep) {
    case 1:
        e.Show();
        e.BringToFront();
        break;
    case 2: e.PageControl1->setActivePage(e.TabSheet7); break;
    case 3: e.PageControl1->setActivePage(e.TabSheet3); break;
    case 4: e.PageControl1->setActivePage(e.TabSheet2); break;
    case 5: e.PageControl3->setActivePage(e.TabSheet12); break;
    case 6: e.PageControl3->setActivePage(e.TabSheet11); break;
    case 7: e.PageControl3->setActivePage(e.TabSheet10); break;
    case 8: e.PageControl3->setActivePage(e.TabSheet5); break;
    case 9:
        e.PageControl1->setActivePage(e.TabSheet1);
        e.PageControl3->setActivePage(e.TabSheet11);
        break;
    case 10: {
        // An interval of 0 stops the timer, as this is the last step.
        Timer1->setInterval(0);
        // The folder's own files are found there, and the dialogs open on it.
        std::string folder = sj(services_.programFolder.string());
        // Trailing slashes are cut and one is put back: "/a/b//" becomes "/a/b/". The length check
        // keeps the root "/" from becoming empty, and it is not doubled below.
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        e.OpenDialog1.InitialDir = services_.programFolder;
        e.SaveDialog1.InitialDir = services_.programFolder;
        ProgramFolder = folder.ends_with('/') ? folder : folder + "/";
        setBorderNone(true);
        Show();
        e.startEditor();
        // Set only after startEditor has returned, so it is still false while the editor starts.
        StartupDone = true;
        break;
    }
    default: break;
    }
}

} // namespace mirelo::slide_editor
