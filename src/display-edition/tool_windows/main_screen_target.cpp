/*
 * Serves pages with the main window's own controls: drawing goes straight into Image2's bitmap,
 * the display colour is RichEdit2's, and screen sizes, player and boxes come from the services.
 * The object keeps only its two references, so a call reads the window as it is at that moment.
 * File lookups start from pageFolder, which a derived class can override to move them.
 */
#include "display-edition/tool_windows/main_screen_target.h"

#include "display-edition/main_window/main_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

ui::Bitmap& MainScreenTarget::displayImage() { return main_.Image2->Picture(); }

ui::Rect MainScreenTarget::shownArea() const { return {0, 0, main_.Image2->Width(), main_.Image2->Height()}; }

ui::Color MainScreenTarget::displayColour() const { return main_.RichEdit2->color(); }

void MainScreenTarget::setDisplayColour(ui::Color colour) { main_.RichEdit2->setColor(colour); }

const ui::Bitmap& MainScreenTarget::backgroundPicture() const { return main_.Image3->Picture(); }

void MainScreenTarget::takeBackgroundPicture(const ui::Bitmap& picture)
{
    // backgroundPicture hands back Image3, so both holders are assigned together; otherwise Image5
    // would go on holding an older picture than the one pages are given.
    main_.Image3->Picture() = picture;
    main_.Image5->Picture() = picture;
    main_.Image5->Invalidate();
}

void MainScreenTarget::nameBackgroundPicture(const std::string& cp932Name) { main_.Label152->setCaption(cp932Name); }

settings::ScreenArea MainScreenTarget::screenArea() const
{
    const app::ScreenGeometry d = services_.screens.desktop();
    return {d.left, d.top, d.width, d.height};
}

int MainScreenTarget::screenWidth() const { return services_.screens.primary().width; }

int MainScreenTarget::screenHeight() const { return services_.screens.primary().height; }

void MainScreenTarget::placeWindow(const slides::WindowPlace& place)
{
    // A part without a value leaves the window as it is: a place holding only a width changes
    // neither position nor height.
    if (place.left)
        main_.setLeft(*place.left);
    if (place.top)
        main_.setTop(*place.top);
    if (place.width)
        main_.setWidth(*place.width);
    if (place.height)
        main_.setHeight(*place.height);
    // The window system reports the new size later; what the page draws
    // next already fills the window.
    main_.ImagesFollowWindow();
}

media::MediaPlayer& MainScreenTarget::player() { return services_.mediaPlayer(); }

std::filesystem::path MainScreenTarget::pageFolder() const { return main_.Startup.programFolder(); }

std::optional<std::filesystem::path> MainScreenTarget::pageFile(std::string_view cp932Name) const
{
    return sys::existingProgramFile(pageFolder(), cp932Name);
}

ui::PictureLoad MainScreenTarget::loadPicture(ui::Bitmap& into, const std::filesystem::path& file)
{
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    return display::loadPicture(main_, into, file, sys::FollowLinks::No);
}

bool MainScreenTarget::commaMessagesOn() const { return main_.CheckBox23->Checked(); }

void MainScreenTarget::showMessage(const std::string& cp932) { services_.dialogs.showMessage(cp932); }

void MainScreenTarget::showWarningBox(const std::string& cp932)
{
    services_.dialogs.messageBox(cp932, sj("Mirelo"), ui::MsgButtons::Ok, ui::MsgIcon::Warning);
}

} // namespace mirelo::display
