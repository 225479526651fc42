// The check palette's slots as texts: the push, one packing pass, where a
// received line is filed, the slot updates both ways and the slot rows.
#include "input-edition/tool_windows/check_palette_slots.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::input::palette {
namespace {

using text::sj;

// Packing puts a break behind each text it moves, and a push that kept it would send an empty line
// too many. Breaks between lines stay, and a slot with nothing but a break pushes an empty text.
TEST(CheckPaletteSlots, APushTakesTheLinesWithoutTheFinalBreakThatPackingLeft)
{
    EXPECT_EQ(pushedText("a\r\nb"), "a\r\nb");
    EXPECT_EQ(pushedText("a\r\nb\r\n"), "a\r\nb");
    EXPECT_EQ(pushedText("\r\n"), "");
    EXPECT_EQ(pushedText(""), "");
}

TEST(CheckPaletteSlots, OnePackingPassClosesOneGapAndLeavesABreakBehindEachMovedLine)
{
    struct Case {
        const char* what;
        SlotTexts before, after;
    };
    // The pass goes down once, and an empty slot takes the text right below it. With slots 1 and 2
    // empty, slot 1 finds nothing to take, slot 2 takes "3" and slot 3 takes "4", so the gap at
    // slot 1 stays.
    const Case cases[] = {
        {"slot 2 of six emptied", {"1", "", "3", "4", "5", "6"}, {"1", "3\r\n", "4\r\n", "5\r\n", "6\r\n", ""}},
        {"nothing empty", {"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", "5", "6"}},
        {"two gaps side by side: one stays", {"", "", "3", "4", "", ""}, {"", "3\r\n", "4\r\n", "", "", ""}},
        {"two lines move as two lines", {"", "a\r\nb", "", "", "", ""}, {"a\r\nb\r\n", "", "", "", "", ""}},
        {"a moved text moves on unchanged", {"", "x\r\n", "", "", "", ""}, {"x\r\n", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotTexts s = c.before;
        // The writes must be replayed in their order, because a slot can be written twice: slot 3
        // is emptied when its text moves up and then filled from slot 4. Slots count from 1, the
        // array from 0.
        for (const SlotWrite& w : packingWrites(c.before))
            s[static_cast<std::size_t>(w.slot - 1)] = w.text;
        EXPECT_EQ(s, c.after);
    }
    // The writes come top down, each slot filled before the one below is
    // emptied: a monitor following them never sees a line twice missing.
    const std::vector<SlotWrite> writes = packingWrites({"1", "", "3", "", "", ""});
    ASSERT_GE(writes.size(), 2U);
    EXPECT_EQ(writes[0], (SlotWrite{2, "3\r\n"}));
    EXPECT_EQ(writes[1], (SlotWrite{3, ""}));
}

TEST(CheckPaletteSlots, AReceivedLineTakesTheFirstFreeSlotOrJoinsSlotSixWhileItFits)
{
    const std::string s250(250, 'x');
    struct Case {
        const char* what;
        SlotTexts slots;
        std::string line;
        std::optional<SlotWrite> filed;
    };
    // Slot 6 holds at most 253 bytes after a join: 250 and 3 fit, 250 and 4 do not, and then the
    // whole line is dropped rather than cut. In the last case "r" goes in front of the final
    // break, so "q" becomes "qr".
    const std::vector<Case> cases = {
        {"all empty", {}, "a", SlotWrite{1, "a"}},
        {"slot 2 the only gap", {"1", "", "3", "4", "5", "6"}, "a", SlotWrite{2, "a"}},
        {"slot 6 empty after five", {"1", "2", "3", "4", "5", ""}, "a", SlotWrite{6, "a"}},
        {"slot 6 at 250 takes 3 bytes", {"1", "2", "3", "4", "5", s250}, "abc", SlotWrite{6, s250 + "abc"}},
        {"slot 6 at 250 drops 4 bytes", {"1", "2", "3", "4", "5", s250}, "abcd", std::nullopt},
        {"joined to the last line, before its break", {"1", "2", "3", "4", "5", "p\r\nq\r\n"}, "r",
         SlotWrite{6, "p\r\nqr\r\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(filingOf(c.slots, c.line), c.filed);
    }
}

TEST(CheckPaletteSlots, UpdatesJoinTheLinesAndMarkABackspaceErase)
{
    // An update carries the slot number, a comma and the text with its breaks taken out, so two
    // lines arrive as one.
    EXPECT_EQ(monitorUpdate(3, "a\r\nb", kLetterAKey), "3,ab");
    EXPECT_EQ(monitorUpdate(3, "a\r\nb", kBackspaceKey), "3,ab");
    // The slot is just as empty in both calls; only the key decides whether the erase mark is
    // sent.
    EXPECT_EQ(monitorUpdate(1, "", kLetterAKey), "1,");
    EXPECT_EQ(monitorUpdate(1, "", kBackspaceKey), sj("1,●消去●"));
    // An empty first line counts as an emptied slot.
    EXPECT_EQ(monitorUpdate(2, "\r\nb", kBackspaceKey), sj("2,●消去●"));
    // A link update takes no key and so never carries the erase mark, which the other palette
    // would otherwise file as text.
    EXPECT_EQ(linkUpdate(6, "x\r\ny\r\n"), "6,xy");
    EXPECT_EQ(linkUpdate(6, ""), "6,");
}

TEST(CheckPaletteSlots, AReceivedUpdateCountsByItsFirstCharacterAndKeepsLaterCommas)
{
    struct Case {
        const char* datagram;
        int slot; // 0: dropped
        const char* text;
    };
    // In "12,x" the first character gives slot 1 and the text starts behind the first comma, so
    // the 2 is lost. A datagram without a comma, such as "3", is dropped, as is a first character
    // outside 1 to 6.
    const Case cases[] = {
        {"3,a,b", 3, "a,b"}, {"1,", 1, ""},   {"6,x", 6, "x"},   {"12,x", 1, "x"},
        {"0,x", 0, ""},      {"7,x", 0, ""},  {"x", 0, ""},      {"", 0, ""},
        {",x", 0, ""},       {"a,x", 0, ""},  {"3", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datagram);
        const std::optional<SlotUpdate> u = parseSlotUpdate(c.datagram);
        ASSERT_EQ(u.has_value(), c.slot != 0);
        if (u) {
            EXPECT_EQ(u->slot, c.slot);
            EXPECT_EQ(u->text, c.text);
        }
    }
}

TEST(CheckPaletteSlots, SlotRowsFollowThePageHeight)
{
    EXPECT_EQ(slotRows(140).height, 20);
    EXPECT_EQ(slotRows(100).height, 20);
    // A low page keeps rows of 20. At 160 the rows are 25 high with 2 between them, so the tops
    // lie 27 apart and the last row ends at 135 + 25 = 160, the bottom of the page.
    const SlotRows rows = slotRows(160);
    EXPECT_EQ(rows.height, 25);
    std::vector<int> tops;
    for (int k = 0; k < kSlotCount; ++k)
        tops.push_back(rows.top(k));
    EXPECT_EQ(tops, (std::vector<int>{0, 27, 54, 81, 108, 135}));
}

} // namespace
} // namespace mirelo::input::palette
