// The display options of the main window: picture slots and their files,
// the chain of switches behind the tags and ruby, the option spinners, and
// the font and colour dialogs.
#include "fixtures.h"

#include <QImage>

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

using ui::ScriptedDialogs;

struct DisplayOptions : SettledDisplay {
    std::filesystem::path folder() const { return std::filesystem::path(a.folder.path().toStdString()); }
    // A 7 x 5 picture of the program folder (or of a folder inside it).
    void writePicture(const std::string& name, const char* format)
    {
        QImage img(7, 5, QImage::Format_RGB32);
        img.fill(Qt::red);
        const std::filesystem::path p = folder() / name;
        std::filesystem::create_directories(p.parent_path());
        ASSERT_TRUE(img.save(QString::fromStdString(p.string()), format));
    }
    // The slot's button with the open dialog answering path.
    void choose(int slot, const std::filesystem::path& path)
    {
        a.dialogs.fileAnswers.push_back(path);
        w().RowValues.pictureSlots()[static_cast<std::size_t>(slot)].button->Click();
    }
    int errors() const
    {
        int n = 0;
        for (const ScriptedDialogs::Shown& s : a.dialogs.shown)
            n += s.kind == ScriptedDialogs::Kind::Error ? 1 : 0;
        return n;
    }
};

TEST_F(DisplayOptions, PictureSlotsLoadOnlyTheFourExactExtensions)
{
    struct Case {
        const char* name;
        const char* format;
        bool loads;
    };
    const Case cases[] = {
        {"p.bmp", "BMP", true},   {"q.BMP", "BMP", true},    {"r.jpg", "JPG", true},
        {"s.JPG", "JPG", true},   {"t.jpeg", "JPG", false},  {"u.Jpg", "JPG", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writePicture(c.name, c.format);
        w().ClearPictureSlots();
        choose(0, folder() / c.name);
        const ui::Bitmap* p = display::pictureSlot(w(), 0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Width(), c.loads ? 7 : 73);
        // The name label shows the bare name either way.
        EXPECT_EQ(w().RowValues.pictureSlots()[0].name->Caption(), c.name);
    }
    EXPECT_EQ(a.dialogs.shown.size(), 0u);
}

TEST_F(DisplayOptions, PictureSlotsReadTheProgramFolderOnly)
{
    writePicture("sub/x.bmp", "BMP");
    // A file elsewhere: the name goes back and the user is told.
    choose(1, folder() / "sub" / "x.bmp");
    EXPECT_EQ(w().RowValues.pictureSlots()[1].name->Caption(), sj("消去"));
    EXPECT_EQ(a.dialogs.countContaining(sj("ファイルが見つかりません。")), 1);
    EXPECT_EQ(display::pictureSlot(w(), 1)->Width(), 73);

    // A name with a folder part, as a settings line could give it, loads
    // nothing.
    w().RowValues.pictureSlots()[1].name->setCaption("sub/x.bmp");
    w().LoadPictureSlot(1);
    EXPECT_EQ(display::pictureSlot(w(), 1)->Width(), 73);
    w().RowValues.pictureSlots()[1].name->setCaption("../x.bmp");
    w().LoadPictureSlot(1);
    EXPECT_EQ(display::pictureSlot(w(), 1)->Width(), 73);

    // The same bare name in the program folder is the one read, whatever
    // folder was browsed.
    writePicture("x.bmp", "BMP");
    choose(1, folder() / "sub" / "x.bmp");
    EXPECT_EQ(display::pictureSlot(w(), 1)->Width(), 7);
}

TEST_F(DisplayOptions, AnUndecodablePictureIsReportedAndTheSlotKeepsItsPicture)
{
    writePicture("good.jpg", "JPG");
    choose(2, folder() / "good.jpg");
    ASSERT_EQ(display::pictureSlot(w(), 2)->Width(), 7);
    a.writeFile("bad.bmp", "not a bitmap at all");
    choose(2, folder() / "bad.bmp");
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(display::pictureSlot(w(), 2)->Width(), 7);
    EXPECT_EQ(w().RowValues.pictureSlots()[2].name->Caption(), "bad.bmp");
    // A cancelled dialog changes nothing.
    w().RowValues.pictureSlots()[2].button->Click();
    EXPECT_EQ(w().RowValues.pictureSlots()[2].name->Caption(), "bad.bmp");
}

TEST_F(DisplayOptions, ARefusedTagSwitchLeavesEveryOptionThatNeedsItOff)
{
    // Vertical writing or page mode, and each option that asks for the tags.
    for (ui::CheckBox* mode : {w().CheckBox13, w().CheckBox29}) {
        for (ui::CheckBox* box : {w().CheckBox32, w().CheckBox34, w().CheckBox37, w().CheckBox45, w().CheckBox46}) {
            SCOPED_TRACE(box->Name() + " under " + mode->Name());
            mode->setChecked(true);
            w().CheckBox16->setChecked(true);
            box->setChecked(true);
            for (ui::CheckBox* b : {w().CheckBox32, w().CheckBox34, w().CheckBox37, w().CheckBox45, w().CheckBox46,
                                    w().CheckBox51, w().CheckBox16})
                EXPECT_FALSE(b->Checked()) << b->Name();
            EXPECT_TRUE(w().RichEdit2->WordWrap());
            EXPECT_TRUE(mode->Checked());
            mode->setChecked(false);
        }
    }
}

TEST_F(DisplayOptions, RubySendingFromAllOffSetsTheChainWithOneNotice)
{
    w().CheckBox16->setChecked(false);
    a.dialogs.clear();
    w().CheckBox46->Click();
    for (ui::CheckBox* b : {w().CheckBox32, w().CheckBox34, w().CheckBox37, w().CheckBox45, w().CheckBox46,
                            w().CheckBox51})
        EXPECT_TRUE(b->Checked()) << b->Name();
    EXPECT_FALSE(w().RichEdit2->WordWrap());
    const std::string chain = sj("チェックを入れ");
    int chainNotices = 0;
    for (const ScriptedDialogs::Shown& s : a.dialogs.shown)
        chainNotices += s.text.find(chain) != std::string::npos ? 1 : 0;
    EXPECT_EQ(chainNotices, 1);
    EXPECT_EQ(a.dialogs.countContaining(sj("「１入力を本文の指定桁数で複数行に分割」のチェックの")), 1);

    // Off again: ruby, the no-wrap option and the split go, the tags stay.
    w().CheckBox46->Click();
    for (ui::CheckBox* b : {w().CheckBox34, w().CheckBox37, w().CheckBox45})
        EXPECT_FALSE(b->Checked()) << b->Name();
    EXPECT_TRUE(w().CheckBox32->Checked());
}

TEST_F(DisplayOptions, SpinnersDoNotBoundTypedValuesAndBadNumbersKeepTheLastGoodOne)
{
    w().Edit21->setText("200");
    EXPECT_EQ(w().RowValues.outlineWidth(), 200);
    EXPECT_EQ(w().UpDown3->Position(), 100);
    w().UpDown3->Click(ui::UpDown::Direction::Down);
    EXPECT_EQ(w().Edit21->Text(), "99");

    // Each bad text is reported once, as it is typed, and what the rows
    // read stays.
    w().Edit21->setText("x");
    w().Edit18->setText("big");
    w().Edit31->setText("");
    w().Edit22->setText("1.5");
    w().Edit19->setText("two");
    EXPECT_THROW(setTagColour(w(), 3, "red"), text::ConvertError);
    EXPECT_EQ(errors(), 5);
    EXPECT_EQ(w().RowValues.outlineWidth(), 99);
    EXPECT_EQ(w().RowValues.rubySize(), 18);
    EXPECT_EQ(w().RowValues.rubyIndent(), 5);
    EXPECT_EQ(w().RowValues.rubyRaise(), 20);
    EXPECT_EQ(w().RowValues.pictureWidthBlanks(), 2);
    EXPECT_EQ(display::tagColour(w(), 3), 65535);
    EXPECT_EQ(w().RowValues.tagColourTable()[2].label->Caption(), "65535");
    EXPECT_EQ(w().UpDown13->Position(), 18);

    w().Edit22->setText("-2000");
    EXPECT_EQ(w().RowValues.rubyRaise(), -2000);
    EXPECT_EQ(w().UpDown12->Position(), -999);
}

TEST_F(DisplayOptions, AChosenDisplayFontReachesEveryPlaceAndACancelChangesNothing)
{
    ui::FontSpec chosen = w().RichEdit2->font();
    chosen.Name = sj("ＭＳ 明朝");
    chosen.Size = 20;
    chosen.Color = 0x0000FF;
    const ui::FontSpec before = w().RichEdit2->font();

    // Cancelled: the font stays everywhere, and the screen starts over
    // with nothing pending.
    w().Screen.scroll().ShownLine = 3;
    w().Button1->Click();
    EXPECT_EQ(w().RichEdit2->font(), before);
    EXPECT_EQ(w().Screen.scroll().ShownLine, w().RichEdit2->lineCount());

    a.dialogs.fontAnswers.push_back(chosen);
    w().Button1->Click();
    EXPECT_EQ(a.dialogs.fontsAsked.back(), before);
    EXPECT_EQ(w().RichEdit2->font(), chosen);
    EXPECT_EQ(w().Memo3->font(), chosen);
    EXPECT_EQ(w().FontDialog1.Font, chosen);
    EXPECT_EQ(w().ColorDialog7.Color, 0x0000FF);
    ui::Image* second = a.program->secondMonitorWindow().Image2;
    for (ui::Image* image : {w().Image1, w().Image2, second})
        EXPECT_EQ(static_cast<const ui::FontSpec&>(image->Picture().Canvas().Font), chosen) << image->Name();

    // "全" gives the font's colour to every colour tag.
    w().Button65->Click();
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(display::tagColour(w(), n), 0x0000FF);

    // The colour alone: cancelled changes nothing, chosen goes to the font
    // dialog and the screens.
    w().Button49->Click();
    EXPECT_EQ(w().RichEdit2->font().Color, 0x0000FF);
    a.dialogs.colorAnswers.push_back(0x00FF00);
    w().Button49->Click();
    EXPECT_EQ(a.dialogs.colorsAsked.back(), 0x0000FF);
    EXPECT_EQ(w().RichEdit2->font().Color, 0x00FF00);
    EXPECT_EQ(w().FontDialog1.Font.Color, 0x00FF00);
    for (ui::Image* image : {w().Image1, w().Image2, second})
        EXPECT_EQ(image->Picture().Canvas().Font.Color, 0x00FF00) << image->Name();
}

TEST_F(DisplayOptions, ColourButtonsTakeTheirDialogsChoiceOnlyOnOk)
{
    // A tag colour: the dialog opens on the last colour chosen in it.
    a.dialogs.colorAnswers.push_back(0x123456);
    w().RowValues.tagColourTable()[4].button->Click();
    EXPECT_EQ(display::tagColour(w(), 5), 0x123456);
    EXPECT_EQ(w().RowValues.tagColourTable()[4].label->font().Color, 0x123456);
    w().RowValues.tagColourTable()[0].button->Click(); // cancelled
    EXPECT_EQ(a.dialogs.colorsAsked.back(), 0x123456);
    EXPECT_EQ(display::tagColour(w(), 1), 255);

    // The display background fills the three screen images at once.
    a.dialogs.colorAnswers.push_back(0x202020);
    w().Button2->Click();
    EXPECT_EQ(w().RichEdit2->color(), 0x202020);
    EXPECT_EQ(a.program->secondMonitorWindow().Image2->Picture().Canvas().Pixels(5, 5), 0x202020);
    EXPECT_EQ(w().Image2->Picture().Canvas().Pixels(5, 5), 0x202020);

    // The outline colour is the edge dialog's, black until chosen.
    EXPECT_EQ(w().EdgeColour, ui::clBlack);
    a.dialogs.colorAnswers.push_back(0x00FFFF);
    w().Button8->Click();
    EXPECT_EQ(w().EdgeColour, 0x00FFFF);

    // The page colour recolours the option windows.
    a.dialogs.colorAnswers.push_back(0x654321);
    w().Button69->Click();
    EXPECT_EQ(w().color(), 0x654321);
    EXPECT_EQ(a.program->rubySenderWindow().color(), 0x654321);
    EXPECT_EQ(a.program->desktopCoverWindow().color(), 0x654321);
}

} // namespace
} // namespace mirelo::testing
