// The end marks of the input edition's display: "■" and "◆" where the next
// input goes, as received texts append to the buffer.
#include "fixtures.h"

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

struct MarksFixture : SettledInput {
    std::vector<std::string> lastLines(int n)
    {
        std::vector<std::string> out;
        const int count = w().RichEdit2->lineCount();
        for (int i = count - n; i < count; ++i)
            out.push_back(w().RichEdit2->line(i));
        return out;
    }
    void show(const std::vector<std::string>& texts)
    {
        for (const std::string& t : texts)
            w().ShowReceivedText(t);
    }
};

TEST_F(MarksFixture, TheMarksFollowEveryAppend)
{
    const std::string line = sj("■"), join = sj("◆");
    const struct Case {
        const char* name;
        bool joined;
        std::vector<std::string> texts;
        std::vector<std::string> last;
    } cases[] = {
        {"new lines: the mark line stays last", false, {"A", "B", ""}, {"A", "B", "", line}},
        {"joined: A and B, then two empty texts", true, {"A", "B", "", ""}, {"AB", "", line}},
        {"joined: A alone", true, {"A"}, {"A" + join}},
        {"joined: the received empty line mark", true, {"A", sj("$改行$"), "C"}, {"A", "C" + join}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().CheckBox50->setChecked(false);
        w().CheckBox8->setChecked(c.joined);
        // The buffer ends with its mark line, as after an own commit.
        w().ShowReceivedText("start");
        w().RichEdit2->addLine(line);
        w().CheckBox50->setChecked(true);
        show(c.texts);
        EXPECT_EQ(lastLines(static_cast<int>(c.last.size())), c.last);
    }
}

TEST_F(MarksFixture, OnlyAMarkThatIsThereIsRemovedAndALostLineBreakComesBack)
{
    // Switched on with no mark at the end: the last line keeps every byte,
    // a full-width character included.
    w().ShowReceivedText(sj("漢字"));
    w().CheckBox50->setChecked(true);
    w().ShowReceivedText("x");
    EXPECT_EQ(lastLines(3), (std::vector<std::string>{sj("漢字"), "x", sj("■")}));

    // A buffer that lost its final line break gets it back first.
    w().CheckBox17->setChecked(true);
    w().RichEdit2->setText(w().RichEdit2->Text() + "tail");
    w().ShowReceivedText("y");
    EXPECT_EQ(lastLines(3), (std::vector<std::string>{"tail", "y", sj("■")}));
}

TEST_F(MarksFixture, TheMarksAreRefusedWithTheFoldAndStaticDisplayTurnsThemOff)
{
    p().subInputWindow().CheckBox45->setChecked(true);
    a.dialogs.clear();
    w().CheckBox50->setChecked(true);
    EXPECT_FALSE(w().CheckBox50->Checked());
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
    p().subInputWindow().CheckBox45->setChecked(false);

    w().CheckBox84->setChecked(true);
    w().CheckBox50->setChecked(true);
    EXPECT_FALSE(w().CheckBox84->Checked()) << "the marks turn static display off";
    w().CheckBox84->setChecked(true);
    EXPECT_FALSE(w().CheckBox50->Checked());
    const int lines = w().RichEdit2->lineCount();
    w().ShowReceivedText("z");
    EXPECT_EQ(w().RichEdit2->lineCount(), lines + 1) << "no mark line";
}

} // namespace
} // namespace mirelo::testing
