#include "display-edition/tool_windows/desktop_cover_window.h"

#include "platform/ui/canvas.h"

namespace mirelo::display {

TForm9::TForm9(ui::Application& app, Services& s, Tvesk2e& main) : ToolWindow(app, s, main, "Form9", "Form9")
{
    Image7 = ui::Control::create<ui::Image>(this, "Image7");
}

void TForm9::loadCoverPicture(const std::filesystem::path& file, const std::string& name)
{
    if (ui::pictureKindOf(name) == ui::PictureKind::None)
        return;
    // Decoded aside first, so that a broken file keeps the old picture.
    ui::Bitmap picture;
    if (!ui::loadPictureFile(picture, file.string()))
        return;
    Image7->Picture() = picture;
    Image7->Invalidate();
}

} // namespace mirelo::display
