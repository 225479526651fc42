// The slide pre-roll window's editing controls: the up-downs beside the
// value boxes and the increment boxes, the colour, background and video
// choices, and the picture preview. The edited flag, the commit and what
// each control does on its way are the suite's editing binding, the
// choices and the preview the suite's dialog flows; the window answers
// their questions and gives its own dialog texts.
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

slides::forms::SlideDialogTexts TForm3::slideWindowDialogTexts()
{
    return {{"bmp", "背景.jpg", "JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*"},
            {"avi", "動画.avi", "avi動画(avi.*)|*.avi|wmv動画(wmv.*)|*.wmv|mpg動画(mpg.*)|*.mpg|全てのファイル(*.*)|*.*"}};
}

std::filesystem::path TForm3::DialogSteps::programFolder() const { return w_.main_.Startup.programFolder(); }

bool TForm3::DialogSteps::guideOn() const { return w_.main_.CheckBox23->Checked(); }

void TForm3::DialogSteps::repaintNow() { w_.Repaint(); }

media::MediaPlayer& TForm3::DialogSteps::player() { return w_.services_.mediaPlayer(); }

void TForm3::DialogSteps::rememberVideo(const std::string& name, bool open)
{
    w_.OpenedVideoFile() = name;
    w_.VideoOpen() = open;
}

void TForm3::DialogSteps::drawVideoFrame() { w_.DrawVideoFrame(); }

void TForm3::Button5Click() { dialogs_.chooseColourInto(ColorDialog1, Edit6, RadioButton10); }

void TForm3::Button21Click() { dialogs_.chooseColourInto(ColorDialog2, Edit10, RadioButton23); }

void TForm3::Button19Click() { dialogs_.choosePagePicture(); }

void TForm3::Button28Click() { dialogs_.chooseVideo(); }

void TForm3::ShowPicturePreview()
{
    slides::forms::showPicturePreview(*Image2, RadioButton34->Checked(), Edit5->Text(), main_.Startup.programFolder(),
                                      [this](ui::Bitmap& into, const std::filesystem::path& file) {
                                          return loadPicture(main_, into, file, sys::FollowLinks::No);
                                      });
}

} // namespace mirelo::display
