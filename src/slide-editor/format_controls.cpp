// The format controls' dialog buttons, the line text box's keys, the
// title's Enter and the picture line's small preview. The flows are the
// suite's, shared with the slide pre-roll window; the editor gives its own
// dialog texts and answers their questions.
#include "slide-editor/slide_editor_window.h"

#include "slide-editor/preview_window.h"

#include "platform/ui/virtual_keys.h"

namespace mirelo::slide_editor {

// Wires the format controls' events to thin handlers that hand the work to dialogs_ and lineKeys_.
// Those shared flows reach back into this window through DialogSteps and LineKeySteps, whose small
// methods supply the editor's own controls, player and engine. Only the title's Enter is handled
// entirely here.
void TF_slide_editer::connectFormatControls()
{
    Button5->OnClick = [this] { Button5Click(); };
    Button21->OnClick = [this] { Button21Click(); };
    Button24->OnClick = [this] { Button24Click(); };
    Button23->OnClick = [this] { Button23Click(); };
    Button19->OnClick = [this] { Button19Click(); };
    Button22->OnClick = [this] { Button22Click(); };
    Button28->OnClick = [this] { Button28Click(); };
    Edit5->OnKeyDown = [this](int& key, ui::ShiftState shift) { Edit5KeyDown(key, shift); };
    Edit5->OnKeyUp = [this](int key) { Edit5KeyUp(key); };
    Edit8->OnKeyDown = [this](int& key, ui::ShiftState shift) { Edit8KeyDown(key, shift); };
}

// Shares ColorDialog1 with Button24Click, but the colour goes to a different edit and radio there.
void TF_slide_editer::Button5Click() { dialogs_.chooseColourInto(ColorDialog1, Edit6, RadioButton10); }

void TF_slide_editer::Button21Click() { dialogs_.chooseColourInto(ColorDialog2, Edit10, RadioButton23); }

void TF_slide_editer::Button24Click() { dialogs_.chooseColourInto(ColorDialog1, Edit18, RadioButton38); }

void TF_slide_editer::Button23Click() { dialogs_.chooseFont(FontDialog1); }

void TF_slide_editer::Button19Click() { dialogs_.choosePagePicture(); }

void TF_slide_editer::Button22Click() { dialogs_.chooseLinePicture(); }

void TF_slide_editer::Button28Click() { dialogs_.chooseVideo(); }

// The key is passed by reference, so lineKeys_ can change what the sender of the event sees.
void TF_slide_editer::Edit5KeyDown(int& key, ui::ShiftState shift) { lineKeys_.Edit5KeyDown(key, shift); }

void TF_slide_editer::Edit5KeyUp(int key) { lineKeys_.Edit5KeyUp(key); }

void TF_slide_editer::Edit8KeyDown(int& key, ui::ShiftState)
{
    if (key != ui::kVkReturn)
        return;
    // With the box checked, the title also replaces the whole text of the line box before the
    // focus moves there.
    if (CheckBox2->Checked())
        Edit5->setText(Edit8->Text());
    Edit5->SetFocus();
    // Clears the key for the sender, which then no longer sees Return.
    key = 0;
}

int TF_slide_editer::ShowPicturePreview()
{
    slides::forms::showPicturePreview(*Image2, RadioButton34->Checked(), Edit5->Text(), services_.programFolder);
    return 0;
}

std::filesystem::path TF_slide_editer::DialogSteps::programFolder() const { return w_.services_.programFolder; }

bool TF_slide_editer::DialogSteps::guideOn() const { return w_.CheckBox23->Checked(); }

void TF_slide_editer::DialogSteps::repaintNow() { w_.Repaint(); }

media::MediaPlayer& TF_slide_editer::DialogSteps::player() { return w_.services_.mediaPlayer(); }

// Keeps the name and the open state together in the engine, so both must be given on each call.
void TF_slide_editer::DialogSteps::rememberVideo(const std::string& name, bool open)
{
    w_.engine_.OpenedVideoFile = name;
    w_.engine_.VideoOpen = open;
}

void TF_slide_editer::DialogSteps::drawVideoFrame()
{
    w_.DrawVideoFrame();
    // Copied after the drawing, so that the monitor gets the new frame and not the one before.
    w_.copyPreviewToMonitor();
}

void TF_slide_editer::LineKeySteps::applyPageLine() { w_.engine_.ApplyPageLine(w_.Edit7->Text()); }

// This is the preview window's Image2, not the editor's own Image2 that ShowPicturePreview draws
// into.
ui::Image& TF_slide_editer::LineKeySteps::pageImage() { return *w_.preview_.Image2; }

// The erase colour is read from the background of RichEdit6 at each call, so a change there counts
// at once.
ui::Color TF_slide_editer::LineKeySteps::eraseColour() const { return w_.RichEdit6->color(); }

} // namespace mirelo::slide_editor
