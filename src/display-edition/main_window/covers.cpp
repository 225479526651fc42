// The desktop behind the caption screen covered with one colour or a
// picture (the desktop cover) or with a web page or a local HTML file (the
// web cover), over the primary screen or the second monitor to its right.
// Only one cover is on at a time: switching one on switches the others off
// through their own handlers.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/desktop_cover_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/function_key_memo_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/liaison_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "display-edition/tool_windows/web_cover_window.h"
#include "platform/sys/program_files.h"
#include "platform/ui/desktop_cover.h"
#include "platform/text/cp932.h"

#include <QWidget>

#include <filesystem>

namespace mirelo::display {

using text::sj;

namespace {

const char* const kSecondMonitorCoverNote =
    "＜「２ｎｄモニタをカバー」を使う場合の注意＞\n\n「２ｎｄモニタをカバー」を使う場合は、「２ｎｄモニタ」は、メインウィンドの右側に置き\n"
    "上端をメインウィンドとあわせてください。\n\n「画でカバー」「htmlでカバー」を使う場合、画のサイズはメインウィンドに合わせて表示します。\n\n"
    "「単一色でカバー」「画でカバー」した部分をクリックすると「２ｎｄモニタウィンド」が隠れます。\nこれは、隠す時のためにそのようにしました。\n"
    "(「htmlでカバー」は、隠れません。)\n表示するには「２ｎｄモニタＷ表示」ボタンを押してください。";

} // namespace

void createCoverControls(Tvesk2e& w)
{
    w.CheckBox30->OnClick = [&w]() { w.CheckBox30Click(); };
    w.Button7->OnClick = [&w]() { w.Button7Click(); };
    w.CheckBox31->OnClick = [&w]() { w.CheckBox31Click(); };
    w.Button78->OnClick = [&w]() { w.Button78Click(); };
    w.CheckBox20->OnClick = [&w]() { w.CheckBox20Click(); };
    w.Edit16->OnChange = [&w]() { w.Edit16Change(); };
    w.Button27->OnClick = [&w]() { w.Button27Click(); };
    w.CheckBox49->OnClick = [&w]() { w.CheckBox49Click(); };
}

namespace {

// A cover over the primary screen or, with "２ｎｄモニタをカバー", the
// monitor to its right: borderless, screen-sized, its content too.
// whenPlaced runs between moving this window aside and sizing the cover.
void placeCover(Tvesk2e& w, ui::Form& cover, ui::Control& content, const std::function<void()>& whenPlaced = {})
{
    const app::ScreenGeometry screen = w.services().screens.primary();
    int left = 0;
    if (w.CheckBox49->Checked()) {
        // Out of the way while the cover comes up; the cover's show
        // handler puts this window back.
        w.CoverReturn.stepAsideForCover(screen.width + 10);
        left = screen.width;
    }
    if (whenPlaced)
        whenPlaced();
    ui::placeDesktopCover(cover, content, ui::Rect{left, 0, left + screen.width, screen.height});
}

} // namespace

void Tvesk2e::RaiseMainAndToolWindows()
{
    Show();
    if (!program_.toolWindowsCreated())
        return;
    // Hidden ones stay hidden; the telop, slide, remote-settings and
    // second-monitor windows are left where they are.
    for (ui::Form* w : std::initializer_list<ui::Form*>{
             &program_.eightPersonMonitorWindow(), &program_.functionKeyMemoWindow(), &program_.liaisonWindow(),
             &program_.karaokeRemoteWindow()})
        if (w->Visible())
            w->Show();
}

void Tvesk2e::CheckBox30Click()
{
    if (!program_.toolWindowsCreated())
        return;
    TForm9& cover = program_.desktopCoverWindow();
    if (!CheckBox30->Checked()) {
        cover.Hide();
        return;
    }
    CheckBox31->setChecked(false);
    CheckBox20->setChecked(false);
    placeCover(*this, cover, *cover.Image1);
    ui::paintCoverColour(*cover.Image1, ColorDialog6.Color);
    cover.Show();
    Show();
    // Shown again, the second monitor's window stays above the cover.
    if (CheckBox38->Checked())
        program_.secondMonitorWindow().Show();
}

void Tvesk2e::Button7Click()
{
    CheckBox30->setChecked(false);
    if (!ColorDialog6.Execute(services_.dialogs) || !program_.toolWindowsCreated())
        return;
    ui::Canvas& canvas = program_.desktopCoverWindow().Image1->Picture().Canvas();
    canvas.Pen.Color = ColorDialog6.Color;
    canvas.Brush.Color = ColorDialog6.Color;
}

void Tvesk2e::CheckBox31Click()
{
    if (!program_.toolWindowsCreated())
        return;
    TForm9& cover = program_.desktopCoverWindow();
    if (!CheckBox31->Checked()) {
        cover.Hide();
        return;
    }
    CheckBox30->setChecked(false);
    CheckBox20->setChecked(false);
    placeCover(*this, cover, *cover.Image1);
    ui::Bitmap& picture = cover.Image1->Picture();
    picture.setSize(cover.Image1->Width(), cover.Image1->Height());
    // An empty preview draws nothing: the cover keeps what it showed.
    picture.Canvas().StretchDraw(ui::Rect{0, 0, cover.Image1->Width(), cover.Image1->Height()}, Image7->Picture());
    cover.Image1->Invalidate();
    cover.Show();
    Show();
}

void Tvesk2e::Button78Click()
{
    CheckBox31->setChecked(false);
    if (!choosePictureFile(*this))
        return;
    // The name shows even when the picture does not load.
    const Bytes name = ui::chosenFileName(OpenDialog1.Path);
    Label6->setCaption(name);
    if (!program_.toolWindowsCreated())
        return;
    if (ui::pictureKindOf(name) == ui::PictureKind::None)
        return;
    switch (program_.desktopCoverWindow().loadCoverPicture(OpenDialog1.Path, name, sys::FollowLinks::Yes)) {
    case ui::PictureLoad::Loaded: break;
    case ui::PictureLoad::NotAPicture: throw ui::FileError(name + sj(" は画像として読み込めません。"));
    case ui::PictureLoad::TooLarge: throw ui::pictureTooLargeError(name);
    }
}

void Tvesk2e::CheckBox20Click()
{
    if (!program_.toolWindowsCreated())
        return;
    TForm4& cover = program_.webCoverWindow();
    if (!CheckBox20->Checked()) {
        cover.Hide();
        return;
    }
    warn(sj("「表示２」ページの\n「パワーポイントの前面に表示」のチェック\nを入れました。"));
    CheckBox19->setChecked(true);
    CheckBox30->setChecked(false);
    CheckBox31->setChecked(false);
    placeCover(*this, cover, *cover.WebBrowser1, [&cover]() { cover.Show(); });
    RaiseMainAndToolWindows();
    // A web address, or a bare file name of the program folder; anything
    // else (another scheme, a path, a missing file) loads nothing, and the
    // cover shows what it showed before.
    const Bytes address = Edit16->Text();
    if (address.compare(0, 7, "http://") == 0) {
        cover.WebBrowser1->Navigate(text::toUtf8(address));
        return;
    }
    const std::filesystem::path& own = Startup.programFolder();
    const std::filesystem::path folder = own.empty() ? services_.programFolder : own;
    if (const std::optional<std::filesystem::path> file = sys::existingProgramFile(folder, address))
        cover.WebBrowser1->Navigate(file->string());
}

void Tvesk2e::Edit16Change() { CheckBox20->setChecked(false); }

void Tvesk2e::Button27Click()
{
    OpenDialog1.prepare("html", "背景.html", "htmlとhtmファイル|*.htm*|全てのファイル(*.*)|*.*", {});
    CheckBox20->setChecked(false);
    if (OpenDialog1.Execute(services_.dialogs))
        Edit16->setText(ui::chosenFileName(OpenDialog1.Path));
}

void Tvesk2e::CheckBox49Click()
{
    if (!CheckBox49->Checked())
        return;
    CheckBox30->setChecked(false);
    CheckBox31->setChecked(false);
    CheckBox20->setChecked(false);
    warn(sj(kSecondMonitorCoverNote));
}

} // namespace mirelo::display
