#pragma once
// DesktopCoverWindow: a borderless window over the whole desktop that
// shows one colour or a picture behind the caption windows.

#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/image.h"

#include <filesystem>

namespace mirelo::display {

class TForm9 final : public ToolWindow { // DesktopCoverWindow
public:
    TForm9(ui::Application& app, Services& s, Tvesk2e& main);
    // The cover: its picture stretched to the image's own size.
    ui::Image* Image1 = nullptr;
    // A bitmap or a JPEG into the main window's cover picture (Image7), by
    // the extension of name; any other extension loads nothing. False for
    // a file that does not decode, which leaves the picture as it was.
    ui::PictureLoad loadCoverPicture(const std::filesystem::path& file, const std::string& name,
                                     sys::FollowLinks links);
    void FormShow();
    void Image1Click();
};

} // namespace mirelo::display
