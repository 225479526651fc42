// A whole captioning session on one LAN: two displays type as partners and
// three only show, for ten minutes of virtual time. The typists' lines,
// their monitor texts, undos and edit commands and a remote settings batch
// between the partners all travel as they do in a hall; at the end every
// showing display holds the same caption text as the typists'.
#include "fixtures.h"
#include "../../platform/ui/key_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace mirelo::testing {
namespace {

struct WholeSession : ::testing::Test {
    Lan lan;
    std::vector<std::unique_ptr<Station>> st;

    display::Tvesk2e& w(std::size_t i) { return st[i]->w(); }
    Station& add(const std::string& name, int host)
    {
        st.push_back(std::make_unique<Station>(lan, name, std::vector<std::string>{"192.168.1." + std::to_string(host) + "/24"}));
        EXPECT_TRUE(st.back()->start(lan.clock));
        return *st.back();
    }
    void run(int ms)
    {
        lan.clock.advance(ms);
        lan.clock.runUntilIdle();
    }

    // Typing as the inputter does it: key by key into the input part (each
    // released key sends the unfinished text to the partner's monitor),
    // then Enter.
    void typeLine(display::Tvesk2e& typist, display::Tvesk2e& partner, const std::string& utf8)
    {
        ui::Memo& input = *typist.RichEdit1;
        const std::string text = sj(utf8);
        for (std::size_t at = 0; at < text.size(); at += text::charLengthAt(text, at)) {
            input.setSelStart(static_cast<int>(input.Text().size()));
            input.typeText(text.substr(at, text::charLengthAt(text, at)));
            typist.RichEdit1KeyUp('A');
            run(120);
        }
        // The partner watched the line come in its monitor part.
        EXPECT_EQ(partner.RichEdit27->Text(), text);
        keyClick(input.widget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        run(50);
    }
    void functionKey(display::Tvesk2e& typist, int vk, bool shift = false)
    {
        int k = vk;
        typist.RichEdit1->OnKeyDown(k, ui::ShiftState{shift, false, false});
        run(50);
    }
};

TEST_F(WholeSession, TenMinutesOfCaptioningLeaveTheSameTextOnEveryShowingDisplay)
{
    // B first, then A, which pairs with it; then the three showing
    // displays, which join the group.
    add("B", 11);
    run(5000);
    add("A", 10);
    run(5000);
    add("C", 12);
    add("D", 13);
    add("E", 14);
    run(6000);
    display::Tvesk2e& a = w(1);
    display::Tvesk2e& b = w(0);
    ASSERT_TRUE(a.MemberTable.HasPartner);
    ASSERT_TRUE(b.MemberTable.HasPartner);
    ASSERT_EQ(a.MemberSlots[a.MemberTable.PartnerSlot - 1].address->Text(), "192.168.1.11");
    for (std::size_t i = 0; i < st.size(); ++i) {
        // A line a tick: the session is about the text, not the frames.
        w(i).Button83->Click();
        st[i]->dialogs.clear();
    }
    for (display::Tvesk2e* typist : {&a, &b})
        typist->RichEdit1->clear();
    lan.lan.clearSent();

    const char* const lines[] = {"皆さん、こんにちは。", "本日の講演を始めます。", "資料の３ページを",
                                 "ご覧ください。",      "質問は最後にどうぞ。",   "字幕は二人で入力しています。"};
    std::mt19937 pick(14);
    const std::int64_t start = lan.clock.nowMs();
    int typed = 0, undone = 0, deleted = 0;
    bool remoteSent = false;
    while (lan.clock.nowMs() - start < 10 * 60 * 1000) {
        display::Tvesk2e& typist = (typed % 2 == 0) ? a : b;
        display::Tvesk2e& partner = (typed % 2 == 0) ? b : a;
        const std::string line = lines[pick() % std::size(lines)];
        typeLine(typist, partner, line);
        ++typed;
        switch (pick() % 8) {
        case 0: // taken back at once, into the input part, then sent again
            functionKey(typist, ui::kVkF9);
            ++undone;
            keyClick(typist.RichEdit1->widget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            run(50);
            break;
        case 1: // the last character deleted everywhere
            functionKey(typist, ui::kVkF11);
            ++deleted;
            break;
        default: break;
        }
        if (!remoteSent && lan.clock.nowMs() - start > 5 * 60 * 1000) {
            // A tunes its partner's outline from its own seat.
            for (const char* l : {"$set$999:＜番号付き表示設定ファイル２＞", "$set$275:5:縁取り表示の縁取りの厚さ", "$end$"})
                a.SendToPartnerMonitor(sj(l));
            remoteSent = true;
        }
        run(static_cast<int>(2000 + pick() % 4000));
    }
    run(10000);

    EXPECT_GT(typed, 100);
    EXPECT_GT(undone, 0);
    EXPECT_GT(deleted, 0);
    EXPECT_EQ(b.Edit21->Text(), "5") << "the partner's batch is applied";
    EXPECT_EQ(w(2).Edit21->Text(), "2") << "nobody else's display changed";

    const std::string text = a.RichEdit2->Text();
    EXPECT_GT(text.size(), 1000u);
    EXPECT_EQ(b.RichEdit2->Text(), text);
    for (std::size_t i = 2; i < st.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w(i).RichEdit2->Text(), text);
        // The screen has caught up: nothing waits to scroll in.
        EXPECT_EQ(w(i).Screen.scroll().ShownLine, w(i).RichEdit2->lineCount());
        EXPECT_TRUE(st[i]->dialogs.shown.empty());
    }
}

} // namespace
} // namespace mirelo::testing
