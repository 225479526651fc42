#pragma once
// The windows beside the older generation's main window, as its concerns
// reach them, and the build the program was made as: the program makes them
// after the main window and hands this view of itself in, so that no
// concern of the main window reaches the program's lock, loop or services.

#include "older-generation/older_build.h"
#include "platform/app/sibling_windows.h"

namespace mirelo::older {

class ToolWindow;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm13;
class TForm14;
class TForm15;

class Siblings : public app::SiblingWindows<ToolWindow> {
public:
    virtual const OlderBuild& build() const = 0;

    virtual TForm6& liaisonWindow() const = 0;
    virtual TForm7& karaokeRemoteWindow() const = 0;
    virtual TForm8& checkPaletteWindow() const = 0;
    virtual TForm9& desktopCoverWindow() const = 0;
    virtual TForm10& manuscriptPreRollWindow() const = 0;
    virtual TForm11& templatePreRollWindow() const = 0;
    virtual TForm13& inputStatusWindow() const = 0;
    virtual TForm14& subInputWindow() const = 0;
    virtual TForm15& telopWindow() const = 0;
    virtual TForm2& eightPersonMonitorWindow() const = 0;
    virtual TForm3& scrollRemoteWindow() const = 0;
    virtual TForm4& practiceRemoteWindow() const = 0;
    virtual TForm5& functionKeyMemoWindow() const = 0;

protected:
    ~Siblings() = default;
};

} // namespace mirelo::older
