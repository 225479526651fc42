#pragma once
// The window that holds the decrypted text (role DecryptedTextWindow):
// its box breaks the lines at the display's width, and the main window
// paints them from it. The box is never shown: no text, selection,
// clipboard, drag, context menu or accessible text can come from it. The
// window itself shows, empty, while the box breaks its rows anew.

#include "platform/ui/controls.h"

namespace mirelo::logviewer {

using Bytes = std::string;

class TForm2 final : public ui::Form {
public:
    explicit TForm2(ui::Application& app);
    // The largest text the box holds, as every box of this program.
    static constexpr int kBoxLimit = 2097152;

    ui::RichEdit* RichEdit3 = nullptr;
    void FormCreate();
};

} // namespace mirelo::logviewer
