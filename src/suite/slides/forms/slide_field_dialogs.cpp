/*
 * Runs the colour, font, picture and video dialogs and puts each result into a box of the field
 * controls, with the radio that makes the box count. Most choices then go through SlideEditing to
 * mark and commit the page; a video instead goes to the player and waits for a later commit.
 * Pictures and videos share one open dialog, set up afresh for each run. The preview function
 * stands apart and works only on the image it is given.
 */
#include "suite/slides/forms/slide_field_dialogs.h"

#include "suite/slides/slide_records.h"

#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/screen_cursor.h"

namespace mirelo::slides::forms {

using text::sj;

void SlideFieldDialogs::chooseColourInto(ui::ColorDialog& dialog, ui::Edit* box, ui::RadioButton* radio)
{
    if (!dialog.Execute(dialogs_))
        return;
    // Box and radio are both set before the commit, because ComposeLineRecord and ComposePageLine
    // take a box's text only when its button is checked.
    box->setText(text::intToStr(dialog.Color));
    radio->setChecked(true);
    editing_.markAndCommit();
}

void SlideFieldDialogs::chooseFont(ui::FontDialog& dialog)
{
    if (!dialog.Execute(dialogs_))
        return;
    const SlideFieldControls& f = fields_.controls();
    f.Edit17->setText(dialog.Font.Name);
    // Marked by hand, since this path calls CommitAndRenderPage itself instead of markAndCommit.
    editing_.PageEdited = true;
    f.RadioButton37->setChecked(true);
    editing_.CommitAndRenderPage();
}

bool SlideFieldDialogs::refusedForComma(const std::string& name)
{
    // A plain byte search is enough: in CP932 the second byte of a character is 0x40 or above, so
    // it can never be a comma.
    if (name.find(kFieldSeparator) == std::string::npos)
        return false;
    dialogs_.showMessage(sj(kCommaInFileName));
    return true;
}

std::optional<std::string> SlideFieldDialogs::chooseFile(const FileChoiceTexts& texts)
{
    open_.prepare(texts.extension, texts.fileName, texts.filter, view_.programFolder());
    if (!open_.Execute(dialogs_))
        return std::nullopt;
    // The folder is cut on the decoded path, so a name whose second byte
    // is 0x5C stays whole.
    std::string name = ui::chosenFileName(open_.Path);
    // A refusal looks like a cancel to the callers, which then leave box, radio and page as they
    // were.
    if (refusedForComma(name))
        return std::nullopt;
    return name;
}

void SlideFieldDialogs::choosePagePicture()
{
    const std::optional<std::string> name = chooseFile(texts_.pictures);
    if (!name)
        return;
    const SlideFieldControls& f = fields_.controls();
    f.Edit9->setText(*name);
    f.RadioButton20->setChecked(true);
    editing_.markAndCommit();
}

void SlideFieldDialogs::chooseLinePicture()
{
    // The notice only informs; the dialog opens whether or not it was shown.
    if (view_.guideOn())
        dialogs_.showMessage(sj(kPictureFolderNotice));
    const std::optional<std::string> name = chooseFile(texts_.pictures);
    if (!name)
        return;
    const SlideFieldControls& f = fields_.controls();
    f.Edit5->setText(*name);
    // Edit5 also holds the words of a text line; this button makes its content count as a picture.
    f.RadioButton34->setChecked(true);
    editing_.markAndCommit();
}

void SlideFieldDialogs::chooseVideo()
{
    const std::optional<std::string> name = chooseFile(texts_.videos);
    if (!name)
        return;
    // The player needs the full path, while the page keeps only the name without its folder.
    const std::filesystem::path file = open_.Path;
    const SlideFieldControls& f = fields_.controls();
    f.Edit32->setText(*name);
    view_.repaintNow();
    f.RadioButton51->setChecked(true);
    // The hourglass over every window of the program while the player
    // reads the file.
    ui::setScreenCursor(ui::Cursor::HourGlass);
    media::MediaPlayer& player = view_.player();
    // The earlier video is closed first, so it is gone even when the new file fails to open.
    player.close();
    if (player.open(file)) {
        f.RadioButton51->setChecked(true);
        // The engine knows a page's video by the name the page gives.
        view_.rememberVideo(*name, true);
        f.RadioButton42->setChecked(true);
        view_.drawVideoFrame();
        ui::setScreenCursor(ui::Cursor::Default);
    } else {
        // Restored before the warning, so the message box does not wait under an hourglass.
        ui::setScreenCursor(ui::Cursor::Default);
        dialogs_.messageBox(sj(kNotAVideo), sj("Mirelo"), ui::MsgButtons::Ok, ui::MsgIcon::Warning);
        // With the box empty, ComposePageLine writes an empty video field even though
        // RadioButton51 ends up checked.
        f.Edit32->setText({});
        f.RadioButton52->setChecked(true);
        f.RadioButton51->setChecked(true);
        view_.rememberVideo({}, false);
    }
}

void showPicturePreview(ui::Image& image, bool pictureLine, const std::string& cp932Name,
                        const std::filesystem::path& folder, const PreviewPictureLoader& load)
{
    ui::Bitmap& preview = image.Picture();
    if (!pictureLine) {
        // The image's own canvas: a picture never drawn takes its size.
        ui::Canvas& c = image.Canvas();
        c.Pen.Color = ui::clBtnFace;
        c.Brush.Color = ui::clBtnFace;
        c.Brush.Style = ui::BrushStyle::Solid;
        c.FillRect({0, 0, preview.Width(), preview.Height()});
        image.Invalidate();
        return;
    }
    const std::optional<std::filesystem::path> file = sys::existingProgramFile(folder, cp932Name);
    if (!file)
        return;
    // The last dot counts: "a.b.jpg" gives "jpg". A name without a dot gives an empty extension
    // and is turned away below, as is a mixed case such as "Jpg".
    const std::size_t dot = cp932Name.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : cp932Name.substr(dot + 1);
    if (ext != "bmp" && ext != "BMP" && ext != "jpg" && ext != "JPG")
        return;
    // A file that cannot be read leaves the preview as it was; the page's
    // drawing reports it.
    ui::Bitmap loaded;
    // Read into a separate bitmap, so a failure, returned or thrown, cannot spoil the preview on
    // show.
    try {
        const ui::PictureLoad result =
            load ? load(loaded, *file) : ui::loadPictureFile(loaded, file->string(), sys::FollowLinks::No);
        if (result != ui::PictureLoad::Loaded)
            return;
    } catch (const ui::FileError&) {
        return;
    }
    preview = loaded;
    image.Invalidate();
}

} // namespace mirelo::slides::forms
