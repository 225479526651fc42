#pragma once
// The windows beside the main window, as its concerns reach them: the
// program makes them after the main window and hands this view of itself
// in, so that no concern of the main window reaches the program's lock,
// loop or services.

#include "platform/app/sibling_windows.h"

namespace mirelo::display {

class ToolWindow;
class BuildWindows;
struct DisplayBuild;
class TForm6;
class TForm7;
class TForm9;
class TForm15;
class TForm2;
class TForm5;
class TForm3;
class TForm14;
class TForm4;
class TFsub_disp;
class TF_rubi;
class TFpad_input;

class Siblings : public app::SiblingWindows<ToolWindow> {
public:
    // What this build is, and its own windows (null until made).
    virtual const DisplayBuild& build() const = 0;
    virtual BuildWindows* buildWindows() const = 0;
    virtual TForm6& liaisonWindow() const = 0;
    virtual TForm7& karaokeRemoteWindow() const = 0;
    // The karaoke remote while its recorder ("記録する") is on, else none.
    virtual TForm7* runningKaraokeRecorder() const = 0;
    virtual TForm9& desktopCoverWindow() const = 0;
    virtual TForm15& telopWindow() const = 0;
    virtual TForm2& eightPersonMonitorWindow() const = 0;
    virtual TForm5& functionKeyMemoWindow() const = 0;
    virtual TForm3& slidePreRollWindow() const = 0;
    virtual TForm14& remoteSettingsWindow() const = 0;
    // Null until the window is made (the main window's captions are shown
    // before that).
    virtual TForm14* remoteSettingsWindowIfMade() const = 0;
    virtual TForm4& webCoverWindow() const = 0;
    virtual TFsub_disp& secondMonitorWindow() const = 0;
    // Null until the window is made (the main window draws before that).
    virtual TFsub_disp* secondMonitorWindowIfMade() const = 0;
    virtual TF_rubi& rubySenderWindow() const = 0;
    virtual TFpad_input& handwritingPadWindow() const = 0;

protected:
    ~Siblings() = default;
};

} // namespace mirelo::display
