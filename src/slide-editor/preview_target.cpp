/*
 * Carries out what the page engine asks of its display, using the two windows. Canvas, background
 * and window place belong to the preview window, while the display colour, the video marks and the
 * notice switch live in the editor's controls. The object keeps only references, so both windows
 * and the services must outlive it. Switches are read at each call, so a changed check box counts
 * from the next question on.
 */
#include "slide-editor/preview_target.h"

#include "slide-editor/preview_window.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

namespace mirelo::slide_editor {

using text::sj;

ui::Bitmap& PreviewTarget::displayImage() { return preview_.Image2->Picture(); }

// The visible size, which follows the window through FormResize. The bitmap from displayImage
// keeps its own, usually larger, size.
ui::Rect PreviewTarget::shownArea() const { return {0, 0, preview_.Image2->Width(), preview_.Image2->Height()}; }

ui::Color PreviewTarget::displayColour() const { return editor_.RichEdit6->color(); }

void PreviewTarget::setDisplayColour(ui::Color colour) { editor_.RichEdit6->setColor(colour); }

const ui::Bitmap& PreviewTarget::backgroundPicture() const { return preview_.Image3->Picture(); }

void PreviewTarget::takeBackgroundPicture(const ui::Bitmap& picture) { preview_.Image3->Picture() = picture; }

// Covers the whole desktop with its origin, whereas screenWidth and screenHeight measure the
// primary screen alone.
settings::ScreenArea PreviewTarget::screenArea() const
{
    const app::ScreenGeometry d = services_.screens.desktop();
    return {d.left, d.top, d.width, d.height};
}

int PreviewTarget::screenWidth() const { return services_.screens.primary().width; }

int PreviewTarget::screenHeight() const { return services_.screens.primary().height; }

// Only the values the page gives are applied. A place with just a width keeps the window's left,
// top and height.
void PreviewTarget::placeWindow(const slides::WindowPlace& place)
{
    if (place.left)
        preview_.setLeft(*place.left);
    if (place.top)
        preview_.setTop(*place.top);
    if (place.width)
        preview_.setWidth(*place.width);
    if (place.height)
        preview_.setHeight(*place.height);
    // The window system reports the new size later; what the page draws
    // next already fills the window.
    preview_.FormResize();
}

media::MediaPlayer& PreviewTarget::player() { return services_.mediaPlayer(); }

bool PreviewTarget::playShowsFrameOnly() const { return editor_.CheckBox6->Checked(); }

bool PreviewTarget::missingVideoNoticeOn() const { return editor_.CheckBox23->Checked(); }

void PreviewTarget::markVideoOperation(slides::VideoMark mark)
{
    switch (mark) {
    case slides::VideoMark::None: editor_.RadioButton52->setChecked(true); break;
    case slides::VideoMark::Play: editor_.RadioButton42->setChecked(true); break;
    case slides::VideoMark::Stop: editor_.RadioButton44->setChecked(true); break;
    case slides::VideoMark::Pause: editor_.RadioButton43->setChecked(true); break;
    case slides::VideoMark::Prev: editor_.RadioButton45->setChecked(true); break;
    }
}

// Uses the same button as VideoMark::Pause. With false it only unchecks that button and selects no
// other in its place.
void PreviewTarget::markPausePage(bool pause) { editor_.RadioButton43->setChecked(pause); }

void PreviewTarget::showVideoName(const std::string& cp932Name) { editor_.Edit32->setText(cp932Name); }

void PreviewTarget::markVideoLoaded(bool loaded)
{
    (loaded ? editor_.RadioButton51 : editor_.RadioButton50)->setChecked(true);
}

std::optional<std::filesystem::path> PreviewTarget::pageFile(std::string_view cp932Name) const
{
    return sys::existingProgramFile(services_.programFolder, cp932Name);
}

// Only a picture over the size limit is explained, as a help line. The result goes back unchanged,
// so any other failure is left to the caller. Links are not followed.
ui::PictureLoad PreviewTarget::loadPicture(ui::Bitmap& into, const std::filesystem::path& file)
{
    const ui::PictureLoad load = ui::loadPictureFile(into, file.string(), sys::FollowLinks::No);
    if (load == ui::PictureLoad::TooLarge)
        editor_.addHelpLine(sj("画像ファイル：") + sj(file.filename().string()) +
                            sj("は64MBまたは8192×8192画素を超えるため読み込みませんでした。"));
    return load;
}

// CheckBox23 also answers missingVideoNoticeOn, so one box switches both kinds of notice.
bool PreviewTarget::commaMessagesOn() const { return editor_.CheckBox23->Checked(); }

void PreviewTarget::showMessage(const std::string& cp932) { services_.dialogs.showMessage(cp932); }

void PreviewTarget::showWarningBox(const std::string& cp932)
{
    services_.dialogs.messageBox(cp932, sj("Mirelo"), ui::MsgButtons::Ok, ui::MsgIcon::Warning);
}

} // namespace mirelo::slide_editor
