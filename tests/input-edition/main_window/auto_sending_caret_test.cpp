// The automatic rules with "カーソルより前の文を送る。": a rule sends the
// text before the caret, and nothing at all when there is none before it
// (the caret at the start), never an empty caption line of its own.
#include "typing_to_member.h"

#include "../../platform/ui/key_events.h"

#include "platform/text/cp932.h"

#include <QApplication>
#include <QInputMethodEvent>

namespace mirelo::testing {
namespace {

using Texts = TypingToMember::Texts;

struct BeforeTheCaret : TypingToMember {
    void SetUp() override
    {
        TypingToMember::SetUp();
        w().CheckBox53->setChecked(true);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
    }
};

// A word converted in front of the text: the word goes, the text after it
// stays with the caret at its start, and the change that leaves it there
// sends nothing more.
TEST_F(BeforeTheCaret, AConfirmedWordInFrontGoesAloneAndTheRestStays)
{
    type("ab");
    w().CheckBox63->setChecked(true);
    key(Qt::Key_Home);
    commitConversion(sj("字"));
    EXPECT_EQ(sent(), Texts{sj("字")});
    EXPECT_EQ(in().Text(), "ab");
    EXPECT_EQ(in().SelStart(), 0);
}

TEST_F(BeforeTheCaret, AnEditAtTheStartSendsNoEmptyLine)
{
    type(sj("あ、いう"));
    w().CheckBox61->setChecked(true);
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    key(Qt::Key_Delete);
    EXPECT_EQ(sent(), Texts{});
    EXPECT_EQ(in().Text(), sj("いう"));
}

} // namespace
} // namespace mirelo::testing
