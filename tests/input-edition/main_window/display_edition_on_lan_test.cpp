// An input edition and a display edition on one LAN with nothing set by
// hand: they find each other, pair by the start-up requests and caption
// together.
#include "fixtures.h"

#include "../../display-edition/station.h"

#include "suite/lan/monitor_texts.h"

#include <QTest>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

struct InputAndDisplay : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        ASSERT_TRUE(d.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        lan.clock.advance(1000);
        lan.clock.runUntilIdle();
    }
    QWidget* aInput() { return a.w().RichEdit1->widget(); }
    void key(int k)
    {
        QTest::keyClick(aInput(), static_cast<Qt::Key>(k));
        lan.clock.runUntilIdle();
    }
    void commitAtA(const std::string& line)
    {
        a.w().RichEdit1->setText(line);
        a.w().CommitInputPart();
        lan.clock.runUntilIdle();
    }
    Lines atD() { return paragraphs(d.w().RichEdit2->Text()); }
    Lines atA() { return paragraphs(a.w().RichEdit2->Text()); }
};

TEST_F(InputAndDisplay, TheyFindEachOtherPairAndCaptionTogether)
{
    ASSERT_EQ(a.w().MemberTable.memberAddresses(), Lines{"192.168.1.20"});
    ASSERT_EQ(d.w().MemberTable.memberAddresses(), Lines{"192.168.1.10"});
    EXPECT_TRUE(a.w().MemberTable.HasPartner);
    EXPECT_TRUE(d.w().MemberTable.HasPartner);

    // The unfinished input after each real key release, and the erase
    // notice once Backspace has emptied it.
    a.w().RichEdit1->clear();
    a.w().RichEdit1->SetFocus();
    key(Qt::Key_A);
    EXPECT_EQ(d.w().RichEdit27->Text(), "a");
    key(Qt::Key_B);
    EXPECT_EQ(d.w().RichEdit27->Text(), "ab");
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    EXPECT_EQ(d.w().RichEdit27->Text(), lan::displayEraseMark());

    const std::string line = sj("字幕の一行") + "x";
    commitAtA(line);
    ASSERT_FALSE(atD().empty());
    EXPECT_EQ(atD().back(), line) << "byte for byte";
    commitAtA("second");
    EXPECT_EQ(atD().back(), "second");

    a.w().UndoLastInput(false); // F9
    lan.clock.runUntilIdle();
    EXPECT_EQ(atD().back(), line);
    EXPECT_EQ(atA().back().find("second"), std::string::npos);

    a.w().SendEditCommand("del");
    lan.clock.runUntilIdle();
    EXPECT_EQ(atD().back(), line.substr(0, line.size() - 1));
    const int rows = d.w().Screen.scroll().DisplayRows;
    a.w().SendEditCommand("cls");
    lan.clock.runUntilIdle();
    EXPECT_EQ(d.w().Screen.scroll().ShownLine, d.w().RichEdit2->lineCount() + rows);

    // A line committed at the display edition.
    d.w().RichEdit1->setText("from D");
    d.w().CommitInputPart();
    lan.clock.runUntilIdle();
    EXPECT_NE(a.w().RichEdit2->Text().find("from D"), std::string::npos);

    // "お休み" at the display edition empties its slot here.
    d.w().Button53->Click();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(a.w().MemberTable.memberAddresses().empty());
    EXPECT_FALSE(a.w().MemberTable.HasPartner);
}

} // namespace
} // namespace mirelo::testing
