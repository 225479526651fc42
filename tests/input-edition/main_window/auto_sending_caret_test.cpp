// The automatic rules with "カーソルより前の文を送る。": a rule sends the
// text before the caret, and nothing at all when there is none before it
// (the caret at the start), never an empty caption line of its own.
#include "fixtures.h"

#include "../../platform/ui/key_events.h"

#include "platform/text/cp932.h"

#include <QApplication>
#include <QInputMethodEvent>

namespace mirelo::testing {
namespace {

constexpr int kText = 6711;
const std::string kMember = "192.168.1.20";
using Texts = std::vector<std::string>;

struct BeforeTheCaret : SettledInput {
    std::unique_ptr<RawHost> member;
    void SetUp() override
    {
        SettledInput::SetUp();
        input::Tvesk2e& m = w();
        m.CheckBox6->setChecked(true);
        setMemberSlots([&m](int k) -> lan::MemberSlotView& { return m.MemberSlots[static_cast<std::size_t>(k)]; },
                       {{kMember, true}});
        m.CheckBox22->setChecked(true);
        m.RichEdit1->clear();
        member = std::make_unique<RawHost>(lan, kMember);
        m.CheckBox53->setChecked(true);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    ui::RichEdit& in() { return *w().RichEdit1; }
    void type(const std::string& t)
    {
        in().typeText(t);
        lan.clock.runUntilIdle();
    }
    void key(int qtKey)
    {
        keyClick(in().widget(), qtKey);
        lan.clock.runUntilIdle();
    }
    void commitConversion(const std::string& cp932)
    {
        QInputMethodEvent e;
        e.setCommitString(text::toQString(cp932));
        QApplication::sendEvent(in().widget(), &e);
        lan.clock.runUntilIdle();
    }
    Texts sent() const
    {
        Texts out;
        for (const net::SentRecord& r : sentTo(lan, kText))
            if (r.toAddress == kMember)
                out.push_back(r.bytes);
        return out;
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
