#pragma once
// What one display build is: the one value that lists every difference
// between the programs made on the display library, so that the program
// and its windows ask it rather than test which program they are.

#include "platform/app/program_shell.h"
#include "suite/lan/port_plan.h"
#include "suite/settings/key_table.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace mirelo::ui {
class Form;
}

namespace mirelo::display {

class Tvesk2e;

// The windows a build makes of its own, with the main-window group that
// opens them; the program keeps them until its windows close. A window of
// its own that the settings keys name is found here.
class BuildWindows {
public:
    virtual ~BuildWindows() = default;
    // The form of a window the key table names, and the members of it that
    // are no controls; none for a name that is not the build's.
    virtual ui::Form* settingsForm(std::string_view /*window*/) const { return nullptr; }
    virtual std::optional<int> member(const settings::KeySpec& /*k*/) const { return std::nullopt; }
    virtual bool setMember(const settings::KeySpec& /*k*/, int /*v*/) { return false; }
};

// Handed to a build's hook once the shared windows stand: it makes the
// build's windows, each a tool window of the main window, after the
// others and in the order asked.
class BuildWindowMaker {
public:
    BuildWindowMaker(app::ProgramShell& shell, Tvesk2e& main) : shell_(shell), main_(main) {}
    Tvesk2e& main() const { return main_; }
    // A tool window made with the application, the services, the main
    // window and any further arguments of its own.
    template <class W, class... Args>
    W& make(W*& slot, Args&&... args)
    {
        return shell_.make(slot, shell_.app(), shell_.services(), main_, std::forward<Args>(args)...);
    }

private:
    app::ProgramShell& shell_;
    Tvesk2e& main_;
};

// How caption texts are folded at a column count: by the caption screen's
// own fold, or by the input edition's (split at CR LF, the line-break rule
// inside the fold).
enum class FoldRoad { ScreenFold, InputFold };

// Which rows of the remote commands the build runs beyond the shared and
// the display's: the later build's 602, 623 and 626.
enum class RemoteCommandVariant { Display, LaterBuild };

// The keys of the slide window's index list that show and send the
// selected page: F1 alone, or F1, Enter, BackSpace, Delete, Shift, Ctrl,
// Home, PageUp, PageDown and End.
enum class SlideShowKeys { F1, TenKeys };

struct DisplayBuild {
    const char* program = "";
    const lan::PortPlan* portPlan = &lan::kDisplayPortPlan;
    settings::KeyVariant keys = settings::KeyVariant::Standard;
    int highestAppliedKey = 0;
    bool resultSheet = false;
    bool correctionWindow = false;
    FoldRoad fold = FoldRoad::ScreenFold;
    // The handwriting pad's pen colours: 7, or 8 with "緑".
    int penColours = 7;
    RemoteCommandVariant commands = RemoteCommandVariant::Display;
    // The remote-settings window's "ファイル名送信＆表示": the cover picture's
    // name sent with the command that shows it at once.
    bool coverSendShows = false;
    SlideShowKeys slideShowKeys = SlideShowKeys::F1;
    // A mouse button released over a radio button of the slide window or
    // of the pad hands the focus back to editing.
    bool slideFocusReturn = false;
    bool padFocusReturn = false;
    // "消去" of the slide window starts the emptied pre-roll with a page
    // that erases with white, whatever the stored new-page default.
    bool slideClearsToWhitePage = false;
    // The build's own windows and the main-window group that opens them.
    std::function<std::unique_ptr<BuildWindows>(BuildWindowMaker&)> makeOwnWindows;
};

} // namespace mirelo::display
