// The later build's display road: with folding on, every shown text goes
// through the input edition's fold (split at CR LF, the column box read as
// the input edition reads it), and its rows draw as the result sheet's
// build draws them.
#include "later_fixtures.h"

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// Checks how received text is split and folded into rows, and that the rows are drawn like those
// of the scoreboard build. The fixture turns folding on and leaves a single "X" in the box, so a
// test can see whether new text joins the last row or starts another. Text goes in through
// showReceivedText, and the whole box comes back as paragraphs.
struct LaterFold : SettledLaterDisplay {
    void SetUp() override
    {
        SettledLaterDisplay::SetUp();
        w().Startup.whileUnsettled([this] { w().CheckBox45->setChecked(true); });
        w().RichEdit2->clear();
        w().RichEdit2->addLine("X");
        lan.clock.runUntilIdle();
        a.dialogs.clear();
    }
    // Returns all the paragraphs, the ones there before included, so expected lists begin with the
    // "X" unless the text joined it.
    Lines shownAfter(const std::string& text)
    {
        w().Screen.showReceivedText(text);
        lan.clock.runUntilIdle();
        return paragraphs(w().RichEdit2->Text());
    }
};

TEST_F(LaterFold, APairOfPiecesWithAndWithoutTheEmptyLineMode)
{
    struct Case {
        const char* name;
        bool join;
        std::string text;
        Lines shown;
    } cases[] = {
        {"two pieces", false, "AB\r\nCD", {"X", "AB", "CD"}},
        {"two pieces, empty-line mode", true, "AB\r\nCD", {"XAB", "CD"}},
        {"a trailing pair gives one empty piece", false, "AB\r\n", {"X", "AB", ""}},
        {"a lone CR stays in its piece", false, "AB\rCD", {"X", "AB\rCD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().CheckBox8->setChecked(c.join);
        // Seeded again for each case, because shown text is added to what the box holds.
        w().RichEdit2->clear();
        w().RichEdit2->addLine("X");
        EXPECT_EQ(shownAfter(c.text), c.shown);
    }
}

TEST_F(LaterFold, ATextOf2047BytesIsShownAndOneOf2048IsNot)
{
    // At 100 columns 2047 bytes fold into 20 full rows and one of 47, which makes 21 after the
    // "X".
    w().Edit20->setText("100");
    const std::string before = w().RichEdit2->Text();
    // The refused text goes first, so the row count below also shows that nothing of it was kept.
    shownAfter(std::string(2048, 'a'));
    EXPECT_EQ(w().RichEdit2->Text(), before);
    const Lines lines = shownAfter(std::string(2047, 'a'));
    ASSERT_EQ(lines.size(), 1u + 21u);
    EXPECT_EQ(lines[1], std::string(100, 'a'));
    EXPECT_EQ(lines.back(), std::string(47, 'a'));
    EXPECT_TRUE(a.dialogs.shown.empty());
}

TEST_F(LaterFold, AColumnBoxWithoutANumberIsToldOnceAndTheLastGoodCountFolds)
{
    // Gives the fold a good count to fall back on: "abcdef" at 4 becomes "abcd" and "ef".
    w().Edit20->setText("4");
    shownAfter("abcdef");
    std::size_t reports = 0;
    // The empty box and "abc" hold no integer and fall back to 4. "0" is an integer, so it is
    // used, raised to 1, and gives one letter a row.
    for (const char* bad : {"", "abc", "0"}) {
        SCOPED_TRACE(bad);
        w().RichEdit2->clear();
        w().Edit20->setText(bad);
        // (the box's own spinner has told its conversion error already)
        a.dialogs.clear();
        const Lines lines = shownAfter("abcdef");
        // Shown a second time so that a report repeated for each line would be counted.
        shownAfter("abcdef");
        if (std::string(bad) == "0")
            EXPECT_EQ(lines, (Lines{"a", "b", "c", "d", "e", "f"})) << "a count below 1 folds at 1";
        else
            EXPECT_EQ(lines, (Lines{"abcd", "ef"}));
        for (const auto& d : a.dialogs.shown)
            reports += d.text.find(sj("は整数ではありません")) != std::string::npos;
    }
    EXPECT_EQ(reports, 1u) << "one report for the box that held no integer, over every line it folds";
}

TEST_F(LaterFold, TaggedRowsDrawAsTheScoreboardDrawsThemWithoutExplanationLines)
{
    // A LAN of its own lets the scoreboard station have the same name and address without meeting
    // the first one.
    Lan other;
    Station scoreboard{other, "A", {"192.168.1.10/24"}};
    ASSERT_TRUE(scoreboard.start(other.clock));
    other.clock.advance(5000);
    other.clock.runUntilIdle();
    const std::string text = sj("赤は`3あか`0、`[ルビ]`ruby`です");
    // Both windows get the same options and text, folding off, so a difference in the pictures can
    // come only from the drawing.
    for (display::Tvesk2e* m : {&w(), &scoreboard.w()}) {
        m->Startup.whileUnsettled([m] {
            m->CheckBox45->setChecked(false);
            m->CheckBox32->setChecked(true);
        });
        m->RichEdit2->clear();
        m->RichEdit2->addLine(text);
        m->RedrawScreen1();
    }
    lan.clock.runUntilIdle();
    other.clock.runUntilIdle();
    // Kept before one more redraw, which must add nothing to RichEdit3.
    const std::string explanation = w().RichEdit3->Text();
    w().RedrawScreen1();
    EXPECT_EQ(w().Image1->Picture().image(), scoreboard.w().Image1->Picture().image());
    EXPECT_EQ(w().RichEdit3->Text(), explanation);
}

} // namespace
} // namespace mirelo::testing
