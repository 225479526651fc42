#pragma once
// DesktopCoverWindow.

#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/image.h"

#include <filesystem>

namespace mirelo::display {

class TForm9 final : public ToolWindow { // DesktopCoverWindow
public:
    TForm9(ui::Application& app, Services& s, Tvesk2e& main);
    // The cover picture.
    ui::Image* Image7 = nullptr;
    // A bitmap or a JPEG into the cover picture, by the extension of name;
    // any other extension loads nothing. A file that does not decode is
    // reported and leaves the picture as it was.
    void loadCoverPicture(const std::filesystem::path& file, const std::string& name);
};

} // namespace mirelo::display
