#pragma once
// The windows beside the input edition's main window, as its concerns reach
// them: the program makes them after the main window and hands this view of
// itself in, so that no concern of the main window reaches the program's
// lock, loop or services.

#include "platform/app/sibling_windows.h"

namespace mirelo::input {

class ToolWindow;
class TForm6;
class TForm11;
class TForm15;
class TForm2;
class TForm5;
class TForm8;
class TForm3;
class TForm9;
class TForm14;
class TFip_list;
class TFkakunin;
class TF_slide_mae;
class TFmojikara;
class TFshusei_moni;
class TF_teisei;

class Siblings : public app::SiblingWindows<ToolWindow> {
public:
    virtual TForm6& liaisonWindow() const = 0;
    virtual TForm11& templatePreRollWindow() const = 0;
    virtual TForm15& telopWindow() const = 0;
    virtual TForm2& eightPersonMonitorWindow() const = 0;
    virtual TForm5& functionKeyMemoWindow() const = 0;
    virtual TForm8& heldLinesMonitorWindow() const = 0;
    virtual TForm3& templatePreRollMonitorWindow() const = 0;
    virtual TForm9& desktopCoverWindow() const = 0;
    virtual TForm14& subInputWindow() const = 0;
    virtual TFip_list& internetWindow() const = 0;
    virtual TFkakunin& checkPaletteWindow() const = 0;
    virtual TF_slide_mae& slidePreRollSenderWindow() const = 0;
    virtual TFmojikara& karaokeRemoteWindow() const = 0;
    virtual TFshusei_moni& correctionMonitorWindow() const = 0;
    virtual TF_teisei& correctionSenderWindow() const = 0;

protected:
    ~Siblings() = default;
};

} // namespace mirelo::input
