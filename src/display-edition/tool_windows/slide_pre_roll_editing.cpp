// The slide pre-roll window's editing controls: the up-downs beside the
// value boxes and the increment boxes, the colour, background and video
// choices, and the picture preview. The edited flag, the commit and what
// each control does on its way are the suite's editing binding; the window
// answers its questions and keeps the dialogs.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;
using ui::place;

namespace {

constexpr int kSpinnerWidth = 16;

// An up-down at the right edge of its box, the box narrowed to make room.
ui::UpDown* spinnerBeside(ui::Edit* box, const char* name)
{
    box->setWidth(box->Width() - kSpinnerWidth);
    return place<ui::UpDown>(box->Parent(), name, box->Left() + box->Width(), box->Top(), kSpinnerWidth,
                             box->Height(), 0, 100, 0);
}

// An increment box with its label and up-down, boxWidth wide with it.
ui::Edit* incrementBox(ui::Control* parent, const char* name, int left, int top, ui::UpDown*& spinner,
                       const char* spinnerName, const char* caption = "増分", int labelWidth = 26, int boxWidth = 42)
{
    place<ui::Label>(parent, (std::string(name) + "Label").c_str(), left, top + 4, labelWidth, 14, sj(caption));
    ui::Edit* box = place<ui::Edit>(parent, name, left + labelWidth, top, boxWidth, 22, std::string("10"));
    spinner = spinnerBeside(box, spinnerName);
    return box;
}

constexpr const char* kVideoExtension = "avi";
constexpr const char* kVideoFileName = "動画.avi";
constexpr const char* kVideoFilter =
    "avi動画(avi.*)|*.avi|wmv動画(wmv.*)|*.wmv|mpg動画(mpg.*)|*.mpg|全てのファイル(*.*)|*.*";
constexpr const char* kNotAVideo = "動画ではないファイルが\n指定されました。";
constexpr const char* kPictureExtension = "bmp";
constexpr const char* kPictureFileName = "背景.jpg";
constexpr const char* kPictureFilter = "JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*";

} // namespace

void TForm3::createEditingControls()
{
    UpDown1 = spinnerBeside(Edit1, "UpDown1");
    UpDown2 = spinnerBeside(Edit2, "UpDown2");
    UpDown3 = spinnerBeside(Edit3, "UpDown3");
    UpDown4 = spinnerBeside(Edit4, "UpDown4");
    UpDown5 = spinnerBeside(Edit11, "UpDown5");
    UpDown6 = spinnerBeside(Edit12, "UpDown6");
    UpDown7 = spinnerBeside(Edit13, "UpDown7");
    UpDown8 = spinnerBeside(Edit14, "UpDown8");
    UpDown9 = spinnerBeside(Edit15, "UpDown9");
    UpDown10 = spinnerBeside(Edit16, "UpDown10");
    UpDown13 = spinnerBeside(Edit20, "UpDown13");
    UpDown14 = spinnerBeside(Edit21, "UpDown14");
    UpDown19 = spinnerBeside(Edit33, "UpDown19");
    UpDown20 = spinnerBeside(Edit34, "UpDown20");
    UpDown21 = spinnerBeside(Edit35, "UpDown21");
    UpDown22 = spinnerBeside(Edit36, "UpDown22");

    Edit26 = incrementBox(Edit2->Parent(), "Edit26", 80, 76, UpDown11, "UpDown11");
    Edit27 = incrementBox(Edit3->Parent(), "Edit27", 80, 76, UpDown12, "UpDown12");
    // The picture size's beside the preview, the line header's right end.
    Edit28 = incrementBox(TabLine, "Edit28", 560, 4, UpDown15, "UpDown15", "増分", 26, 42);
    Edit29 = incrementBox(TabPage, "Edit29", 310, 170, UpDown16, "UpDown16", "UpDown増分", 80, 42);
    // The rotation's box makes room for its increment.
    Edit16->setWidth(40);
    UpDown10->setLeft(Edit16->Left() + Edit16->Width() - 16);
    Edit16->setWidth(Edit16->Width() - 16);
    Edit30 = incrementBox(Edit16->Parent(), "Edit30", 132, 36, UpDown17, "UpDown17", "増分", 24, 34);
    Edit37 = incrementBox(TabVideo, "Edit37", 310, 146, UpDown23, "UpDown23");

    Button5 = place<ui::Button>(Edit6->Parent(), "Button5", 50, 57, 42, 22, sj("色指定"));
    Button21 = place<ui::Button>(Edit10->Parent(), "Button21", 94, 36, 70, 22, sj("色指定"));
    Button19 = place<ui::Button>(Edit9->Parent(), "Button19", 214, 57, 70, 22, sj("画指定"));
    Button28 = place<ui::Button>(Edit32->Parent(), "Button28", 214, 37, 80, 22, sj("動画指定"));
    Button5->OnClick = [this] { Button5Click(); };
    Button21->OnClick = [this] { Button21Click(); };
    Button19->OnClick = [this] { Button19Click(); };
    Button28->OnClick = [this] { Button28Click(); };

    // Japanese is typed in the title and the text; every other box takes
    // digits (the binding turns their input method off).
    Edit8->setInputMethodOn(true);
    Edit5->setInputMethodOn(true);
}

bool TForm3::EditSteps::editingTabOnTop() const { return w_.PageControl1->ActivePage() == w_.TabEdit; }

void TForm3::EditSteps::storePage() { w_.StorePage(); }

void TForm3::EditSteps::renderPage() { w_.RenderPage(); }

void TForm3::EditSteps::showPicturePreview() { w_.ShowPicturePreview(); }

void TForm3::EditSteps::showPauseWarnings(bool shown)
{
    for (ui::Label* l : {w_.Label53, w_.Label54, w_.Label55})
        l->setVisible(shown);
}

void TForm3::EditSteps::showMessage(const std::string& cp932) { w_.services_.dialogs.showMessage(cp932); }

void TForm3::chooseColourInto(ui::ColorDialog& dialog, ui::Edit* box, ui::RadioButton* radio)
{
    if (!dialog.Execute(services_.dialogs))
        return;
    box->setText(text::intToStr(dialog.Color));
    radio->setChecked(true);
    PageEdited = true;
    CommitAndRenderPage();
}

bool TForm3::refusedForComma(const std::string& name)
{
    // The line would keep the name with its comma made full-width, a file
    // that is not there.
    if (name.find(slides::kFieldSeparator) == std::string::npos)
        return false;
    services_.dialogs.showMessage(sj("ファイル名に半角のカンマ「,」は使えません。\n指定しませんでした。"));
    return true;
}

void TForm3::Button5Click() { chooseColourInto(ColorDialog1, Edit6, RadioButton10); }

void TForm3::Button21Click() { chooseColourInto(ColorDialog2, Edit10, RadioButton23); }

void TForm3::Button19Click()
{
    ui::OpenDialog& d = main_.OpenDialog1;
    d.prepare(kPictureExtension, kPictureFileName, kPictureFilter, main_.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    const std::string name = ui::chosenFileName(d.Path);
    if (refusedForComma(name))
        return;
    Edit9->setText(name);
    RadioButton20->setChecked(true);
    PageEdited = true;
    CommitAndRenderPage();
}

void TForm3::Button28Click()
{
    ui::OpenDialog& d = main_.OpenDialog1;
    d.prepare(kVideoExtension, kVideoFileName, kVideoFilter, main_.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    const std::filesystem::path file = d.Path;
    const std::string name = ui::chosenFileName(file);
    if (refusedForComma(name))
        return;
    Edit32->setText(name);
    if (widget())
        widget()->repaint();
    RadioButton51->setChecked(true);
    media::MediaPlayer& player = services_.mediaPlayer();
    player.close();
    if (player.open(file)) {
        RadioButton51->setChecked(true);
        // The engine knows a page's video by the name the page gives.
        OpenedVideoFile() = name;
        VideoOpen() = true;
        RadioButton42->setChecked(true);
        DrawVideoFrame();
    } else {
        services_.dialogs.messageBox(sj(kNotAVideo), sj("Mirelo"), ui::MsgButtons::Ok, ui::MsgIcon::Warning);
        Edit32->setText({});
        RadioButton52->setChecked(true);
        RadioButton51->setChecked(true);
        OpenedVideoFile().clear();
        VideoOpen() = false;
    }
    // Not marked: the choice goes into the page with the next commit.
}

void TForm3::ShowPicturePreview()
{
    ui::Bitmap& preview = Image2->Picture();
    if (!RadioButton34->Checked()) {
        ui::Canvas& c = preview.Canvas();
        c.Pen.Color = ui::clBtnFace;
        c.Brush.Color = ui::clBtnFace;
        c.Brush.Style = ui::BrushStyle::Solid;
        c.FillRect({0, 0, preview.Width(), preview.Height()});
        return;
    }
    const std::string name = Edit5->Text();
    const std::optional<std::filesystem::path> file = sys::existingProgramFile(main_.programFolder(), name);
    if (!file)
        return;
    const std::size_t dot = name.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    if (ext != "bmp" && ext != "BMP" && ext != "jpg" && ext != "JPG")
        return;
    // A file that cannot be read leaves the preview as it was; the page's
    // drawing reports it.
    ui::Bitmap loaded;
    try {
        if (loadPicture(main_, loaded, *file, sys::FollowLinks::No) != ui::PictureLoad::Loaded)
            return;
    } catch (const ui::FileError&) {
        return;
    }
    preview = loaded;
    Image2->Invalidate();
}

} // namespace mirelo::display
