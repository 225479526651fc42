#include "display-edition/tool_windows/desktop_cover_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/canvas/canvas.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

TForm9::TForm9(ui::Application& app, Services& s, Tvesk2e& main) : ToolWindow(app, s, main, "Form9", "Form9")
{
    Image1 = place<ui::Image>(this, "Image1", 0, 0, 640, 480);
    Image1->setStretch(true);
    OnShow = [this]() { FormShow(); };
    Image1->OnClick = [this]() { Image1Click(); };
}

ui::PictureLoad TForm9::loadCoverPicture(const std::filesystem::path& file, const std::string& name,
                                         sys::FollowLinks links)
{
    if (ui::pictureKindOf(name) == ui::PictureKind::None)
        return ui::PictureLoad::NotAPicture;
    // Decoded aside first, so that a broken file keeps the old picture.
    ui::Bitmap picture;
    const ui::PictureLoad loaded = loadPicture(main_, picture, file, links);
    if (loaded != ui::PictureLoad::Loaded)
        return loaded;
    main_.Image7->Picture() = picture;
    main_.Image7->Invalidate();
    return loaded;
}

void TForm9::FormShow()
{
    // The main window stepped aside while the cover came up on the second
    // monitor; it goes back where it was.
    if (main_.CheckBox49->Checked()) {
        main_.CoverReturn.returnFromCover();
    }
}

// The cover has come to the front with the click: the main window and the
// open tool windows go above it again. The second-monitor window and the
// telop stay behind it until they are shown again, unless they are on top.
void TForm9::Image1Click() { main_.RaiseMainAndToolWindows(); }

} // namespace mirelo::display
