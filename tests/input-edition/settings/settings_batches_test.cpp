// Batches from the partner while an application is under way: a message
// box of the batch being applied lets the loop serve datagrams, and a
// second batch that completes then waits and is applied whole afterwards,
// never mixed into the first one.
#include "../partners_by_hand.h"

#include "suite/settings/setting_line.h"

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// Message boxes as the real ones behave: while one is open the loop goes
// on serving what is due. The first box opened runs whileOpen inside it.
class ModalBoxes final : public ui::Dialogs {
public:
    explicit ModalBoxes(sys::VirtualScheduler& clock) : clock_(clock) {}
    std::vector<std::string> shown;
    std::function<void()> whileOpen;
    void showMessage(const std::string& text) override { box(text); }
    ui::MsgResult messageBox(const std::string& text, const std::string&, ui::MsgButtons, ui::MsgIcon) override
    {
        box(text);
        return ui::MsgResult::No;
    }
    void showError(const std::string& text) override { box(text); }

private:
    void box(const std::string& text)
    {
        shown.push_back(text);
        if (std::function<void()> hook = std::exchange(whileOpen, nullptr))
            hook();
        clock_.processMessages();
    }
    sys::VirtualScheduler& clock_;
};

// Input edition A (.10) with modal boxes, and display edition D (.20), each
// the other's partner.
struct BatchesWhileABoxIsOpen : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};
    ModalBoxes boxes{lan.clock};

    void SetUp() override
    {
        app::Services services{lan.clock, *a.network, a.host, a.lock, boxes, a.shell, a.clipboard, a.screens,
                               a.folderPath()};
        services.http = &a.http;
        a.program = std::make_unique<input::InputEditionProgram>(services);
        ASSERT_TRUE(a.program->start());
        ASSERT_TRUE(d.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        setMembers(d, {{"192.168.1.10", true}});
        d.w().MemberTable.makePartner(0);
        d.w().NMUDP2->setRemoteHost("192.168.1.10");
        input::Tvesk2e& w = a.w();
        w.CheckBox6->setChecked(true);
        setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                       {{"192.168.1.20", true}});
        w.MemberTable.makePartner(0);
        lan.clock.runUntilIdle();
        boxes.shown.clear();
    }
    // D sends A a batch of these lines (UTF-8).
    void dSends(const Lines& lines)
    {
        Lines set;
        for (const std::string& l : lines)
            set.push_back("$set$" + sj(l.c_str()));
        SendBatchToPartner(d.w(), set);
    }
};

TEST_F(BatchesWhileABoxIsOpen, ASecondBatchWaitsForTheFirstAndIsThenAppliedWhole)
{
    input::Tvesk2e& w = a.w();
    std::size_t waitingInTheBox = 0;
    std::string speakerInTheBox;
    boxes.whileOpen = [&] {
        dSends({"039:two:x", "004:7:x", "031:40:x"});
        lan.clock.processMessages();
        waitingInTheBox = w.settingsApplier.waitingBatches();
        speakerInTheBox = w.Edit31->Text();
    };
    dSends({"603:first:x", "039:one:x", "032:25:x", "004:9:x"});
    lan.clock.runUntilIdle();

    ASSERT_EQ(boxes.shown, Lines{"first"});
    EXPECT_EQ(waitingInTheBox, 1u) << "the second batch completed while the box was open";
    EXPECT_NE(speakerInTheBox, "two") << "nothing of the second batch inside the first";
    // The first batch went on with its own lines, and the second followed
    // it with all of its own.
    EXPECT_EQ(w.Edit11->Text(), "25");
    EXPECT_EQ(w.Edit31->Text(), "two");
    EXPECT_EQ(w.Edit8->Text(), "7");
    EXPECT_EQ(w.Edit10->Text(), "40");
    EXPECT_EQ(w.settingsApplier.waitingBatches(), 0u);
}

TEST_F(BatchesWhileABoxIsOpen, ANoticeShowsOncePerCauseThroughAScriptOfWindowAndRowBatches)
{
    input::Tvesk2e& w = a.w();
    const std::string notice = sj("チェックを入れると下の枠のＩＰアドレスそのものを探しに行きます。");
    const std::string oversize(1500, 'x');
    const std::vector<Lines> script = {
        {"194:on:x"},
        {"000:100000:x", "001:100000:x"},
        {"172:100000:x", "173:100000:x", "278:100000:x"},
        {"603:a message:x"},
        {"039:$改行$\\:x", "004:" + oversize + ":x"},
        {"122:100000:x", "123:100000:x", "525:100000:x", "526:100000:x"},
    };
    for (int round = 0; round < 3; ++round)
        for (const Lines& batch : script)
            dSends(batch);
    lan.clock.runUntilIdle();
    lan.clock.advance(2000);
    lan.clock.runUntilIdle();

    int notices = 0;
    for (const std::string& shown : boxes.shown)
        notices += shown.find(notice) != std::string::npos;
    EXPECT_EQ(notices, 1) << "ticked by the first batch; the later ones find it ticked";
    EXPECT_TRUE(w.CheckBox72->Checked());
    EXPECT_EQ(w.settingsApplier.waitingBatches(), 0u);
}

} // namespace
} // namespace mirelo::testing
