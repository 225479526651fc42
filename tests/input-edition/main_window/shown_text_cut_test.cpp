// The full display box lets its oldest lines go while the skill measurement
// or the per-minute meter counts by the box's length: what was shown counts
// all the same, also when the cut reaches past where the count began.
#include "fixtures.h"

#include "platform/text/cp932.h"

namespace mirelo::testing {
namespace {

struct ShownTextCut : SettledInput {
    static constexpr int kBoxLimit = 1000;
    void SetUp() override
    {
        SettledInput::SetUp();
        w().RichEdit2->setMaxLength(kBoxLimit);
    }
    // A line of n characters (2n bytes with its line break).
    void show(int n) { w().AppendDisplayLine(std::string(static_cast<std::size_t>(2 * n - 2), 'x')); }
    // Fills the box to just under its limit, so that the next lines cut.
    void fillBox()
    {
        while (w().RichEdit2->Text().size() + 100 <= kBoxLimit)
            show(50);
    }
};

TEST_F(ShownTextCut, ASkillMeasurementAcrossCutsCountsWhatWasShown)
{
    // A measurement that starts in a full box (every line cuts, the first
    // cuts reach into the text before the start) and one that starts in an
    // emptier box (its start moves with the cuts below 0).
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "started full" : "started emptier");
        w().EraseCaptionLog(0);
        if (full)
            fillBox();
        w().CheckBox74->setChecked(true);
        w().Button40->Click();
        for (int i = 0; i < 40; ++i)
            show(50);
        ASSERT_LE(w().RichEdit2->Text().size(), static_cast<std::size_t>(kBoxLimit)) << "the box did cut";
        lan.clock.advance(60 * 1000);
        w().Button41->Click();
        EXPECT_EQ(w().Label162->Caption(), sj("表示文字数（全角）:2000"));
    }
}

TEST_F(ShownTextCut, TheMinuteMeterCountsAMinuteWhoseLinesCut)
{
    fillBox();
    w().CheckBox44->setChecked(true);
    for (int i = 0; i < 30; ++i)
        show(30);
    ASSERT_LE(w().RichEdit2->Text().size(), static_cast<std::size_t>(kBoxLimit));
    lan.clock.advance(60000);
    EXPECT_EQ(w().TabAux->Caption(), "Now:900");
    show(100);
    lan.clock.advance(60000);
    EXPECT_EQ(w().TabAux->Caption(), "Now:100");
}

} // namespace
} // namespace mirelo::testing
