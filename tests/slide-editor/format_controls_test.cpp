// The slide editor's format controls in virtual time with scripted
// dialogs and offscreen pixels: the increment steps, the mode radios'
// presets, the dialog buttons, the video choice, the line text box's keys,
// the title's Enter and the picture line's small preview.
#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/screen_cursor.h"
#include "platform/ui/virtual_keys.h"
#include "suite/slides/forms/slide_editing.h"
#include "suite/slides/slide_file.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <fstream>
#include <memory>

namespace mirelo::testing {
namespace {

using slide_editor::SlideEditorProgram;
using slide_editor::TF_slide_editer;
using text::sj;

// Five lines on page 1, one on page 2.
const std::vector<std::string> kTwoPages = {
    "-1,,,,,,,,,,,,,,,,",   "one,20,20,36,clBlack,,,,,,", "two,20,r1,36,clBlack,c,c,,,,",
    "three,20,r1,36,,c,c,,,,", "four,20,r1,36,,c,c,,,,",  "five,20,r1,36,,255,2,,,,",
    "-2,,,,,,,,,,,,,,,,",   "six,20,20,36,clBlack,,,,,,",
};

// The editor program on a simulated host, built anew by GoogleTest for each test, so no test sees
// another's edits. program is the last member and so the first destroyed, while the host, the
// clock and the fakes it was given still exist.
struct FormatControls : ::testing::Test, FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<SlideEditorProgram> program;

    // A failed ASSERT here keeps the test body from running, so the tests can use e() without
    // checking program.
    void SetUp() override
    {
        screens.list = {app::ScreenGeometry{0, 0, 1024, 768, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens, folderPath()};
        s.player = &player;
        program = std::make_unique<SlideEditorProgram>(s);
        ASSERT_TRUE(program->start());
        // The start-up finishes in virtual time, so its pending work is run before a test touches
        // the controls.
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
    }
    std::filesystem::path folderPath() const { return folder.path().toStdString(); }
    TF_slide_editer& e() const { return program->editorWindow(); }

    // The format tab on top with this pre-roll's first page shown.
    void load(const std::vector<std::string>& lines)
    {
        e().PageControl1->setActivePage(e().TabSheet2);
        // The edit mark is cleared before the pre-roll is replaced and again at the end, so the
        // test begins with no edit waiting to be committed.
        e().FormatEdited = false;
        e().RichEdit2->setText(slides::slideFileText(lines));
        // Both page bounds and the page label go back to zero so that ShowNextPage arrives at page
        // 1, wherever an earlier load in the same test had stopped.
        e().PageStart = 0;
        e().PageEnd = 0;
        e().Label2->setCaption("0");
        e().ShowNextPage();
        e().FormatEdited = false;
    }
    std::vector<std::string> buffer() const { return e().RichEdit2->lines(); }
    // A key down on a box; the key as the handler leaves it.
    int key(ui::Edit* box, int vk)
    {
        // The handler takes the key by reference and may change it: a 0 coming back means the key
        // was used up, an unchanged value that it passes on.
        int k = vk;
        box->OnKeyDown(k, {});
        return k;
    }
    // The format is given apart from the name, so a file's contents can differ from its extension.
    void picture(const std::string& utf8Name, QRgb colour, const char* format) const
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString((folderPath() / utf8Name).string()), format));
    }
    ui::Color previewAt(int x, int y) const { return e().Image2->Picture().Canvas().Pixels(x, y); }
    // The button face as a canvas paints it.
    static ui::Color buttonFace()
    {
        // clBtnFace names a system colour, while Pixels returns the colour painted. Painting one
        // pixel and reading it back gives a value that the preview's pixels can be compared with.
        ui::Bitmap b;
        b.setSize(1, 1);
        b.Canvas().Brush.Color = ui::clBtnFace;
        b.Canvas().Brush.Style = ui::BrushStyle::Solid;
        b.Canvas().FillRect({0, 0, 1, 1});
        return b.Canvas().Pixels(0, 0);
    }
};

TEST_F(FormatControls, EveryIncrementBoxStepsItsArrowsByTenFromStartUp)
{
    TF_slide_editer& w = e();
    for (ui::UpDown* u : {w.UpDown2, w.UpDown3, w.UpDown6, w.UpDown7, w.UpDown8, w.UpDown9, w.UpDown10, w.UpDown13,
                          w.UpDown14, w.UpDown19, w.UpDown20, w.UpDown21, w.UpDown22})
        EXPECT_EQ(u->Increment(), 10) << u->Name();
    // One box drives four arrows, and setting its text is enough for the new step to apply.
    w.Edit37->setText("5");
    for (ui::UpDown* u : {w.UpDown19, w.UpDown20, w.UpDown21, w.UpDown22})
        EXPECT_EQ(u->Increment(), 5) << u->Name();
    dialogs.clear();
    // Text that is no integer puts 10 back in the box and in the arrows and shows one message.
    w.Edit26->setText("x");
    EXPECT_EQ(w.UpDown2->Increment(), 10);
    EXPECT_EQ(w.Edit26->Text(), "10");
    EXPECT_EQ(dialogs.count(slides::forms::notIntegerMessage("x")), 1);
}

TEST_F(FormatControls, ModeRadiosPresetTheirBoxesAndCommit)
{
    load(kTwoPages);
    TF_slide_editer& w = e();
    struct Case {
        ui::RadioButton* radio;
        ui::Edit* box;
        std::string before, after;
    };
    // Two kinds of preset are mixed here. RadioButton48 overwrites, so "7" becomes "1";
    // RadioButton8 fills an empty box only, so "" becomes "36" but "7" stays.
    const std::vector<Case> cases = {
        {w.RadioButton3, w.Edit2, "7", "0"},   {w.RadioButton46, w.Edit2, "7", "0"},
        {w.RadioButton48, w.Edit2, "7", "1"},  {w.RadioButton5, w.Edit3, "7", "1"},
        {w.RadioButton6, w.Edit3, "7", "0"},   {w.RadioButton40, w.Edit3, "7", "0"},
        {w.RadioButton8, w.Edit4, "", "36"},   {w.RadioButton8, w.Edit4, "7", "7"},
        {w.RadioButton11, w.Edit6, "7", ""},   {w.RadioButton41, w.Edit6, "7", ""},
        {w.RadioButton21, w.Edit10, "7", ""},  {w.RadioButton22, w.Edit11, "7", ""},
        {w.RadioButton23, w.Edit10, "", "0"},  {w.RadioButton23, w.Edit11, "", "1"},
        {w.RadioButton36, w.Edit17, "x", ""},  {w.RadioButton32, w.Edit16, "7", ""},
        {w.RadioButton59, w.Edit16, "7", ""},  {w.RadioButton33, w.Edit16, "", "0"},
        {w.RadioButton18, w.Edit9, "a.bmp", ""}, {w.RadioButton19, w.Edit9, "a.bmp", ""},
    };
    for (const Case& c : cases) {
        c.box->setText(c.before);
        // The user's click: the focus first, then the check and its handler.
        c.radio->OnEnter();
        c.radio->setChecked(true);
        c.radio->OnClick();
        EXPECT_EQ(c.box->Text(), c.after) << c.radio->Name() << " on \"" << c.before << "\"";
        // A commit clears the edit mark, so a false value after the click shows that nothing is
        // left waiting.
        EXPECT_FALSE(w.FormatEdited) << c.radio->Name() << " commits";
    }
    // Every colour radio but "数字" empties the colour box and turns its
    // background white again (a dark colour number made it black).
    for (ui::RadioButton* r : {w.RadioButton9, w.RadioButton11, w.RadioButton12, w.RadioButton13, w.RadioButton14,
                               w.RadioButton41}) {
        w.Edit6->setText("100");
        // Without the dark background as a starting point, the check for white below would prove
        // nothing.
        ASSERT_EQ(w.Edit6->color(), ui::clBlack);
        r->OnEnter();
        r->setChecked(true);
        r->OnClick();
        EXPECT_EQ(w.Edit6->Text(), "") << r->Name();
        EXPECT_EQ(w.Edit6->color(), ui::clWhite) << r->Name();
    }
    // "無し" and "前行と同じ" of the edge empty both its boxes.
    for (ui::RadioButton* r : {w.RadioButton21, w.RadioButton22}) {
        // Number mode and both boxes are set up again in each round, since the radio of the round
        // before has emptied them.
        w.RadioButton23->setChecked(true);
        w.Edit10->setText("255");
        w.Edit11->setText("3");
        r->OnEnter();
        r->setChecked(true);
        r->OnClick();
        EXPECT_EQ(w.Edit10->Text(), "") << r->Name();
        EXPECT_EQ(w.Edit11->Text(), "") << r->Name();
    }
    // The edge as the line before writes both fields "c".
    w.RadioButton21->OnEnter();
    w.RadioButton21->setChecked(true);
    EXPECT_EQ(text::splitFields(w.RichEdit2->line(1), ',').at(5), "c");
    EXPECT_EQ(text::splitFields(w.RichEdit2->line(1), ',').at(6), "c");
    // "なし" of the video empties its name and commits nothing.
    w.Edit32->setText("clip.avi");
    // Taken after the commits above, so that the comparison covers only what the video radios do.
    const std::vector<std::string> before = buffer();
    w.RadioButton50->setChecked(true);
    w.RadioButton50->OnClick();
    EXPECT_EQ(w.Edit32->Text(), "");
    EXPECT_EQ(buffer(), before);
    // The video's operation radios only take their check: no mark, no
    // commit, no box changed.
    w.Edit32->setText("clip.avi");
    for (ui::RadioButton* r : {w.RadioButton52, w.RadioButton42, w.RadioButton44, w.RadioButton43, w.RadioButton45}) {
        // These radios may have no handler set, so each is tested before it is called.
        if (r->OnEnter)
            r->OnEnter();
        r->setChecked(true);
        if (r->OnClick)
            r->OnClick();
        EXPECT_FALSE(w.FormatEdited) << r->Name();
        EXPECT_EQ(w.Edit32->Text(), "clip.avi") << r->Name();
        EXPECT_EQ(buffer(), before) << r->Name();
    }
}

TEST_F(FormatControls, ColourAndFontDialogsFillTheirBoxesAndCommitACancelChangesNothing)
{
    load(kTwoPages);
    TF_slide_editer& w = e();
    // A dialog button with the box it fills and the radio it checks; line and field count from
    // zero in the pre-roll.
    struct Case {
        ui::Button* button;
        ui::Edit* box;
        ui::RadioButton* radio;
        int line, field;
    };
    for (const Case& c : {Case{w.Button5, w.Edit6, w.RadioButton10, 1, 4}, Case{w.Button21, w.Edit10, w.RadioButton23, 1, 5},
                          Case{w.Button24, w.Edit18, w.RadioButton38, 0, 1}}) {
        // The empty answer stands for a cancel and is tried first, while the record still has its
        // old value, so a store made in spite of the cancel would show.
        dialogs.colorAnswers = {std::nullopt};
        const std::vector<std::string> before = buffer();
        c.button->Click();
        EXPECT_EQ(buffer(), before) << c.button->Name();
        dialogs.colorAnswers = {ui::Color{255}};
        c.button->Click();
        // The chosen colour is written as a decimal number, not as one of the colour names.
        EXPECT_EQ(c.box->Text(), "255") << c.button->Name();
        EXPECT_TRUE(c.radio->Checked()) << c.button->Name();
        EXPECT_EQ(text::splitFields(w.RichEdit2->line(c.line), ',').at(static_cast<std::size_t>(c.field)), "255")
            << c.button->Name();
        EXPECT_FALSE(w.FormatEdited);
    }
    // The edge colour dialog opens on the colour of the line last read.
    w.Edit1->setText("5");
    dialogs.colorAnswers = {std::nullopt};
    w.Button21->Click();
    EXPECT_EQ(dialogs.colorsAsked.back(), ui::Color{255});

    // Cancelled first, to show that the font box stays empty until a font is chosen.
    dialogs.fontAnswers = {std::nullopt};
    w.Button23->Click();
    EXPECT_EQ(w.Edit17->Text(), "");
    dialogs.fontAnswers = {ui::FontSpec{sj("ＭＳ 明朝")}};
    w.Button23->Click();
    EXPECT_EQ(w.Edit17->Text(), sj("ＭＳ 明朝"));
    EXPECT_TRUE(w.RadioButton37->Checked());
    EXPECT_EQ(text::splitFields(w.RichEdit2->line(5), ',').at(10), sj("ＭＳ 明朝"));
}

TEST_F(FormatControls, PictureButtonsAskWithTheEditorsTextsAndKeepTheNameOnly)
{
    load(kTwoPages);
    TF_slide_editer& w = e();
    // The answer is a full path, but the box and the record get the file name alone. No such file
    // is created here: the name is stored all the same.
    dialogs.fileAnswers = {folderPath() / "back.bmp"};
    w.Button19->Click();
    const ui::OpenFileRequest asked = dialogs.filesAsked.back();
    EXPECT_EQ(asked.DefaultExt, "bmp");
    EXPECT_EQ(asked.FileName, sj("背景画.bmp"));
    EXPECT_EQ(asked.Filter, sj("BMP|*.bmp|JPEG|*.jpg|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(w.Edit9->Text(), "back.bmp");
    EXPECT_TRUE(w.RadioButton20->Checked());
    EXPECT_EQ(text::splitFields(w.RichEdit2->line(0), ',').at(2), "back.bmp");

    // The picture line's button tells where pictures must be first.
    dialogs.clear();
    // With this box checked the button shows its notice about where pictures belong; the refusal
    // below runs with it unchecked.
    w.CheckBox23->setChecked(true);
    // In CP932 the second byte of this character equals the backslash, so code that cut off the
    // folder at the last such byte would lose part of the name.
    dialogs.fileAnswers = {std::filesystem::path("/elsewhere") / std::filesystem::path(u8"表.bmp")};
    w.Button22->Click();
    EXPECT_EQ(dialogs.countContaining(sj("挿入画のファイルは、必ずＭｉｒｅｌｏと")), 1);
    EXPECT_EQ(w.Edit5->Text(), sj("表.bmp")) << "the name whose second byte is 0x5C stays whole";
    EXPECT_TRUE(w.RadioButton34->Checked());
    // The name replaces the text in field 0, the place and the colour stay, and the empty fields 8
    // and 9 are filled with 100 each.
    EXPECT_EQ(w.RichEdit2->line(1), sj("表.bmp,20,20,36,clBlack,,,,100,100,"));

    // A comma could never be found again; cancel and refusal change nothing.
    const std::vector<std::string> before = buffer();
    dialogs.clear();
    w.CheckBox23->setChecked(false);
    // The comma separates the fields of a record, so a name containing one would be split in two
    // when the record is read again.
    dialogs.fileAnswers = {folderPath() / "a,b.bmp"};
    w.Button22->Click();
    EXPECT_EQ(dialogs.count(sj("ファイル名に半角のカンマ「,」は使えません。\n指定しませんでした。")), 1);
    EXPECT_EQ(dialogs.countContaining(sj("挿入画のファイルは")), 0) << "no notice with the guide off";
    dialogs.fileAnswers = {std::nullopt};
    w.Button19->Click();
    // One comparison covers both the refused name and the cancelled dialog, as the copy was made
    // before either.
    EXPECT_EQ(buffer(), before);
    EXPECT_EQ(w.Edit5->Text(), sj("表.bmp"));
}

TEST_F(FormatControls, AVideoOpensWithItsFrameOrIsRefusedAndCommitsNothing)
{
    load(kTwoPages);
    TF_slide_editer& w = e();
    {
        std::ofstream(folderPath() / "clip.avi") << "RIFF....AVI ";
        std::ofstream(folderPath() / "bad.avi") << "text";
    }
    // The fake player refuses by name, which lets the test choose the outcome of each opening.
    player.refusedNames = {"bad.avi"};
    // The hourglass while the player reads the file, the arrow after.
    std::vector<ui::Cursor> whileOpening;
    // Called during the opening, this records the cursor at that moment; a look after the click
    // could see only the restored one.
    player.whileOpening = [&] { whileOpening.push_back(ui::screenCursor()); };
    const std::vector<std::string> before = buffer();
    dialogs.fileAnswers = {folderPath() / "clip.avi"};
    w.Button28->Click();
    // A single entry also shows that one click opens the file once.
    EXPECT_EQ(whileOpening, std::vector<ui::Cursor>{ui::Cursor::HourGlass});
    EXPECT_EQ(ui::screenCursor(), ui::Cursor::Default);
    const ui::OpenFileRequest asked = dialogs.filesAsked.back();
    EXPECT_EQ(asked.DefaultExt, "avi");
    EXPECT_EQ(asked.FileName, sj("動画.avi"));
    EXPECT_EQ(asked.Filter, sj("動画(avi.*)|*.avi|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(w.Edit32->Text(), "clip.avi");
    EXPECT_TRUE(w.RadioButton51->Checked());
    EXPECT_TRUE(w.RadioButton42->Checked());
    // The engine is told of the video at once, while the pre-roll keeps its old record until a
    // later commit.
    EXPECT_EQ(w.engine().OpenedVideoFile, "clip.avi");
    EXPECT_TRUE(w.engine().VideoOpen);
    EXPECT_EQ(buffer(), before) << "stored only by the next commit";
    // The frame: a red outline at the player's rectangle, white inside
    // (the name, centred, may run over the middle of the edges).
    const media::DisplayRect r = player.displayRect();
    // The samples below need a rectangle with an inside; an empty one would make the edge points
    // meaningless.
    ASSERT_GT(r.width, 4);
    ASSERT_GT(r.height, 4);
    const ui::Canvas& c = program->previewWindow().Image2->Picture().Canvas();
    // One point on each side, away from the corners. The rectangle begins at left and is width
    // pixels wide, so its last column is left + width - 1: from 10 with a width of 100, that is
    // 109.
    for (const auto& [x, y] : {std::pair{r.left, r.top + 5}, std::pair{r.left + r.width - 1, r.top + 5},
                               std::pair{r.left + r.width / 2, r.top}, std::pair{r.left + 5, r.top + r.height - 1}})
        EXPECT_EQ(c.Pixels(x, y), ui::clRed) << x << "," << y;
    EXPECT_EQ(c.Pixels(r.left + 5, r.top + 5), ui::clWhite);
    EXPECT_EQ(c.Pixels(r.left + r.width + 2, r.top + 5), ui::clWhite) << "nothing outside";

    dialogs.clear();
    // The good clip is still open at this point, so the checks below show what a refusal does to
    // it.
    dialogs.fileAnswers = {folderPath() / "bad.avi"};
    w.Button28->Click();
    EXPECT_EQ(dialogs.count(sj("動画ではないファイルが\n指定されました。")), 1);
    // A refused file is not treated like a cancel: the name chosen before is emptied and the
    // engine closes its video.
    EXPECT_EQ(w.Edit32->Text(), "");
    EXPECT_TRUE(w.RadioButton52->Checked());
    EXPECT_FALSE(w.engine().VideoOpen);
    EXPECT_EQ(w.engine().OpenedVideoFile, "");
    EXPECT_EQ(buffer(), before);
    EXPECT_EQ(whileOpening, (std::vector<ui::Cursor>{ui::Cursor::HourGlass, ui::Cursor::HourGlass}));
    // The arrow has to come back on the refusal path too, or the hourglass would stay after the
    // message.
    EXPECT_EQ(ui::screenCursor(), ui::Cursor::Default);
}

TEST_F(FormatControls, LineKeysAddWalkAndTurnPages)
{
    load(kTwoPages);
    TF_slide_editer& w = e();
    // Setting the number loads that line into the boxes; no key or click is needed.
    w.Edit1->setText("3");
    EXPECT_EQ(w.Edit5->Text(), "three");
    EXPECT_EQ(key(w.Edit5, ui::kVkReturn), 0);
    EXPECT_EQ(w.RichEdit1->lineCount(), 6);
    EXPECT_EQ(w.Edit1->Text(), "4");
    EXPECT_EQ(w.Edit5->Text(), sj("Enterで保存し新行追加した。"));
    // The whole text is selected, so the first character typed replaces the notice.
    EXPECT_EQ(w.Edit5->SelText(), w.Edit5->Text());
    // The new line takes the added-line template: its fields after the text.
    w.ComposeLineRecord();
    const std::vector<std::string> added = text::splitFields(w.RichEdit1->line(3), ',');
    const std::vector<std::string> templ = text::splitFields(w.Edit25->Text(), ',');
    // The loop below reads added[1] to added[4] without a bounds check.
    ASSERT_GE(added.size(), 5u);
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_EQ(added[i], templ.at(i)) << "field " << i + 1;

    // Down on the last line stays there; Up on the first too.
    w.Edit1->setText("6");
    // The page now has six lines, so 6 is the last.
    key(w.Edit5, ui::kVkDown);
    EXPECT_EQ(w.Edit1->Text(), "6");
    w.Edit1->setText("1");
    key(w.Edit5, ui::kVkUp);
    EXPECT_EQ(w.Edit1->Text(), "1");
    key(w.Edit5, ui::kVkDown);
    EXPECT_EQ(w.Edit1->Text(), "2");
    EXPECT_EQ(w.Edit5->Text(), "two");

    // Page Down commits and shows the next page; Page Up goes back.
    EXPECT_EQ(key(w.Edit5, ui::kVkNext), 0);
    EXPECT_EQ(w.Label2->Caption(), "2");
    EXPECT_EQ(w.Edit5->Text(), "six");
    // Eight lines were loaded and one added. The pre-roll has nine only because Page Down
    // committed the page before it turned.
    EXPECT_EQ(w.RichEdit2->lineCount(), 9) << "the added line was stored";
    key(w.Edit5, ui::kVkPrior);
    EXPECT_EQ(w.Label2->Caption(), "1");
    // A second Page Up on the first page changes nothing; it does not wrap round to the last one.
    key(w.Edit5, ui::kVkPrior);
    EXPECT_EQ(w.Label2->Caption(), "1");
    EXPECT_EQ(key(w.Edit5, 'A'), 'A') << "other keys pass";
}

TEST_F(FormatControls, AKeyReleaseRedrawsTheLineAsTyped)
{
    load(kTwoPages);
    TF_slide_editer& w = e();
    const ui::Canvas& canvas = program->previewWindow().Image2->Picture().Canvas();
    // Samples every second pixel of the top left 200 × 120, which is 6000 points. The first line
    // starts at 20,20 with size 36, so its ink falls within that area.
    const auto ink = [&] {
        std::vector<ui::Color> pixels;
        for (int y = 0; y < 120; y += 2)
            for (int x = 0; x < 200; x += 2)
                pixels.push_back(canvas.Pixels(x, y));
        return pixels;
    };
    const std::vector<ui::Color> before = ink();
    w.Edit5->setText("abc");
    // The handler is called directly because setText does not send a key; the 'C' stands for the
    // last letter typed.
    w.Edit5->OnKeyUp('C');
    // The release has already put the text into the shown page's lines, though the pre-roll
    // checked below still has the old record.
    EXPECT_EQ(text::splitFields(w.RichEdit1->line(0), ',').at(0), "abc");
    EXPECT_NE(ink(), before) << "the line drawn again with its new text";
    EXPECT_EQ(previewAt(1, 1), buttonFace()) << "a text line's preview is the button face";
    // Typed text is not stored in the pre-roll until a commit.
    EXPECT_EQ(w.RichEdit2->line(1), "one,20,20,36,clBlack,,,,,,");
}

TEST_F(FormatControls, TheTitlesEnterCopiesItWhileAskedAndMovesOn)
{
    load(kTwoPages);
    TF_slide_editer& w = e();
    w.Edit8->setText("-Title");
    int k = ui::kVkReturn;
    w.Edit8->OnKeyDown(k, {});
    // With CheckBox2 as start-up left it, Enter does not copy the title.
    EXPECT_EQ(w.Edit5->Text(), "one");
    w.CheckBox2->setChecked(true);
    // Set again because the handler takes the key by reference and may have cleared it.
    k = ui::kVkReturn;
    w.Edit8->OnKeyDown(k, {});
    // The copied title keeps its leading "-". Composing the line record is the step that puts a
    // mark before such a text, as a later test shows with "-abc".
    EXPECT_EQ(w.Edit5->Text(), "-Title");
    EXPECT_EQ(k, 0);
}

TEST_F(FormatControls, ThePicturePreviewShowsOnlyBitmapsAndJpegsOfTheProgramFolder)
{
    picture("red.bmp", qRgb(255, 0, 0), "BMP");
    picture("blue.jpg", qRgb(0, 0, 255), "JPG");
    // A PNG under the name of a GIF: its contents are a readable picture, so a preview that went
    // by contents alone would show green.
    picture("green.gif", qRgb(0, 255, 0), "PNG");
    picture("表.bmp", qRgb(255, 255, 0), "BMP");
    std::filesystem::create_symlink(folderPath() / "red.bmp", folderPath() / "link.bmp");
    load({"-1,,,,,,,,,,,,,,,,", "red.bmp,20,20,,,,,,100,100,", "blue.jpg,20,20,,,,,,100,100,",
          "green.gif,20,20,,,,,,100,100,", "../red.bmp,20,20,,,,,,100,100,", "link.bmp,20,20,,,,,,100,100,",
          sj("表.bmp,20,20,,,,,,100,100,"), "text,20,20,,,,,,,,"});
    TF_slide_editer& w = e();
    // The preview is requested directly after the line is selected, so these checks do not depend
    // on which control moved the line.
    const auto showLine = [&](int n) {
        w.Edit1->setText(std::to_string(n));
        w.ShowPicturePreview();
    };
    showLine(1);
    // Pixels returns blue in the high byte and red in the low one, so a red picture reads as
    // 0x0000FF.
    EXPECT_EQ(previewAt(1, 1), ui::Color{0x0000FF});
    showLine(2);
    const ui::Color jpeg = previewAt(1, 1);
    // JPEG is lossy, so the test asks for much blue and little red and does not name an exact
    // colour.
    EXPECT_GT((jpeg >> 16) & 0xFF, 0xC0u) << "blue, converted";
    EXPECT_LT(jpeg & 0xFF, 0x40u);
    for (int n : {3, 4, 5}) {
        showLine(n);
        EXPECT_EQ(previewAt(1, 1), jpeg) << "line " << n << " changes nothing";
    }
    // This file is yellow, red and green together, which reads as 0x00FFFF. It shows that a name
    // with a backslash byte in it is found whole.
    showLine(6);
    EXPECT_EQ(previewAt(1, 1), ui::Color{0x00FFFF});
    showLine(7);
    // A text line does not leave the last picture standing, unlike the refused names above; the
    // preview is painted over.
    EXPECT_EQ(previewAt(1, 1), buttonFace());
    // The edit line's up-down shows the picture of the line it moves to.
    w.UpDown1->setPosition(1);
    w.UpDown1->OnClick();
    EXPECT_EQ(previewAt(1, 1), ui::Color{0x0000FF});
}

TEST_F(FormatControls, EditsOnTheEditorsFormFollowTheRecordRules)
{
    load(kTwoPages);
    TF_slide_editer& w = e();
    // An emptied place box is written as "0" and shows it.
    w.RadioButton25->setChecked(true);
    w.Edit12->setText("");
    // Composing works in both directions: it builds the page record in Edit7 from the controls and
    // corrects the box that was empty.
    w.ComposePageLine();
    EXPECT_EQ(w.Edit12->Text(), "0");
    EXPECT_EQ(text::splitFields(w.Edit7->Text(), ',').at(3), "0");
    // A text beginning with "-" and a half-width comma.
    w.Edit5->setText("-abc");
    w.ComposeLineRecord();
    // A leading "-" marks a page record in the pre-roll, so a text that starts with one gets "＊"
    // in front; otherwise it would be read as the start of a new page.
    EXPECT_EQ(w.Edit5->Text(), sj("＊-abc"));
    EXPECT_EQ(text::splitFields(w.RichEdit1->line(0), ',').at(0), sj("＊-abc"));
    w.Edit5->setText("a,b");
    w.ComposeLineRecord();
    // The half-width comma would split the text into two fields, so it is replaced by the
    // full-width one.
    EXPECT_EQ(w.Edit5->Text(), sj("a，b"));

    // The line kind radios load another line and store nothing.
    load(kTwoPages);
    // Copied after the reload, so that the records composed above do not count as changes.
    const std::vector<std::string> before = buffer();
    for (ui::RadioButton* r : {w.RadioButton63, w.RadioButton67, w.RadioButton61}) {
        r->setChecked(true);
        r->Click();
        EXPECT_EQ(buffer(), before) << r->Name();
    }
    // Digits typed into the size commit only on Enter, or at once after a
    // radio's focus.
    w.Edit4->setText("48");
    // Setting the text alone leaves the pre-roll as it was; the Enter that follows brings the 48
    // into field 3.
    EXPECT_EQ(buffer(), before);
    key(w.Edit4, ui::kVkReturn);
    EXPECT_EQ(text::splitFields(w.RichEdit2->line(1), ',').at(3), "48");
    // Focus on the size radio changes how the box behaves: the 50 set next is stored without an
    // Enter.
    w.RadioButton8->OnEnter();
    w.Edit4->setText("50");
    EXPECT_EQ(text::splitFields(w.RichEdit2->line(1), ',').at(3), "50");
}


// Each record read into the editor's controls and composed again comes
// back byte for byte, field by field and for each form a value takes.
TEST_F(FormatControls, RecordsReadIntoTheControlsComposeBackUnchanged)
{
    load(kTwoPages);
    TF_slide_editer& w = e();
    const std::string page0 = "-t,,,,,,,,,,,,,,,,";
    // A field of the page record, counted from zero, with the forms its value is tried in.
    struct Field {
        int index;
        std::vector<std::string> values;
    };
    // Besides the empty form, the values cover the other ways a field can be written: words such
    // as "stay" or "c", plain and negative numbers, and relative places such as "r1.5" and "o-20".
    const std::vector<Field> pageFields = {
        {0, {"-t", "-", sj("-１ページ"), "---"}},
        {1, {"", "stay", "clWhite", "clBlack", "255", "c"}},
        {2, {"", sj("同じ"), "back.bmp", sj("表.bmp")}},
        {3, {"", "0", "-30", "r1.5"}},
        {4, {"", "0", "120"}},
        {5, {"", "640", "o-20"}},
        {6, {"", "480"}},
        {7, {"", "clip.avi"}},
        {8, {"", "play", "stop", "pause", "prev"}},
        {9, {"", "0", "-30"}},
        {10, {"", "10"}},
        {11, {"", "0", "255"}},
        {12, {"", "320"}},
        {13, {"", "00:01:02:003"}},
    };
    for (const Field& f : pageFields)
        for (const std::string& v : f.values) {
            // Split afresh from the plain record for each value, so exactly one field differs from
            // it; at() throws if an index lies beyond the record.
            std::vector<std::string> fields = text::splitFields(page0, ',');
            fields.at(static_cast<std::size_t>(f.index)) = v;
            std::string line;
            // A comma goes before every field but the first, which keeps the empty fields at the
            // end. The comparison is byte for byte, so a dropped trailing comma would count as a
            // difference.
            for (std::size_t i = 0; i < fields.size(); ++i)
                line += (i ? "," : "") + fields[i];
            // No edit may be pending from the round before, since the check after the loop expects
            // the pre-roll untouched.
            w.FormatEdited = false;
            w.Edit7->setText(line);
            // Edit7 is both the source and the target. Whatever ParsePageLine fails to carry into
            // the controls is missing when ComposePageLine writes the record again.
            w.ParsePageLine();
            w.ComposePageLine();
            EXPECT_EQ(w.Edit7->Text(), line) << "page field " << f.index + 1 << " \"" << v << "\"";
        }
    EXPECT_EQ(buffer(), kTwoPages) << "nothing written back while reading";

    // Line records: one field at a time over a plain line, the edge's and
    // the picture's two fields together.
    const std::string line0 = "x,,,,,,,,,,";
    // Each form gives one value for each index of its group: {5, 6} with {"255", "2"} makes
    // "x,,,,,255,2,,,,". The text "＊-abc" is used with its mark already there, since a bare "-abc"
    // would come back changed.
    const std::vector<std::pair<std::vector<int>, std::vector<std::vector<std::string>>>> lineFields = {
        {{0}, {{"x"}, {"c"}, {sj("表.bmp")}, {sj("＊-abc")}}},
        {{1}, {{""}, {"c"}, {"20"}, {"r1.5"}, {"o-20"}, {"-30"}}},
        {{2}, {{""}, {"c"}, {"20"}, {"r1.5"}, {"o-20"}, {"-30"}}},
        {{3}, {{""}, {"36"}, {"0"}}},
        {{4}, {{""}, {"clBlack"}, {"clRed"}, {"clYellow"}, {"clWhite"}, {"clBlue"}, {"255"}}},
        {{5, 6}, {{"", ""}, {"c", "c"}, {"255", "2"}, {"0", "1"}}},
        {{7}, {{""}, {"j"}, {"90"}, {"-30"}}},
        {{8, 9}, {{"", ""}, {"100", "50"}, {"1", "10000"}}},
        {{10}, {{""}, {sj("ＭＳ 明朝")}}},
    };
    for (const auto& [indexes, forms] : lineFields)
        for (const std::vector<std::string>& values : forms) {
            std::vector<std::string> fields = text::splitFields(line0, ',');
            // The nth value goes to the nth index, so a form needs as many values as its group has
            // indexes.
            for (std::size_t k = 0; k < indexes.size(); ++k)
                fields.at(static_cast<std::size_t>(indexes[k])) = values[k];
            std::string line;
            for (std::size_t i = 0; i < fields.size(); ++i)
                line += (i ? "," : "") + fields[i];
            w.FormatEdited = false;
            w.RichEdit1->setLine(0, line);
            w.Edit1->setText("1");
            // Called directly because Edit1 is given the same "1" in every round, and the reading
            // must not depend on its text having changed.
            w.ParseLineRecord();
            w.ComposeLineRecord();
            // The message counts fields from one, as the page check above does, while the table's
            // indexes count from zero.
            EXPECT_EQ(w.RichEdit1->line(0), line) << "line field " << indexes[0] + 1 << " \"" << values[0] << "\"";
        }
}

} // namespace
} // namespace mirelo::testing
