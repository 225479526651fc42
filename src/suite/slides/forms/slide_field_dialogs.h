#pragma once
// The dialog buttons of a slide page's field controls: the colour, font,
// picture and video choices, each into its box with its radio checked, and
// the picture line's small preview. The slide pre-roll window and the
// slide editor hold one each over their own controls; each gives its own
// open dialog texts and answers the few questions the flows ask through a
// view.

#include "suite/slides/forms/slide_editing.h"

#include "platform/canvas/canvas.h"
#include "platform/media/media_player.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"

#include <filesystem>
#include <functional>
#include <string>

namespace mirelo::slides::forms {

// What the open dialog offers for one kind of file (UTF-8 texts).
struct FileChoiceTexts {
    const char* extension = "";
    const char* fileName = "";
    const char* filter = "";
};

// A program's open dialog texts for pictures and for videos.
struct SlideDialogTexts {
    FileChoiceTexts pictures;
    FileChoiceTexts videos;
};

// The notice the picture line's button gives before its dialog while the
// guide switch is on.
inline constexpr const char* kPictureFolderNotice = "挿入画のファイルは、必ずＭｉｒｅｌｏと\n同じフォルダーにある必要があります。\n\n"
                                                    "他のフォルダーの画も指定できますが、\n画を表示する事はできません。";
// A chosen name with a half-width comma.
inline constexpr const char* kCommaInFileName = "ファイル名に半角のカンマ「,」は使えません。\n指定しませんでした。";
// A video file the player cannot open.
inline constexpr const char* kNotAVideo = "動画ではないファイルが\n指定されました。";

// What the dialog flows ask of their window.
class SlideFieldDialogView {
public:
    virtual ~SlideFieldDialogView() = default;
    virtual std::filesystem::path programFolder() const = 0;
    // The guide switch: the picture line's notice is shown while it is on.
    virtual bool guideOn() const = 0;
    // The window repainted at once, the video's name shown before the
    // player reads the file.
    virtual void repaintNow() = 0;
    virtual media::MediaPlayer& player() = 0;
    // The video the page engine knows as opened: its name, or none.
    virtual void rememberVideo(const std::string& name, bool open) = 0;
    // The opened video's place marked on the preview.
    virtual void drawVideoFrame() = 0;
};

class SlideFieldDialogs {
public:
    SlideFieldDialogs(SlideFieldBinding& fields, SlideEditing& editing, ui::Dialogs& dialogs, ui::OpenDialog& open,
                      SlideFieldDialogView& view, SlideDialogTexts texts)
        : fields_(fields), editing_(editing), dialogs_(dialogs), open_(open), view_(view), texts_(texts)
    {
    }

    // A colour chosen: its decimal text into the box, the radio checked,
    // the page marked and committed. Cancel changes nothing.
    void chooseColourInto(ui::ColorDialog& dialog, ui::Edit* box, ui::RadioButton* radio);
    // A font chosen: its name (no size, no style) into Edit17, "指定する"
    // checked, marked and committed.
    void chooseFont(ui::FontDialog& dialog);
    // A background picture: its name into Edit9, "画を指定" checked,
    // marked and committed.
    void choosePagePicture();
    // A picture line's picture, after the folder notice: its name into
    // Edit5, "画像" checked, marked and committed.
    void chooseLinePicture();
    // A video: its name into Edit32, the player opened on it; either
    // "再生" with its frame drawn, or the warning and no video. Not
    // committed: the choice goes into the page with the next commit.
    void chooseVideo();
    // A name with a half-width comma is told of and refused: the line
    // would keep it with a full-width comma, a file that is not there.
    bool refusedForComma(const std::string& name);

private:
    // The open dialog prepared for a kind of file and run: the chosen
    // name without its folder, or nothing (cancelled or refused).
    std::optional<std::string> chooseFile(const FileChoiceTexts& texts);

    SlideFieldBinding& fields_;
    SlideEditing& editing_;
    ui::Dialogs& dialogs_;
    ui::OpenDialog& open_;
    SlideFieldDialogView& view_;
    SlideDialogTexts texts_;
};

// How a picture file is read for the preview; ui::loadPictureFile with
// links refused when none is given.
using PreviewPictureLoader = std::function<ui::PictureLoad(ui::Bitmap&, const std::filesystem::path&)>;

// The picture line's small preview: for a text line the button face; for
// a picture line the file of that name in the program folder when it is a
// bitmap or a JPEG ("bmp", "BMP", "jpg", "JPG"). A name that leaves the
// folder, a missing file, another kind and a file that cannot be read
// change nothing.
void showPicturePreview(ui::Image& image, bool pictureLine, const std::string& cp932Name,
                        const std::filesystem::path& folder, const PreviewPictureLoader& load = {});

} // namespace mirelo::slides::forms
