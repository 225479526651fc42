// The result sheet in a running display edition: its pages and their
// operations, the store's file, and the sheet shown here and sent to the
// members on the simulated LAN.
#include "../fixtures.h"
#include "../../fixtures/same_pixels.h"
#include "score_fixtures.h"

#include "display-edition/scoreboard/score_page.h"
#include "suite/slides/slide_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
namespace sb = display::scoreboard;

// The port sentToB() filters by, so traffic of A on other ports does not count as sent page lines.
constexpr int kSlidePort = 6733;

display::TFtabletennis1& sheetOf(Station& s) { return s.program->scoreSheetWindow(); }
display::TFtabletennis2& formatOf(Station& s) { return s.program->scoreFormatWindow(); }

// A blank page whose field 1 reads name.
Lines pageNamed(const std::string& name)
{
    Lines page = sb::scoreTemplatePage();
    // The name replaces what stands before the record's first comma, and the comma with all behind
    // it stays, so place, size, colour and font remain the template's. A comma inside name would
    // push those fields one place on. The name comes as UTF-8 and goes in as CP932.
    page[1] = sj(name) + page[1].substr(page[1].find(','));
    return page;
}

Lines pagesNamed(const std::vector<std::string>& names)
{
    Lines out;
    for (const std::string& n : names) {
        const Lines p = pageNamed(n);
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// The field-1 text of every whole page of the store.
std::vector<std::string> pageNames(const Lines& store)
{
    std::vector<std::string> out;
    // A page counts when all its 31 lines are there: 62 lines give two names, 61 give one.
    // Left-over lines therefore do not show in the result, and a test that cares has to check the
    // line count too.
    for (std::size_t at = 0; at + 31 <= store.size(); at += 31)
        out.push_back(text::toUtf8(sb::SplitScoreLine(store[at + 1])[0]));
    return out;
}

// Display A alone with its result sheet opened by the main window's button.
struct ScoreSheet : SettledDisplay {
    display::TFtabletennis1& sheet() { return sheetOf(a); }
    display::TFtabletennis2& format() { return formatOf(a); }
    void SetUp() override
    {
        SettledDisplay::SetUp();
        // The first press opens the sheet and puts one blank page into its store, so every test
        // here starts at page 1 of 1.
        w().Button75->Click();
        // Boxes shown while starting up are dropped, so a test can count its own from zero.
        a.dialogs.clear();
    }
    std::filesystem::path file(const std::string& utf8Name) { return folderOf(a) / utf8Name; }
    // The store from a file of these pages, through "前ﾛｰﾙ読込".
    void loadPages(const Lines& lines, const std::string& name = "pages.sl1")
    {
        // A failed ASSERT leaves only this helper and the calling test runs on, with the failure
        // recorded.
        ASSERT_TRUE(slides::writeSlideFile(file(name), lines));
        // The answer has to be queued before the click, because the open dialog asks for it while
        // Button3 is being handled.
        a.dialogs.fileAnswers = {file(name)};
        sheet().Button3->Click();
    }
    // Goes through the page box like a user typing, so the sheet's own handling of the number
    // runs. Numbers outside the store are allowed; the page cases use -4 and 9.
    void goTo(int page) { sheet().Edit2->setText(std::to_string(page)); }
    // Field 1 as the sheet shows it, whereas store() reads the page memo. The tests compare both
    // because an operation can change one and miss the other.
    std::string shown() { return text::toUtf8(sheet().ScoreFields[0]->Text()); }
    std::vector<std::string> store() { return pageNames(sheet().Memo2->lines()); }
};

TEST_F(ScoreSheet, FirstPressGivesOneBlankPageAtTheTablesPlacesAndTheSecondAnother)
{
    EXPECT_EQ(sheet().Memo2->lines(), typedTemplate());
    EXPECT_EQ(sheet().Edit2->Text(), "1");
    EXPECT_EQ(sheet().Label2->Caption(), "1/1");
    // The expected texts come from the template typed out for the tests, the expected places from
    // the table of defaults, so the template and the table are held against each other through the
    // sheet.
    const sb::ScorePage blank = sb::readScorePage(typedTemplate()).page;
    for (std::size_t k = 0; k < 30; ++k) {
        const ui::Edit& f = *sheet().ScoreFields[k];
        EXPECT_EQ(f.Text(), blank.texts[k]) << k;
        EXPECT_EQ(f.Left(), sb::kScoreFieldDefaults[k].x) << k;
        EXPECT_EQ(f.Top(), sb::kScoreFieldDefaults[k].y) << k;
        EXPECT_EQ(f.Width(), sb::kScoreFieldDefaults[k].width) << k;
        EXPECT_EQ(f.font().Size, sb::kScoreFieldDefaults[k].size) << k;
    }
    // The height is no part of the loop above, so it is pinned here by number for two fields.
    EXPECT_EQ(sheet().ScoreFields[0]->Height(), 20);
    EXPECT_EQ(sheet().ScoreFields[2]->Height(), 27);
    // The backdrop the template names lies in the program folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(file("試合結果（４名ブロック）背景.jpg")));

    // Pressing again with the sheet already filled appends another blank page and moves to it,
    // hence 2/2 and not 1/2.
    w().Button75->Click();
    EXPECT_EQ(sheet().Label2->Caption(), "2/2");
    EXPECT_EQ(sheet().Memo2->lines(), pagesNamed({"１", "１"}));
}

TEST_F(ScoreSheet, SaveRightAfterTheFirstPressWritesTheTemplatePageAndAFailedWriteKeepsTheLabel)
{
    // The save dialog takes its answer from this queue during the click, so the path is set first.
    a.dialogs.saveAnswers = {file("卓球得点表.sl1")};
    sheet().Button6->Click();
    // What the dialog was opened with is checked apart from the answer: the proposed name and
    // extension must be there before the user chooses anything.
    ASSERT_EQ(a.dialogs.savesAsked.size(), 1U);
    EXPECT_EQ(a.dialogs.savesAsked[0].FileName, sj("卓球得点表.sl1"));
    EXPECT_EQ(a.dialogs.savesAsked[0].DefaultExt, "sl1");
    // Read back from the disk, so the line ends count as well: the 31 lines come to 1520 bytes.
    const slides::SlideFileRead r = slides::readSlideFile(file("卓球得点表.sl1"));
    EXPECT_EQ(r.lines, typedTemplate());
    EXPECT_EQ(r.textBytes, 1520U);
    EXPECT_EQ(sheet().Label1->Caption(), sj("卓球得点表.sl1"));

    // A folder stands at the name: nothing written, the error told, the
    // label as it was.
    std::filesystem::create_directory(file("dir.sl1"));
    a.dialogs.saveAnswers = {file("dir.sl1")};
    sheet().Button6->Click();
    // Exactly one box, which also shows that the successful save before it raised none.
    ASSERT_EQ(a.dialogs.shown.size(), 1U);
    EXPECT_NE(a.dialogs.shown[0].text.find(sj(" を作成できません")), std::string::npos);
    EXPECT_EQ(sheet().Label1->Caption(), sj("卓球得点表.sl1"));
}

// One row of the page test: a store to load, a page to start from, the steps, and the state
// expected afterwards. The steps get the fixture as an argument, so the rows need no capture.
struct PageCase {
    const char* name;
    std::vector<std::string> pages; // the store loaded first
    int start;                      // the page shown before the steps
    std::function<void(ScoreSheet&)> steps;
    std::vector<std::string> after; // field 1 of every page afterwards
    const char* counter;
    const char* shown;   // field 1 as the sheet shows it
    const char* message; // the one box shown, or nothing
};

// All rows run in one and the same window, one after the other. Whatever outlives a page
// operation, such as the check boxes and the copy buffer, has to be put back before the next row
// or its result would depend on the order of the rows.
TEST_F(ScoreSheet, PageOperationsKeepStoreCounterAndFieldsInStep)
{
    const char* lastPage = "最後のページです。";
    const std::vector<PageCase> cases = {
        {"next on the last page", {"P1", "P2", "P3"}, 3, [](ScoreSheet& t) { t.sheet().Button4->Click(); },
         {"P1", "P2", "P3"}, "3/3", "P3", lastPage},
        {"previous on the first page", {"P1", "P2"}, 1, [](ScoreSheet& t) { t.sheet().Button5->Click(); },
         {"P1", "P2"}, "1/2", "P1", "先頭のページです。"},
        {"box at -4", {"P1", "P2", "P3"}, 2, [](ScoreSheet& t) { t.goTo(-4); }, {"P1", "P2", "P3"}, "1/3", "P1",
         "先頭のページです。"},
        {"a number beyond the last page", {"P1", "P2", "P3"}, 1, [](ScoreSheet& t) { t.goTo(9); },
         {"P1", "P2", "P3"}, "3/3", "P3", lastPage},
        {"letters in the box", {"P1", "P2"}, 2, [](ScoreSheet& t) { t.sheet().Edit2->setText("x"); },
         {"P1", "P2"}, "2/2", "P2", nullptr},
        {"delete the last of three, then type into page 2 and leave it", {"P1", "P2", "P3"}, 3,
         [](ScoreSheet& t) {
             t.sheet().Button9->Click();
             // Checked midway: with page 3 of three gone, the sheet falls back to the new last
             // page, and the typing below has to land in that one.
             EXPECT_EQ(t.sheet().Label2->Caption(), "2/2");
             EXPECT_EQ(t.shown(), "P2");
             t.sheet().ScoreFields[0]->setText("typed");
             // Leaving the page is what the row relies on to bring the typed text into the store;
             // the result is looked at after this step.
             t.goTo(1);
         },
         {"P1", "typed"}, "1/2", "P1", nullptr},
        {"delete a single page", {"P1"}, 1, [](ScoreSheet& t) { t.sheet().Button9->Click(); }, {"P1"}, "1/1", "P1",
         "最後の１枚です。削除できません。"},
        {"delete the first of three", {"P1", "P2", "P3"}, 1, [](ScoreSheet& t) { t.sheet().Button9->Click(); },
         {"P2", "P3"}, "1/2", "P2", nullptr},
        {"insert on 2 of 3", {"P1", "P2", "P3"}, 2, [](ScoreSheet& t) { t.sheet().Button8->Click(); },
         {"P1", "１", "P2", "P3"}, "2/4", "１", nullptr},
        {"add at 1 of 3", {"P1", "P2", "P3"}, 1, [](ScoreSheet& t) { t.sheet().Button13->Click(); },
         {"P1", "P2", "P3", "１"}, "4/4", "１", nullptr},
        {"two copies collected, pasted at the end of three", {"P1", "P2", "P3"}, 1,
         [](ScoreSheet& t) {
             // CheckBox1 makes copies add up and CheckBox2 sends the paste to the end. P1 and then
             // P2 are copied, so they become pages 4 and 5 in that order, and the sheet shows the
             // first pasted page: 4/5.
             t.sheet().CheckBox1->setChecked(true);
             t.sheet().CheckBox2->setChecked(true);
             t.sheet().Button10->Click();
             t.goTo(2);
             t.sheet().Button10->Click();
             t.sheet().Button12->Click();
         },
         {"P1", "P2", "P3", "P1", "P2"}, "4/5", "P1", nullptr},
        {"a copy pasted in place on page 1", {"P1", "P2", "P3"}, 3,
         [](ScoreSheet& t) {
             // With CheckBox2 off, the paste goes in before the page shown. P3 is copied, page 1
             // is chosen, and the store becomes P3, P1, P2, P3 with the pasted page shown as 1/4.
             t.sheet().Button10->Click();
             t.goTo(1);
             t.sheet().Button12->Click();
         },
         {"P3", "P1", "P2", "P3"}, "1/4", "P3", nullptr},
        {"a copy replaced by the next one", {"P1", "P2"}, 1,
         [](ScoreSheet& t) {
             // CheckBox1 is off here, so the copy of P2 takes the place of the copy of P1 and the
             // paste adds one page, not two.
             t.sheet().Button10->Click();
             t.goTo(2);
             t.sheet().Button10->Click();
             t.sheet().CheckBox2->setChecked(true);
             t.sheet().Button12->Click();
         },
         {"P1", "P2", "P2"}, "3/3", "P2", nullptr},
        {"paste after the copy buffer was emptied", {"P1", "P2"}, 2,
         [](ScoreSheet& t) {
             t.sheet().Button10->Click();
             // Once emptied, the buffer gives the paste nothing to insert: store and page stay as
             // they were and no box appears.
             t.sheet().Button11->Click();
             t.sheet().Button12->Click();
         },
         {"P1", "P2"}, "2/2", "P2", nullptr},
        {"initialise", {"P1", "P2", "P3"}, 3,
         [](ScoreSheet& t) {
             t.sheet().Button7->Click();
             EXPECT_EQ(t.sheet().Label1->Caption(), sj("初期化"));
         },
         {"１"}, "1/1", "１", nullptr},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the boxes back and emptying the buffer undoes what the row before may have left.
        // Without this, the rows with a single copy could paste pages collected earlier.
        sheet().CheckBox1->setChecked(false);
        sheet().CheckBox2->setChecked(false);
        sheet().Button11->Click();
        loadPages(pagesNamed(c.pages));
        goTo(c.start);
        // Stops the test if the row does not start where it should, as its results would then mean
        // nothing. Pages count from 1 and the vector from 0, so start 3 is compared with pages[2].
        ASSERT_EQ(shown(), c.pages[static_cast<std::size_t>(c.start - 1)]);
        // Loading and going to the start page come before this, so the count of boxes below
        // belongs to the steps alone.
        a.dialogs.clear();
        c.steps(*this);
        EXPECT_EQ(store(), c.after);
        // Catches lines left behind by a delete or an insert, which store() would pass over as an
        // incomplete page. Five pages must give 155 lines.
        EXPECT_EQ(sheet().Memo2->lineCount(), static_cast<int>(31 * c.after.size()));
        EXPECT_EQ(sheet().Label2->Caption(), c.counter);
        EXPECT_EQ(shown(), c.shown);
        // Memo1 holds the page shown, a page line and 30 records, whatever the operation did to
        // the store.
        EXPECT_EQ(sheet().Memo1->lines().size(), 31U);
        if (c.message) {
            ASSERT_EQ(a.dialogs.shown.size(), 1U);
            EXPECT_EQ(a.dialogs.shown[0].text, sj(c.message));
        } else {
            // The text after the arrows is evaluated when the check fails, so shown[0] is not
            // touched while the list is empty.
            EXPECT_TRUE(a.dialogs.shown.empty()) << text::toUtf8(a.dialogs.shown[0].text);
        }
    }
}

TEST_F(ScoreSheet, LoadTakesTheFileWholeAndAFailedLoadKeepsTheStore)
{
    loadPages(pagesNamed({"P1", "P2", "P3"}));
    // Starts from the third page, which the file loaded next does not have: the load must bring
    // the sheet back to page 1 and not keep the old number.
    goTo(3);
    const Lines two = pagesNamed({"F1", "F2"});
    loadPages(two, "two.sl1");
    EXPECT_EQ(sheet().Label2->Caption(), "1/2");
    EXPECT_EQ(shown(), "F1");
    EXPECT_EQ(sheet().Label1->Caption(), "two.sl1");
    const Lines loaded = sheet().Memo2->lines();
    ASSERT_EQ(loaded.size(), 62U);
    EXPECT_EQ(Lines(loaded.begin() + 31, loaded.end()), Lines(two.begin() + 31, two.end()));

    a.dialogs.clear();
    // A path without a file behind it. The failure must come before the store is replaced, so the
    // pages and the label of the load before it are still there.
    a.dialogs.fileAnswers = {file("missing.sl1")};
    sheet().Button3->Click();
    ASSERT_EQ(a.dialogs.shown.size(), 1U);
    EXPECT_NE(a.dialogs.shown[0].text.find(sj(" は開けません")), std::string::npos);
    EXPECT_EQ(store(), (std::vector<std::string>{"F1", "F2"}));
    EXPECT_EQ(sheet().Label1->Caption(), "two.sl1");

    // Cancelled: nothing changes.
    sheet().Button3->Click();
    EXPECT_EQ(store(), (std::vector<std::string>{"F1", "F2"}));
}

// Traces one page through load, display and storing. Record 1 carries 255 and Font1, record 2
// clRed and Font2, and after storing all 30 records carry the first one's values.
TEST_F(ScoreSheet, StoredPageTakesRecordOnesColourAndFontAndAnEmptyTitleStaysEmpty)
{
    Lines page = sb::scoreTemplatePage();
    page[0] = "-";
    page[1] = sj("a,10,20,9,255,,,,,,Font1");
    page[2] = sj("b,30,40,12,clRed,1,2,3,,,Font2");
    loadPages(page);
    EXPECT_EQ(sheet().Edit1->Text(), "");
    // The colour of the whole page sits in the format window's box, taken from record 1, while
    // places stay a matter of each record: field 2 stands at its own 30.
    EXPECT_EQ(format().Edit88->Text(), "255");
    EXPECT_EQ(sheet().ScoreFields[1]->Left(), 30);
    sheet().Button1->Click(); // stores the page, then shows it
    const Lines stored = sheet().Memo2->lines();
    for (std::size_t k = 1; k <= 30; ++k) {
        const slides::SlideFields f = sb::SplitScoreLine(stored[k]);
        EXPECT_EQ(f[4], "255") << k;
        EXPECT_EQ(f[10], "Font1") << k;
    }
    // The 1, 2, 3 that came with record 2 are gone: the fields between colour and font are written
    // empty.
    EXPECT_EQ(stored[2], sj("b,30,40,12,255,,,,,,Font1"));
    // The comma directly after the dash shows that the title was left empty and not filled with a
    // default.
    EXPECT_EQ(stored[0].substr(0, 2), "-,");
}

// A with the sheet, B in A's slot 1 (checked); B knows A.
struct SheetOnTheLan : MembersByHand, ::testing::Test {
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with
        // stations that did not start.
        ASSERT_TRUE(startAll());
        setMembers(a, {{"192.168.1.20", true}});
        setMembers(b, {{"192.168.1.10", true}});
        // Lets the traffic caused by the member lists finish before the sheet is opened;
        // clearSent() below then leaves an empty record for the test.
        settle();
        wa().Button75->Click();
        a.dialogs.clear();
        lan.lan.clearSent();
    }
    display::TFtabletennis1& sheet() { return sheetOf(a); }
    std::vector<std::string> sentToB()
    {
        std::vector<std::string> out;
        // Filtered by receiver as well as port, so that lines for another address could not make
        // up the expected number.
        for (const net::SentRecord& r : sentTo(lan, kSlidePort))
            if (r.toAddress == "192.168.1.20")
                out.push_back(r.bytes);
        return out;
    }
    void click(ui::Button* b)
    {
        b->Click();
        // A click may leave work waiting on the simulated clock. Running it until idle lets the
        // sending finish and B draw, without which records and images would be compared too early.
        lan.clock.runUntilIdle();
    }
};

TEST_F(SheetOnTheLan, SendAndShowGivesTheMemberThePageAndTheSameImage)
{
    sheet().ScoreFields[2]->setText(sj("山田　太郎"));
    click(sheet().Button2);
    const std::vector<std::string> sent = sentToB();
    // 32 records: the page line, 30 field records and the end mark.
    ASSERT_EQ(sent.size(), 32U);
    const Lines page = sheet().Memo1->lines();
    EXPECT_EQ(Lines(sent.begin(), sent.end() - 1), page);
    EXPECT_EQ(sent.back(), "$set$");
    // Record 3 belongs to ScoreFields[2], because the page line takes place 0 among the records
    // sent.
    EXPECT_EQ(sb::SplitScoreLine(sent[3])[0], sj("山田　太郎"));
    EXPECT_FALSE(wa().realTimeDisplay());
    EXPECT_TRUE(samePixels(*wa().Image2, *wb().Image2));
}

TEST_F(SheetOnTheLan, SendShowNextOnTheLastPageSendsAndStays)
{
    click(sheet().Button17);
    // The whole page goes out although there is no next one; the box about the last page comes in
    // addition, and the page number does not move.
    EXPECT_EQ(sentToB().size(), 32U);
    EXPECT_EQ(a.dialogs.count(sj("最後のページです。")), 1);
    EXPECT_EQ(sheet().Edit2->Text(), "1");
    EXPECT_EQ(sheet().Label2->Caption(), "1/1");
}

TEST_F(SheetOnTheLan, SendAloneAndWhiteEraseSendThePageLineAndTheEndMark)
{
    click(sheet().Button20);
    // Sending alone passes on the page line without the 30 records, so two records are expected
    // where the full page gives 32.
    EXPECT_EQ(sentToB(), (Lines{sheet().Memo1->line(0), "$set$"}));

    lan.lan.clearSent();
    click(sheet().Button15);
    EXPECT_EQ(sentToB(), (Lines{sj("-白消去,clWhite,,,,,,,,,,,,,,,"), "$set$"}));
    // The erase has to reach A's own picture as well as B's. Two opposite corners and the middle
    // are sampled, with 1 taken off width and height since pixels count from 0.
    for (display::Tvesk2e* w : {&wa(), &wb()}) {
        const ui::Bitmap& img = w->Image2->Picture();
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{img.Width() / 2, img.Height() / 2},
                                   std::pair{img.Width() - 1, img.Height() - 1}})
            EXPECT_EQ(img.Canvas().Pixels(x, y), ui::clWhite) << x << "," << y;
    }
}

TEST_F(SheetOnTheLan, ShowingAndSendingLeavesTheSlideWindowAlone)
{
    display::TForm3& slides = a.program->slidePreRollWindow();
    // The slide window gets contents of its own, one page with one record, so that anything the
    // sheet wrote there would be noticed.
    slides.Edit7->setText(sj("-スライド,,,,,,,,,,,,,,,,"));
    slides.RichEdit1->setText(sj("一行,40,40,24,clRed,,,,,,\r\n"));
    slides.RichEdit2->setText(sj("-スライド,,,,,,,,,,,,,,,,\r\n一行,40,40,24,clRed,,,,,,\r\n"));
    // The state is read back from the controls and not taken from the literals, so a control that
    // holds its text in another form does not upset the comparison.
    const std::string line = slides.Edit7->Text();
    const std::string records = slides.RichEdit1->Text();
    const std::string buffer = slides.RichEdit2->Text();
    const std::string shownPage = slides.Label2->Caption();
    // Covers show, send and show, send alone and white erase, each run until idle before the next.
    for (ui::Button* b : {sheet().Button1, sheet().Button2, sheet().Button20, sheet().Button15})
        click(b);
    EXPECT_EQ(slides.Edit7->Text(), line);
    EXPECT_EQ(slides.RichEdit1->Text(), records);
    EXPECT_EQ(slides.RichEdit2->Text(), buffer);
    EXPECT_EQ(slides.Label2->Caption(), shownPage);
}

} // namespace
} // namespace mirelo::testing
