// The edit command sender and the switches that gate the main ports'
// traffic: where a command goes, and what the ruby and correction switches
// tick and tell.
#include "fixtures.h"

#include "input-edition/tool_windows/sub_input_window.h"

#include <functional>

namespace mirelo::testing {
namespace {

// Two table-driven tests compare what the input edition sends and which message boxes it shows
// with the rows of a table. The first drives one shared station, sets its switches again for each
// row, sends "del" and compares the recorded datagrams with the row's list, order included. The
// second starts a new station per row, runs the row's action on the main and sub-input windows,
// then compares the box texts and the two splitting switches. Both run on virtual time, so the
// clock must be advanced before results are read.
constexpr int kEdit = 6723;

struct Sent {
    std::string to;
    int port;
    std::string bytes;
    // Comparing two vectors of Sent in EXPECT_EQ needs this; it compares address, port and bytes.
    bool operator==(const Sent&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Sent& s) { return o << s.to << ":" << s.port << " " << s.bytes; }

struct SenderCase {
    const char* name;
    // Null when the row needs no switch beyond the common setup.
    std::function<void(input::Tvesk2e&)> before;
    std::vector<Sent> sent;
};

TEST_F(SettledInput, SendEditCommandGoesWhereTheSwitchesSay)
{
    const std::vector<SenderCase> cases = {
        {"to the ticked members in slot order", nullptr,
         {{"192.168.1.21", kEdit, "del"}, {"192.168.1.23", kEdit, "del"}}},
        {"and a copy to the display edition on this PC",
         [](input::Tvesk2e& w) { w.CheckBox60->setChecked(true); },
         {{"192.168.1.21", kEdit, "del"}, {"192.168.1.23", kEdit, "del"}, {"127.0.0.1", 7923, "del"}}},
        // The broadcast comes back to this PC too, and the receiver's relay
        // gives the display edition here its one copy.
        {"send-to-all broadcasts; the copy is the relay of the own broadcast",
         [](input::Tvesk2e& w) {
             w.CheckBox60->setChecked(true);
             w.CheckBox73->setChecked(true);
         },
         {{"192.168.1.255", kEdit, "del"}, {"127.0.0.1", 7923, "del"}}},
        {"nothing while input does not go to the LAN", [](input::Tvesk2e& w) { w.CheckBox22->setChecked(false); },
         {}},
    };
    for (const SenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        input::Tvesk2e& m = w();
        m.CheckBox6->setChecked(true);
        setMemberSlots([&m](int k) -> lan::MemberSlotView& { return m.MemberSlots[static_cast<std::size_t>(k)]; },
                       {{"192.168.1.21", true}, {"192.168.1.22", false}, {"192.168.1.23", true}});
        // The rows share one window, so a switch ticked by an earlier row would otherwise still be
        // on here.
        for (ui::CheckBox* b : {m.CheckBox60, m.CheckBox73})
            b->setChecked(false);
        m.CheckBox22->setChecked(true);
        // Calling an empty std::function throws, so the null row must be skipped.
        if (c.before)
            c.before(m);
        // Cleared after the switches are set, so that only traffic from the command itself is
        // compared.
        lan.lan.clearSent();
        m.SendEditCommand("del");
        // The relayed copy in the broadcast row appears only once the pending deliveries have run.
        lan.clock.runUntilIdle();
        std::vector<Sent> sent;
        for (const net::SentRecord& r : lan.lan.sent())
            sent.push_back({r.toAddress, r.toPort, r.bytes});
        EXPECT_EQ(sent, c.sent);
        // The socket keeps its own port for the next send.
        EXPECT_EQ(m.NMUDP9->RemotePort(), kEdit);
    }
}

// These constants hold only the beginnings of the boxes; they are matched with starts_with, so the
// rest of a text is not checked.
const std::string kRubyTicked = sj("「サブ入力」ウィンドの「表示の右端で折り返さない。」のチェックと\n"
                                   "「１入力を本文の指定桁数で複数行に分割」のチェックの\n"
                                   "全てを入れる必要があるので、チェックを入れました。");
const std::string kMarksOff = sj("「表示１」ページの「入力文の表示位置の表示」のチェックを外しました。");
const std::string kLineBreakRule = sj("「「。」「、」等禁則」のチェックは、以下の禁則をします。");
const std::string kCorrectionTicked = sj("「サブ入力」Ｗの「ルビ送信」ページの \n");
const std::string kCorrectionTelop = sj("訂正のテロップを自分に表示するためには \n");

struct SwitchCase {
    const char* name;
    std::function<void(input::Tvesk2e&, input::TForm14&)> act;
    std::vector<std::string> boxes; // each box's beginning, in order
    bool splitting;                 // both line-splitting switches ticked after
};

TEST_F(SettledInput, RubyAndCorrectionSwitchesTickTheSubInputSplittingAndSaySo)
{
    const auto bothSplitting = [](input::TForm14& sub) {
        sub.CheckBox37->setChecked(true);
        sub.CheckBox45->setChecked(true);
    };
    const std::vector<SwitchCase> cases = {
        {"ruby on with the end marks on", [](input::Tvesk2e& m, input::TForm14&) {
             m.CheckBox50->setChecked(true);
             m.CheckBox46->Click();
         }, {kMarksOff, kRubyTicked}, true},
        {"ruby on with splitting already on says nothing", [&](input::Tvesk2e& m, input::TForm14& sub) {
             bothSplitting(sub);
             m.CheckBox46->Click();
         }, {}, true},
        {"ruby off unticks splitting and the line-break rule", [&](input::Tvesk2e& m, input::TForm14& sub) {
             // Setting the box from code brings up the ruby notice just as a click does, hence
             // kRubyTicked comes first in this row; the click below then switches ruby off.
             m.CheckBox46->setChecked(true);
             sub.CheckBox1->setChecked(true);
             m.CheckBox46->Click();
             EXPECT_FALSE(sub.CheckBox1->Checked());
             EXPECT_FALSE(sub.CheckBox37->Checked());
         }, {kRubyTicked, kLineBreakRule}, false},
        {"correction on: both notices in order", [](input::Tvesk2e& m, input::TForm14&) { m.CheckBox66->Click(); },
         {kCorrectionTicked, kCorrectionTelop}, true},
        {"correction on with splitting already on says nothing", [&](input::Tvesk2e& m, input::TForm14& sub) {
             bothSplitting(sub);
             m.CheckBox66->Click();
         }, {}, true},
        {"warnings off: ticked all the same, nothing said", [](input::Tvesk2e& m, input::TForm14&) {
             m.CheckBox19->setChecked(false);
             m.CheckBox66->Click();
         }, {}, true},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new LAN and station per row keep ticks and boxes from carrying over. The LAN is
        // declared first, so it outlives the station using it.
        Lan lan2;
        InputStation s{lan2, "S", {"192.168.1.10/24"}};
        ASSERT_TRUE(s.start(lan2.clock));
        lan2.clock.advance(5000);
        lan2.clock.runUntilIdle();
        ASSERT_TRUE(s.w().Startup.settled());
        // Drops any boxes from start-up, leaving only those the action causes.
        s.dialogs.clear();
        input::TForm14& sub = s.program->subInputWindow();
        c.act(s.w(), sub);
        const auto& shown = s.dialogs.shown;
        // Must stop the test on a mismatch, because the loop below indexes c.boxes by the number
        // of boxes shown.
        ASSERT_EQ(shown.size(), c.boxes.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i].text.starts_with(c.boxes[i])) << i;
        // False here means that at least one of the two is off.
        EXPECT_EQ(sub.CheckBox37->Checked() && sub.CheckBox45->Checked(), c.splitting);
    }
}

} // namespace
} // namespace mirelo::testing
