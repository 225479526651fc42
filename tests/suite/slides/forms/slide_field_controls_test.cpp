// The page and line controls of a slide window and the records they make
// and read: every field form through the controls and back, the texts the
// composers guard, the comma messages, and the holders a page is shown in.
#include "suite/slides/forms/slide_field_controls.h"
#include "suite/slides/slide_file.h"
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::slides::forms {
namespace {

using text::sj;
using Radio = ui::RadioButton* SlideFieldControls::*;
using Box = ui::Edit* SlideFieldControls::*;
using Lines = std::vector<std::string>;
using C = SlideFieldControls;

// The fixture is itself the view the binding reports to, so a test reads messages and flips
// warnings directly. Members are built in the order declared: sched and dialogs before app, and
// app before form, because each is handed to the next by reference.
struct SlideFields : ::testing::Test, SlideFieldView {
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form form{app, "Form3", "slides"};
    C c;
    ui::ColorDialog edgeDialog;
    SlideFieldBinding binding{*this};
    bool warnings = true;
    Lines messages;

    bool commaMessagesOn() const override { return warnings; }
    void showMessage(const std::string& text) override { messages.push_back(text); }

    // Each radio group on a parent of its own, as the windows have them.
    void group(std::initializer_list<Radio> radios, std::initializer_list<Box> boxes)
    {
        // names_ runs on from call to call, so the generated names all differ.
        auto* g = ui::Control::create<ui::GroupBox>(&form, "Group" + std::to_string(names_++), "");
        // The lists hold pointers to members of SlideFieldControls, so each new control goes
        // straight into the member the caller named.
        for (Radio r : radios)
            c.*r = ui::Control::create<ui::RadioButton>(g, "Radio" + std::to_string(names_++), "");
        for (Box b : boxes)
            c.*b = ui::Control::create<ui::Edit>(g, "Box" + std::to_string(names_++));
    }

    // Boxes that belong to no choice sit on the form, the rest share a group box with their radio
    // buttons. Checking a button clears its siblings under the same parent, so two choices put
    // into one group would switch each other off.
    SlideFields()
    {
        for (Box b : {&C::Edit7, &C::Edit1, &C::Edit8, &C::Edit5})
            c.*b = ui::Control::create<ui::Edit>(&form, "Box" + std::to_string(names_++));
        c.RichEdit1 = ui::Control::create<ui::RichEdit>(&form, "RichEdit1");
        // Edit1 picks records by line number, so a long record must not be wrapped into several
        // display lines.
        c.RichEdit1->setWordWrap(false);
        c.ColorDialog2 = &edgeDialog;
        group({&C::RadioButton39, &C::RadioButton15, &C::RadioButton16, &C::RadioButton17, &C::RadioButton38},
              {&C::Edit18});
        group({&C::RadioButton18, &C::RadioButton19, &C::RadioButton20}, {&C::Edit9});
        group({&C::RadioButton24, &C::RadioButton25}, {&C::Edit12});
        group({&C::RadioButton26, &C::RadioButton27}, {&C::Edit13});
        group({&C::RadioButton28, &C::RadioButton29}, {&C::Edit14});
        group({&C::RadioButton30, &C::RadioButton31}, {&C::Edit15});
        group({&C::RadioButton50, &C::RadioButton51}, {&C::Edit32});
        // The empty second list is allowed: this choice has buttons only.
        group({&C::RadioButton52, &C::RadioButton42, &C::RadioButton44, &C::RadioButton43, &C::RadioButton45}, {});
        group({&C::RadioButton53, &C::RadioButton54}, {&C::Edit33});
        group({&C::RadioButton55, &C::RadioButton56}, {&C::Edit34});
        group({&C::RadioButton57, &C::RadioButton47}, {&C::Edit35});
        group({&C::RadioButton58, &C::RadioButton49}, {&C::Edit36});
        group({&C::RadioButton60, &C::RadioButton62}, {&C::Edit31});
        group({&C::RadioButton1, &C::RadioButton2, &C::RadioButton3, &C::RadioButton48, &C::RadioButton46},
              {&C::Edit2});
        group({&C::RadioButton4, &C::RadioButton64, &C::RadioButton5, &C::RadioButton40, &C::RadioButton6},
              {&C::Edit3});
        group({&C::RadioButton7, &C::RadioButton8}, {&C::Edit4});
        group({&C::RadioButton9, &C::RadioButton10, &C::RadioButton11, &C::RadioButton12, &C::RadioButton13,
               &C::RadioButton41, &C::RadioButton14},
              {&C::Edit6});
        group({&C::RadioButton21, &C::RadioButton22, &C::RadioButton23}, {&C::Edit10, &C::Edit11});
        group({&C::RadioButton32, &C::RadioButton59, &C::RadioButton33}, {&C::Edit16});
        group({&C::RadioButton34, &C::RadioButton35}, {&C::Edit20, &C::Edit21});
        group({&C::RadioButton37, &C::RadioButton36}, {&C::Edit17});
        // Attached last, once the pointers of c have their controls.
        binding.attach(c);
    }

    // The line the composer writes for line n (from 1) of RichEdit1 after
    // it was read into the controls; the line is emptied in between.
    std::string lineBack(int n)
    {
        // Edit1 counts lines from 1 while setLine and line count from 0, hence the n - 1 below.
        c.Edit1->setText(text::intToStr(n));
        EXPECT_EQ(binding.ParseLineRecord(), 0);
        // With the placeholder in the line, a composer that wrote nothing would give back "gone"
        // instead of passing by luck.
        c.RichEdit1->setLine(n - 1, "gone");
        EXPECT_EQ(binding.ComposeLineRecord(), 0);
        return c.RichEdit1->line(n - 1);
    }
    // The same round trip for a page line, which has Edit7 to itself, so no line number is chosen
    // first.
    std::string pageLineBack(const std::string& line)
    {
        c.Edit7->setText(line);
        EXPECT_EQ(binding.ParsePageLine(), 0);
        c.Edit7->setText("gone");
        EXPECT_EQ(binding.ComposePageLine(), 0);
        return c.Edit7->Text();
    }
    // Field n (from 1) of a line.
    static std::string field(const std::string& line, int n)
    {
        return SlideFieldSplit(line)[static_cast<std::size_t>(n - 1)];
    }

private:
    int names_ = 0;
};

// The samples go through one set of controls that is not reset in between, so a button or box left
// over from the sample before would show up as a difference. Page lines have 17 fields (16 commas)
// and records 11 (10 commas).
TEST_F(SlideFields, EveryFieldFormReadIntoTheControlsComposesBackByteForByte)
{
    const Lines pages = {
        sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,"),
        sj("-表紙,stay,同じ,0,0,640,480,動画.avi,play,10,20,240,320,00:01:02:003,,,"),
        "-a,clWhite,bg.bmp,-10,,800,,v.mpg,stop,,,0,0,,,,",
        "-b,clBlack,,,-5,,600,,pause,,,,,,,,",
        "-c,255,x.jpg,,,,,,prev,1,,,,12:00:00:000,,,",
        "---A,16777215,,,,,,,,,,,,,,,",
    };
    for (const std::string& line : pages)
        EXPECT_EQ(pageLineBack(line), line) << text::toUtf8(line);

    const Lines records = {
        ",,20,,,c,c,,,,",
        sj("見出し,c,c,36,clRed,0,3,j,,,ＭＳ Ｐゴシック"),
        sj("＊-5度,r1.5,r2,18,clBlack,c,c,45,,,"),
        "pic.jpg,o30,o-20,,255,,,,640,480,",
        sj("ルビ,-30,100,,clYellow,16777215,1,-90,,,IPAGothic"),
        ",,,,clWhite,,,,,,",
        "x,0,0,0,clBlue,c,c,,,,",
        ",,,,,,,,,,",
    };
    c.RichEdit1->setText(slideFileText(records));
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(lineBack(static_cast<int>(i) + 1), records[i]) << text::toUtf8(records[i]);
    // All records sat in the holder together, so this also shows that composing one line leaves
    // its neighbours alone.
    EXPECT_EQ(c.RichEdit1->lines(), records);
    // No sample comes near the twentieth comma, the first one that raises a message.
    EXPECT_TRUE(messages.empty());
}

// A half-width comma separates fields and a leading hyphen opens a page line, so typed text that
// has either must be changed before it is stored.
TEST_F(SlideFields, TitlesAndTextsKeepTheirKindAndTheirCommasAreFullWidth)
{
    c.RadioButton24->setChecked(true);
    struct Title {
        std::string typed, lineStart, box;
    };
    // A title without a hyphen gets one in the page line but not in its box, while "---A" is
    // stored as typed. The full-width comma of the third title shows in both places.
    for (const Title& t : std::vector<Title>{{sj("１ページ"), sj("-１ページ,"), sj("１ページ")},
                                             {"---A", "---A,", "---A"},
                                             {sj("題,名"), sj("-題，名,"), sj("題，名")}}) {
        c.Edit8->setText(t.typed);
        binding.ComposePageLine();
        // rfind from position 0 can only match at the very start, so this is a starts-with test;
        // the rest of the page line depends on the other controls.
        EXPECT_EQ(c.Edit7->Text().rfind(t.lineStart, 0), 0u) << text::toUtf8(c.Edit7->Text());
        EXPECT_EQ(c.Edit8->Text(), t.box);
    }

    // Ten commas make one blank record of 11 fields for the composer to write over.
    c.RichEdit1->setText(",,,,,,,,,,\r\n");
    c.Edit1->setText("1");
    c.RadioButton1->setChecked(true);
    struct Text {
        std::string typed, stored;
    };
    // Here the hyphen is the thing to avoid: "-5度" would turn the record into a page line, so it
    // is stored with "＊" in front. "5度" needs no guard and stays.
    for (const Text& t : std::vector<Text>{{sj("-5度"), sj("＊-5度")}, {"a,b", sj("a，b")}, {sj("5度"), sj("5度")}}) {
        c.Edit5->setText(t.typed);
        binding.ComposeLineRecord();
        EXPECT_EQ(field(c.RichEdit1->line(0), 1), t.stored);
        EXPECT_EQ(c.Edit5->Text(), t.stored);
        // The typed comma made no extra field, because it was full-width before the record was put
        // together.
        EXPECT_EQ(SlideFieldSplit(c.RichEdit1->line(0)).extraCommas, 0);
    }
    EXPECT_FALSE(IsPageLine(c.RichEdit1->line(0)));

    // Fields over 255 bytes are cut without splitting a character.
    c.Edit5->setText(std::string(254, 'b') + sj("表"));
    // 254 bytes and a two-byte character make 256. A cut at byte 255 would keep half of the
    // character, so all of it is dropped and 254 bytes remain.
    binding.ComposeLineRecord();
    EXPECT_EQ(field(c.RichEdit1->line(0), 1), std::string(254, 'b'));
}

TEST_F(SlideFields, PositionsColoursAndTheVideoBoxesReadAndWriteAsTheirForms)
{
    struct Case {
        const char* x;
        ui::RadioButton* C::*radio;
        const char* box;
    };
    // Each text is field 2 of the record. Its first letter picks the button, and for r and o the
    // remainder goes into the box, so "r1.5" leaves "1.5" there; a plain number goes in whole.
    const std::vector<Case> cases = {
        {"c12", &C::RadioButton2, "7"}, // the first letter decides; the box is left
        {"-30", &C::RadioButton3, "-30"},
        {"r1.5", &C::RadioButton48, "1.5"},
        {"o-20", &C::RadioButton46, "-20"},
        {"", &C::RadioButton1, ""},
    };
    for (const Case& k : cases) {
        // The known "7" tells a box left alone, as with "c12", from one that was written or
        // emptied.
        c.Edit2->setText("7");
        c.RichEdit1->setText("t," + std::string(k.x) + ",,,clRed,,,,,,\r\n");
        c.Edit1->setText("1");
        EXPECT_EQ(binding.ParseLineRecord(), 0);
        EXPECT_TRUE((c.*k.radio)->Checked()) << k.x;
        EXPECT_EQ(c.Edit2->Text(), k.box) << k.x;
    }
    // A colour name the buttons do not have leaves them as they were.
    ASSERT_TRUE(c.RadioButton12->Checked());
    // RadioButton12 is still checked from the clRed of the last case. An unknown name must neither
    // move it nor fall back to RadioButton9, the first of the group.
    c.RichEdit1->setText("t,,,,clGreen,,,,,,\r\n");
    binding.ParseLineRecord();
    EXPECT_TRUE(c.RadioButton12->Checked());
    EXPECT_FALSE(c.RadioButton9->Checked());

    // A video height given and a width kept.
    c.RadioButton47->setChecked(true);
    c.Edit35->setText("240");
    c.RadioButton58->setChecked(true);
    // RadioButton58 is the form that keeps the width, so this 320 must not reach field 13.
    c.Edit36->setText("320");
    binding.ComposePageLine();
    EXPECT_EQ(field(c.Edit7->Text(), 12), "240");
    EXPECT_EQ(field(c.Edit7->Text(), 13), "");
    // A window place chosen with an empty box is written as 0, in the box
    // too; the box of a place kept is not read.
    c.RadioButton25->setChecked(true);
    c.Edit12->setText({});
    c.RadioButton26->setChecked(true);
    c.Edit13->setText("55");
    binding.ComposePageLine();
    EXPECT_EQ(field(c.Edit7->Text(), 4), "0");
    EXPECT_EQ(c.Edit12->Text(), "0");
    EXPECT_EQ(field(c.Edit7->Text(), 5), "");
    // Still 17 fields: blank values keep their commas, so later fields do not shift.
    EXPECT_EQ(std::count(c.Edit7->Text().begin(), c.Edit7->Text().end(), ','), 16);

    // An edge colour opens its dialog there; one that is no number stops
    // the reading at it.
    c.RichEdit1->setText("t,,,,,255,2,,,,\r\n");
    binding.ParseLineRecord();
    EXPECT_EQ(edgeDialog.Color, 255);
    EXPECT_EQ(c.Edit11->Text(), "2");
    c.RichEdit1->setText("t,,,,,red,4,,,,\r\n");
    EXPECT_THROW(binding.ParseLineRecord(), text::ConvertError);
    // The box has the bad text although the call threw, so it is filled before the number is
    // converted. The 4 in field 7 comes after that point, and Edit11 keeps the 2 of the record
    // before.
    EXPECT_EQ(c.Edit10->Text(), "red");
    EXPECT_EQ(c.Edit11->Text(), "2");
}

// Both readers count past the nineteenth comma: 25 commas give 25 - 19 = 6 messages from each, 12
// in all, and none with the switch off.
TEST_F(SlideFields, EachCommaBeyondTheNineteenthIsToldWhileTheSwitchIsOn)
{
    const auto commas = [](int n) { return std::string(static_cast<std::size_t>(n), ','); };
    struct Case {
        int commas;
        bool on;
        int told;
    };
    for (const Case& k : std::vector<Case>{{19, true, 0}, {20, true, 1}, {25, true, 6}, {25, false, 0}}) {
        warnings = k.on;
        messages.clear();
        c.RichEdit1->setText("t" + commas(k.commas) + "x\r\n");
        c.Edit1->setText("1");
        binding.ParseLineRecord();
        c.Edit7->setText("-p" + commas(k.commas) + "y");
        binding.ParsePageLine();
        const std::size_t told = static_cast<std::size_t>(k.told);
        // Asserted because the loop indexes messages up to this size. The line messages fill the
        // first half since ParseLineRecord ran first.
        ASSERT_EQ(messages.size(), 2 * told) << k.commas;
        for (std::size_t i = 0; i < told; ++i) {
            EXPECT_EQ(messages[i], sj(kLineCommasMessage));
            EXPECT_EQ(messages[told + i], sj(kPageLineCommasMessage));
        }
    }
}

// A number outside the holder is moved to the nearest line and the call returns 1 without reading;
// the next call finds it in range, fills the controls and returns 0. With two lines, 5 becomes 2
// and 0 becomes 1.
TEST_F(SlideFields, TheEditLineStaysInsideItsHolder)
{
    c.Edit5->setText("kept");
    c.Edit1->setText("1");
    EXPECT_EQ(binding.ParseLineRecord(), 1); // an empty holder: nothing to read
    EXPECT_EQ(c.Edit1->Text(), "0");
    EXPECT_EQ(c.Edit5->Text(), "kept");

    c.RichEdit1->setText("a,,,,,,,,,,\r\nb,,,,,,,,,,\r\n");
    c.Edit1->setText("5");
    EXPECT_EQ(binding.ParseLineRecord(), 1);
    // The line break at the end of the text opens no third line, so 2 is the last.
    EXPECT_EQ(c.Edit1->Text(), "2");
    EXPECT_EQ(c.Edit5->Text(), "kept");
    EXPECT_EQ(binding.ParseLineRecord(), 0);
    EXPECT_EQ(c.Edit5->Text(), "b");
    c.Edit1->setText("0");
    EXPECT_EQ(binding.ParseLineRecord(), 1);
    EXPECT_EQ(c.Edit1->Text(), "1");

    // A record composed just past the last line is added; further on,
    // nothing is written.
    c.Edit1->setText("3");
    binding.ComposeLineRecord();
    EXPECT_EQ(c.RichEdit1->lineCount(), 3);
    c.Edit1->setText("9");
    binding.ComposeLineRecord();
    EXPECT_EQ(c.RichEdit1->lineCount(), 3);
}

TEST_F(SlideFields, APageShownFromTheBufferAndStoredBack)
{
    auto* buffer = ui::Control::create<ui::RichEdit>(&form, "RichEdit2");
    buffer->setWordWrap(false);
    const Lines lines = {"-1,,,,,,,,,,,,,,,,", "a,,20,,,c,c,,,,", "", "-2,stay,,,,,,,,,,,,,,,", "b,c,c,,,,,,,,"};
    buffer->setText(slideFileText(lines));
    MemoSlideLines memo(*buffer);
    const std::optional<LoadedPage> page = nextPage(memo, {0, 0});
    ASSERT_TRUE(page);
    binding.showPage(*page);
    EXPECT_EQ(c.Edit7->Text(), lines[0]);
    EXPECT_EQ(c.RichEdit1->lines(), (Lines{lines[1], lines[2]}));
    EXPECT_EQ(c.Edit1->Text(), "1");
    EXPECT_EQ(c.Edit5->Text(), "a");
    EXPECT_TRUE(c.RadioButton39->Checked());

    // The shown page edited and stored: the later page moves with it.
    c.RichEdit1->deleteLine(1);
    // Three buffer lines are replaced by two, the page line and one record. "-2" moves from index
    // 3 to 2, so the next search has to go on from the returned span and not from page->span.
    EXPECT_EQ(storePage(memo, page->span, c.Edit7->Text(), c.RichEdit1->lines()), (PageSpan{0, 2}));
    EXPECT_EQ(buffer->lines(), (Lines{lines[0], lines[1], lines[3], lines[4]}));
    const std::optional<LoadedPage> second = nextPage(memo, {0, 2});
    ASSERT_TRUE(second);
    binding.showPage(*second);
    // Both buttons come from the second page: "stay" is field 2 of its page line, and the first c
    // of "b,c,c" is field 2 of its record.
    EXPECT_TRUE(c.RadioButton15->Checked());
    EXPECT_TRUE(c.RadioButton2->Checked());
}

} // namespace
} // namespace mirelo::slides::forms
