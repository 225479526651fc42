// Slide pages and caption lines from a peer on a display whose program
// folder cannot take the switch file: no message box for the peer's
// datagrams, one line on the explanation page, and never a box opened
// inside another while the loop serves the next datagram.
#include "station.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace mirelo::testing {
namespace {

const std::string kSwitchFile = sj("リアル・スライド切替.dp9");
const std::string kFailureTag = sj("スライド切替保存失敗：");

// Boxes as the real ones behave: while one is open the loop goes on
// serving whatever is due, so a datagram can open the next box inside it.
class ModalDialogs final : public ui::Dialogs {
public:
    explicit ModalDialogs(sys::VirtualScheduler& clock) : clock_(clock) {}
    int shown = 0;
    int deepest = 0;
    void showMessage(const std::string&) override { box(); }
    ui::MsgResult messageBox(const std::string&, const std::string&, ui::MsgButtons, ui::MsgIcon) override
    {
        box();
        return ui::MsgResult::No;
    }
    void showError(const std::string&) override { box(); }

private:
    void box()
    {
        ++shown;
        ++open_;
        deepest = std::max(deepest, open_);
        clock_.processMessages();
        --open_;
    }
    sys::VirtualScheduler& clock_;
    int open_ = 0;
};

// A display (192.168.1.10) with modal boxes, and a bare peer X that sends,
// known in a member slot (slide pages come only from there).
struct SlideStorm {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    ModalDialogs boxes{lan.clock};
    std::unique_ptr<net::PortBinding> x;
    std::filesystem::path folder{a.folder.path().toStdString()};
    std::filesystem::path switchFile = folder / text::toUtf8(kSwitchFile);

    SlideStorm()
    {
        a.program = std::make_unique<display::ScoreboardProgram>(app::Services{
            lan.clock, *a.network, a.host, a.lock, boxes, a.shell, a.clipboard, a.screens, folder});
        EXPECT_TRUE(a.program->start());
        lan.clock.advance(5000);
        std::string error;
        x = lan.lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
        setMembers(a, {{"192.168.1.99", false}});
        boxes.shown = boxes.deepest = 0;
    }
    display::Tvesk2e& w() { return a.w(); }
    // A name in the folder that no write can replace, whoever runs us:
    // a directory in the file's place.
    void blockSwitchFile()
    {
        std::filesystem::remove(switchFile);
        std::filesystem::create_directory(switchFile);
    }
    void unblockSwitchFile() { std::filesystem::remove(switchFile); }
    // pairs of a slide datagram and a caption line, all queued before the
    // display serves the first.
    void sendPairs(int pairs)
    {
        for (int i = 0; i < pairs; ++i) {
            x->sendTo("192.168.1.10", 6733, "slide page " + std::to_string(i), nullptr);
            x->sendTo("192.168.1.10", 6711, "line " + std::to_string(i), nullptr);
        }
        lan.clock.runUntilIdle();
    }
    int logged(const std::string& tag)
    {
        int n = 0;
        for (const std::string& l : w().RichEdit3->lines())
            n += l.find(tag) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST(SlideSwitchTest, UnwritableFolderMakesNoBoxPerSlideAndIsLoggedOnceUntilAWriteWorks)
{
    SlideStorm s;
    s.blockSwitchFile();
    s.sendPairs(200);
    EXPECT_EQ(s.boxes.shown, 0);
    EXPECT_EQ(s.boxes.deepest, 0);
    EXPECT_EQ(s.logged(kFailureTag), 1);
    EXPECT_TRUE(s.w().realTimeDisplay()) << "the last caption line took the screen back";
    EXPECT_NE(s.w().RichEdit2->Text().find("line 199"), std::string::npos);

    // A write that works again ends the failure; the next failure is told.
    s.unblockSwitchFile();
    s.sendPairs(1);
    EXPECT_TRUE(std::filesystem::is_regular_file(s.switchFile));
    EXPECT_EQ(s.logged(kFailureTag), 1);
    s.blockSwitchFile();
    s.sendPairs(50);
    EXPECT_EQ(s.logged(kFailureTag), 2);
    EXPECT_EQ(s.boxes.shown, 0);
}

TEST(SlideSwitchTest, SlidePageStopsTheScrollAndBlanksBothCaptionScreens)
{
    SlideStorm s;
    auto& w = s.w();
    s.x->sendTo("192.168.1.10", 6711, sj("■■■■■■"), nullptr);
    s.lan.clock.runUntilIdle();
    s.lan.clock.advance(w.Screen.scroll().ScrollTickMs * 5);
    ASSERT_NE(w.Timer1->Interval(), 0) << "the line is scrolling in";
    s.x->sendTo("192.168.1.10", 6733, "slide page", nullptr);
    s.lan.clock.runUntilIdle();
    EXPECT_EQ(w.Timer1->Interval(), 0);
    const ui::Color bg = w.RichEdit2->color();
    for (ui::Image* image : {w.Image1, w.Image2}) {
        int ink = 0;
        const ui::Canvas& c = image->Picture().Canvas();
        for (int y = 0; y < w.Panel6->Height(); y += 3)
            for (int x = 0; x < w.Panel6->Width(); x += 3)
                ink += c.Pixels(x, y) != bg ? 1 : 0;
        EXPECT_EQ(ink, 0) << image->Name();
    }
}

TEST(SlideSwitchTest, FailingDatagramHandlerShowsOneBoxAtATimeAndLogsTheRest)
{
    SlideStorm s;
    auto& w = s.w();
    // Folding on with a column count that is no number: every received
    // line raises the conversion error in its handler.
    w.CheckBox45->setChecked(true);
    w.Edit20->setText("x");
    s.boxes.shown = s.boxes.deepest = 0;
    for (int i = 0; i < 100; ++i)
        s.x->sendTo("192.168.1.10", 6711, "line " + std::to_string(i), nullptr);
    s.lan.clock.runUntilIdle();
    EXPECT_EQ(s.boxes.deepest, 1);
    EXPECT_GE(s.boxes.shown, 1);
    EXPECT_LT(s.boxes.shown, 100);
    EXPECT_EQ(s.boxes.shown + s.logged(sj("受信処理エラー：")), 100);
}

// The switch file is written by replacing its name: a symbolic link planted
// there is replaced by the file, and whatever it pointed to outside the
// program folder stays as it was.
TEST(SlideSwitchTest, LinkPlantedAtTheSwitchFileIsReplacedAndItsTargetLeftAlone)
{
    SlideStorm s;
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const std::filesystem::path target = std::filesystem::path(outside.path().toStdString()) / "someone-elses.txt";
    {
        std::ofstream(target, std::ios::binary) << "not the program's";
    }
    std::filesystem::remove(s.switchFile);
    std::filesystem::create_symlink(target, s.switchFile);

    s.x->sendTo("192.168.1.10", 6733, "slide page", nullptr);
    s.lan.clock.runUntilIdle();
    ASSERT_FALSE(s.w().realTimeDisplay());

    EXPECT_FALSE(std::filesystem::is_symlink(s.switchFile));
    ASSERT_TRUE(std::filesystem::is_regular_file(s.switchFile));
    std::ifstream written(s.switchFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.rfind(sj("999:＜番号付き表示設定ファイル２＞") + "\r\n", 0), 0u) << text::toUtf8(bytes);
    std::ifstream kept(target, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()),
              "not the program's");
    EXPECT_EQ(s.logged(kFailureTag), 0);

    // The first caption line takes the screen back from the file written.
    s.x->sendTo("192.168.1.10", 6711, "back to live", nullptr);
    s.lan.clock.runUntilIdle();
    EXPECT_TRUE(s.w().realTimeDisplay());
}

} // namespace
} // namespace mirelo::testing
