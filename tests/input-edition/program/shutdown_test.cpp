// Closing the input edition: the exit save of the display, the liaison log,
// the partner cancel and the leave notices.
#include "fixtures.h"

#include "suite/logs/date_time_file.h"

namespace mirelo::testing {
namespace {

// The last line of a saved display. The first exit save test compares it byte for byte with a CRLF
// behind it, the second only looks for it in the file.
const std::string kMarker = sj("---Ｍｉｒｅｌｏ終了時自動保存---");

// The display buffer as it starts ("文先頭　" and 19 empty lines) with the
// received lines after it.
void fillDisplay(input::Tvesk2e& w, const std::vector<std::string>& received)
{
    std::string text = sj("文先頭　") + "\r\n";
    for (int i = 0; i < 19; ++i)
        text += "\r\n";
    // The head makes 20 lines, the opening one and 19 empty ones, so one received line gives 21
    // and two give 22, the two sides of the limit tested below.
    for (const std::string& l : received)
        text += l + "\r\n";
    w.RichEdit2->setText(text);
}

// Sorted because directory_iterator promises no order. Subfolders count as entries but are not
// entered, and a missing folder throws.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(InputShutdownTest, TheExitSaveTakesTwentyTwoLinesAndNotTwentyOne)
{
    struct Case {
        std::vector<std::string> received;
        bool saved;
    };
    // 20 + 1 = 21 lines leave no file, 20 + 2 = 22 lines are saved.
    for (const Case& c : {Case{{sj("一行目")}, false}, Case{{sj("一行目"), "line 2"}, true}}) {
        SCOPED_TRACE(c.received.size());
        Lan lan;
        InputStation s(lan, "A", {"192.168.1.10/24"});
        ASSERT_TRUE(s.start(lan.clock));
        // The start-up timer is due at 5 s, so the close meets a program whose start-up is over.
        lan.clock.advance(5000);
        s.w().CheckBox39->setChecked(true);
        fillDisplay(s.w(), c.received);
        // The name comes from the virtual clock, which stands still until a test moves it. Taken
        // here, it is the name the close below arrives at.
        const std::filesystem::path expected =
            logs::dateTimeFileName(s.folderPath(), s.program->services().clock().now());
        s.program->requestClose();
        EXPECT_TRUE(s.program->finished());
        // Fatal on a mismatch, so that the bytes are read only from a file that exists.
        ASSERT_EQ(std::filesystem::exists(expected), c.saved);
        if (!c.saved)
            continue;
        std::string bytes = sj("文先頭　") + "\r\n";
        for (int i = 0; i < 19; ++i)
            bytes += "\r\n";
        bytes += sj("一行目") + "\r\nline 2\r\n" + kMarker + "\r\n";
        EXPECT_EQ(readBytes(expected), bytes);
    }
}

TEST(InputShutdownTest, TheExitSaveNeverReplacesAFileAndNeedsNoStartUp)
{
    // No address: the start-up stops, ProgramFolder stays empty.
    Lan lan;
    InputStation a(lan, "A", {});
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    // The precondition of this test: with this folder empty, the save must still land in the
    // station's own folder.
    ASSERT_TRUE(a.w().Startup.programFolder().empty());
    a.w().CheckBox39->setChecked(true);
    fillDisplay(a.w(), {"x", "y"});
    const std::filesystem::path taken = logs::dateTimeFileName(a.folderPath(), a.program->services().clock().now());
    // The temporary stream closes at the end of the statement, so "older" is on disk before the
    // close looks for a free name.
    std::ofstream(taken, std::ios::binary) << "older";
    a.program->requestClose();
    EXPECT_EQ(readBytes(taken), "older");
    std::filesystem::path second = taken;
    // A taken name gets "_2" between stem and extension.
    second.replace_filename(taken.stem().string() + "_2.txt");
    ASSERT_TRUE(std::filesystem::exists(second));
    EXPECT_NE(readBytes(second).find(kMarker), std::string::npos);
}

TEST(InputShutdownTest, TheLiaisonLogOnlyWithALine)
{
    for (const bool withLine : {false, true}) {
        SCOPED_TRACE(withLine);
        Lan lan;
        InputStation a(lan, "A", {"192.168.1.10/24"});
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        input::TForm6& liaison = a.program->liaisonWindow();
        liaison.CheckBox7->setChecked(true);
        if (withLine)
            liaison.RichEdit2->addLine(sj("連絡です"));
        const std::filesystem::path expected =
            logs::dateTimeFileName(a.folderPath(), a.program->services().clock().now(), sj("連絡文.txt"));
        a.program->requestClose();
        // The whole folder is counted, so a file under another name fails the test too.
        EXPECT_EQ(filesIn(a.folderPath()).size(), withLine ? 1u : 0u);
        if (withLine) {
            EXPECT_EQ(readBytes(expected), sj("連絡です") + "\r\n");
        }
    }
}

// SIGTERM closes the program through requestClose, as the user's close
// does: the partner is cancelled, then every ticked member gets the leave
// notice, slot by slot.
TEST(InputShutdownTest, CloseCancelsThePartnerThenLeavesTheMembersInSlotOrder)
{
    Lan lan;
    InputStation a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    input::Tvesk2e& w = a.w();
    w.CheckBox6->setChecked(true);
    setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                   {{"192.168.1.30", true}, {"192.168.1.20", false}, {"192.168.1.21", true}});
    w.MemberTable.makePartner(2);
    // Drops what the start-up sent, so that only the close's records are compared.
    lan.lan.clearSent();

    a.program->requestClose();
    EXPECT_TRUE(a.program->finished());
    // Addresses are kept apart from port and bytes: the two leave notices are alike, and only the
    // address tells whose comes first.
    std::vector<std::pair<int, std::string>> sent;
    std::vector<std::string> to;
    for (const net::SentRecord& r : lan.lan.sent()) {
        sent.emplace_back(r.toPort, r.bytes);
        to.push_back(r.toAddress);
    }
    // The partner .21 is a ticked member as well, so it gets the cancel and later its leave
    // notice. The unticked .20 gets nothing.
    const std::vector<std::pair<int, std::string>> expected = {
        {6719, "192.168.1.10,192.168.1.21,A,Can-Partner,Ans"},
        {6724, "192.168.1.10,A," + sj("離脱")},
        {6724, "192.168.1.10,A," + sj("離脱")},
    };
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(to, (std::vector<std::string>{"192.168.1.21", "192.168.1.30", "192.168.1.21"}));
}

} // namespace
} // namespace mirelo::testing
