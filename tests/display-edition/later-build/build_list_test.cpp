// The two display builds side by side: every difference between
// mirelo-arvo-scoreboard and mirelo-arvo is one field of its build value,
// printed here and compared with the list of differences.
#include "later_fixtures.h"

#include "display-edition/scoreboard/scoreboard_build.h"
#include "display-edition/settings/display_keys.h"

#include <sstream>

namespace mirelo::testing {
namespace {

// Writes a build value as one line per field, so that a difference shows up as a differing line of
// text. The plan must have a pen port, which is read unchecked, while a plan without a correction
// port prints "none". A field added to DisplayBuild joins the comparison only once it has a line
// here.
std::string describe(const display::DisplayBuild& b)
{
    std::ostringstream out;
    const lan::PortSpec* pen = b.portPlan->find(lan::PortRole::Pen);
    const lan::PortSpec* correction = b.portPlan->find(lan::PortRole::Correction);
    // Bool fields print as 0 or 1, since boolalpha is not set. Enum fields print one of two fixed
    // texts, so a third value would appear under the second text of its line and needs a case of
    // its own.
    out << "program " << b.program << "\n"
        << "pen port " << pen->base << (pen->moves ? " moving" : " fixed") << "\n"
        << "correction port " << (correction ? std::to_string(correction->base) + (correction->moves ? " moving" : " fixed") : "none")
        << "\n"
        << "keys " << (b.keys == settings::KeyVariant::LaterBuild ? "later" : "standard") << " up to " << b.highestAppliedKey
        << "\n"
        << "result sheet " << b.resultSheet << "\n"
        << "correction window " << b.correctionWindow << "\n"
        << "fold " << (b.fold == display::FoldRoad::InputFold ? "input" : "screen") << "\n"
        << "pen colours " << b.penColours << "\n"
        << "commands " << (b.commands == display::RemoteCommandVariant::LaterBuild ? "602 repaint, 623 to 8, 626" : "display")
        << "\n"
        << "cover send shows " << b.coverSendShows << "\n"
        << "slide show keys " << (b.slideShowKeys == display::SlideShowKeys::TenKeys ? "ten" : "F1") << "\n"
        << "slide focus return " << b.slideFocusReturn << "\n"
        << "pad focus return " << b.padFocusReturn << "\n"
        << "slide clear to white page " << b.slideClearsToWhitePage << "\n";
    return out.str();
}

TEST(DisplayBuilds, TheTwoBuildsDifferInTheseFieldsAndNoOthers)
{
    const std::string scoreboard = describe(display::scoreboardBuild());
    const std::string later = describe(display::laterBuild());
    // Both descriptions go to the test's output, where they can be read next to each other even
    // when the test passes.
    std::cout << scoreboard << "\n" << later;
    // The whole text is compared, so the order of the lines and their exact wording must match
    // describe().
    EXPECT_EQ(scoreboard, "program mirelo-arvo-scoreboard\n"
                          "pen port 6737 fixed\n"
                          "correction port none\n"
                          "keys standard up to 809\n"
                          "result sheet 1\n"
                          "correction window 0\n"
                          "fold screen\n"
                          "pen colours 7\n"
                          "commands display\n"
                          "cover send shows 0\n"
                          "slide show keys F1\n"
                          "slide focus return 0\n"
                          "pad focus return 0\n"
                          "slide clear to white page 0\n");
    // The pen port has the same base in both builds; what differs is that it moves with the
    // channel here.
    EXPECT_EQ(later, "program mirelo-arvo\n"
                     "pen port 6737 moving\n"
                     "correction port 6739 moving\n"
                     "keys later up to 822\n"
                     "result sheet 0\n"
                     "correction window 1\n"
                     "fold input\n"
                     "pen colours 8\n"
                     "commands 602 repaint, 623 to 8, 626\n"
                     "cover send shows 1\n"
                     "slide show keys ten\n"
                     "slide focus return 1\n"
                     "pad focus return 1\n"
                     "slide clear to white page 1\n");
    // Left out of describe() and checked apart, because it is the same in both builds and so is no
    // difference to list.
    EXPECT_TRUE(display::scoreboardBuild().makeOwnWindows);
    EXPECT_TRUE(display::laterBuild().makeOwnWindows);
}

TEST(DisplayBuilds, TheLaterPlanIsTheDisplayPlanWithThePenMovingAndTheCorrectionPortAdded)
{
    // Must stop the test when it fails: the loop reads the later plan with the indexes of the
    // display plan, and a shorter one would be read past its end.
    ASSERT_EQ(lan::kLaterDisplayPortPlan.ports.size(), lan::kDisplayPortPlan.ports.size() + 1);
    for (std::size_t i = 0; i < lan::kDisplayPortPlan.ports.size(); ++i) {
        const lan::PortSpec& d = lan::kDisplayPortPlan.ports[i];
        const lan::PortSpec& l = lan::kLaterDisplayPortPlan.ports[i];
        EXPECT_EQ(l.role, d.role);
        EXPECT_EQ(l.base, d.base);
        // Only the pen may differ: every other port keeps its own setting, and the pen must move
        // whatever the display plan says.
        EXPECT_EQ(l.moves, d.moves || d.role == lan::PortRole::Pen);
        EXPECT_EQ(l.dropAt, d.dropAt);
        EXPECT_EQ(l.readSize, d.readSize);
        EXPECT_EQ(l.cipher, d.cipher);
    }
    // The added port has to be last, which keeps the ports before it at the same index in both
    // plans; having no counterpart there, its values are spelled out.
    const lan::PortSpec& c = lan::kLaterDisplayPortPlan.ports.back();
    EXPECT_EQ(c.role, lan::PortRole::Correction);
    EXPECT_EQ(c.base, 6739);
    EXPECT_TRUE(c.moves);
    EXPECT_EQ(c.dropAt, 1024);
    EXPECT_EQ(c.readSize, 1024);
    EXPECT_TRUE(c.cipher);
    EXPECT_EQ(lan::kLaterDisplayPortPlan.portFor(lan::PortRole::Correction, 0), 6739);
    // A moving port goes up by 100 for a channel step, so 6739 becomes 6839 on channel 1. The dual
    // start channel lies 1200 above the base, at 7939.
    EXPECT_EQ(lan::kLaterDisplayPortPlan.portFor(lan::PortRole::Correction, 1), 6839);
    EXPECT_EQ(lan::kLaterDisplayPortPlan.portFor(lan::PortRole::Correction, lan::kDualStartChannel), 7939);
    // The pen follows the same step, from 6737 to 6837, which shows that its moving flag takes
    // effect in portFor().
    EXPECT_EQ(lan::kLaterDisplayPortPlan.portFor(lan::PortRole::Pen, 1), 6837);
}

} // namespace
} // namespace mirelo::testing
