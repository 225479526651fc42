// Batches from the partner while an application is under way: a message
// box of the user's own load lets the loop serve datagrams, and a batch
// that completes then waits and is applied whole afterwards, never mixed
// into the load. The partner's batches themselves open no box: what they
// would have shown goes to the explanation page, once per cause.
#include "../partners_by_hand.h"

#include "suite/lan/forms/remote_search_texts.h"
#include "suite/lan/peer_changes.h"
#include "suite/settings/setting_line.h"
#include "suite/settings/settings_file.h"

#include <algorithm>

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
    // What the open dialog answers (nothing: cancelled).
    std::optional<std::filesystem::path> openAnswer;
    std::optional<std::filesystem::path> chooseOpenFile(const ui::OpenFileRequest&) override { return openAnswer; }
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

TEST_F(BatchesWhileABoxIsOpen, APartnersBatchThatCompletesWhileTheUsersLoadShowsABoxWaitsForItAndIsThenAppliedWhole)
{
    // The user at A loads a file; its message line shows in a box, the
    // user's own doing. D's batch that completes while the box is open
    // waits for the load to end and is applied whole after it, raising no
    // box of its own.
    input::Tvesk2e& w = a.w();
    const Lines file = {settings::headerLine(), "603:first:x", sj("039:one:x"), "032:25:x", "004:9:x"};
    a.writeFile("loaded.dp9", settings::joinFileLines(file));
    boxes.openAnswer = a.folderPath() / "loaded.dp9";
    std::size_t waitingInTheBox = 0;
    std::string speakerInTheBox;
    boxes.whileOpen = [&] {
        dSends({"039:two:x", "004:7:x", "031:40:x"});
        lan.clock.processMessages();
        waitingInTheBox = w.settingsApplier.waitingBatches();
        speakerInTheBox = w.Edit31->Text();
    };
    w.Button20Click();
    lan.clock.runUntilIdle();

    ASSERT_EQ(boxes.shown, Lines{"first"});
    EXPECT_EQ(waitingInTheBox, 1u) << "the partner's batch completed while the box was open";
    EXPECT_NE(speakerInTheBox, "two") << "nothing of the partner's batch inside the load";
    // The load went on with its own lines, and the batch followed it with
    // all of its own.
    EXPECT_EQ(w.Edit11->Text(), "25");
    EXPECT_EQ(w.Edit31->Text(), "two");
    EXPECT_EQ(w.Edit8->Text(), "7");
    EXPECT_EQ(w.Edit10->Text(), "40");
    EXPECT_EQ(w.settingsApplier.waitingBatches(), 0u);
}

// The lines of A's explanation page that tell what a peer's change would
// have shown in a box, without their time stamps.
Lines peerNotices(const input::Tvesk2e& w)
{
    const std::string tag = lan::peerNoticeTag();
    Lines out;
    for (const std::string& line : settings::splitFileLines(w.RichEdit3->Text()))
        if (const std::size_t at = line.find(tag); at != std::string::npos)
            out.push_back(line.substr(at + tag.size()));
    return out;
}

std::string utf8Lines(const Lines& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += text::toUtf8(l) + "\n";
    return out;
}

TEST_F(BatchesWhileABoxIsOpen, APartnersScriptOfWindowAndRowBatchesOpensNoBoxAndWritesEachNoticeOncePerCause)
{
    // A display PC may have nobody at its keyboard: what D's batches make A
    // tell goes to A's explanation page, each notice once per cause, and
    // every line of every batch is applied.
    input::Tvesk2e& w = a.w();
    ASSERT_TRUE(w.CheckBox19->Checked()) << "the warning switch";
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

    EXPECT_TRUE(boxes.shown.empty()) << utf8Lines(boxes.shown);
    const Lines notices = peerNotices(w);
    const auto count = [&](const std::string& text) {
        return std::count(notices.begin(), notices.end(), lan::peerNoticeLine(text));
    };
    // Ticked by the first round, with the box beside it that it ticks;
    // the later rounds find both ticked and have nothing to tell.
    EXPECT_EQ(count(lan::forms::singleAddressesExplanation()), 1) << utf8Lines(notices);
    EXPECT_EQ(count(lan::forms::remoteNetworksExplanation()), 1) << utf8Lines(notices);
    // Each message line is a cause of its own: none lost.
    EXPECT_EQ(count("a message"), 3) << utf8Lines(notices);
    EXPECT_TRUE(w.CheckBox72->Checked());
    EXPECT_TRUE(w.CheckBox71->Checked());
    EXPECT_EQ(w.settingsApplier.waitingBatches(), 0u);
}

} // namespace
} // namespace mirelo::testing
