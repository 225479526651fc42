// The later build between partners: its remote commands (602 repainting
// while idle, 623 with the green pen, 626 showing the cover picture anew),
// the cover send of its remote-settings window, the green pen sent from
// the pad and the pad's focus return, and the send-all of its longer file.
#include "later_fixtures.h"

#include "display-edition/scoreboard/scoreboard_build.h"
#include "display-edition/tool_windows/desktop_cover_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/remote_settings_window.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <iterator>

namespace mirelo::testing {
namespace {

// Pairs two stations on a simulated LAN and checks what the remote commands of one do to the
// other. A is the later build and sends; B is the later build or the scoreboard and receives. Most
// tests put picture files in B's folder, send a batch from A, run the clock until idle, then read
// B's windows. What passes between the two is read back from the records to this port.
constexpr int kMonitorPort = 6712;

// Where a click on a radio button lands on its mark.
QPoint indicatorOf(const ui::RadioButton& r) { return QPoint(6, r.widget()->height() / 2); }

// Has the image saved as a BMP and reads the file back, so a test can put the same bytes in a
// station's folder. The stream is declared after the temporary folder and so closes before the
// folder is removed.
std::string pictureBytes(Qt::GlobalColor colour)
{
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(colour);
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("p.bmp"));
    EXPECT_TRUE(img.save(p, "BMP"));
    std::ifstream in(p.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// B (192.168.1.10) settled alone, then A (192.168.1.11) started and paired
// with B; B of the build BProgram.
template <class BProgram>
struct PairOf : ::testing::Test {
    // Declared before the stations that refer to it, so it is also destroyed after them.
    Lan lan;
    StationOf<BProgram> bStation{lan, "B", {"192.168.1.10/24"}};
    LaterStation aStation{lan, "A", {"192.168.1.11/24"}};
    void SetUp() override
    {
        // B is past its start-up timer before A appears; A then gets the same 5000 ms to find it.
        ASSERT_TRUE(bStation.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        ASSERT_TRUE(aStation.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        // Without a partner at both ends a batch would go nowhere, and tests that expect no change
        // would pass for nothing.
        ASSERT_TRUE(a().MemberTable.HasPartner);
        ASSERT_TRUE(b().MemberTable.HasPartner);
        lan.lan.clearSent();
        aStation.dialogs.clear();
        bStation.dialogs.clear();
    }
    display::Tvesk2e& a() { return aStation.w(); }
    display::Tvesk2e& b() { return bStation.w(); }
    // Keeps one sender's datagrams in sending order, since both stations may send to this port.
    std::vector<std::string> monitorFrom(const std::string& address)
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, kMonitorPort))
            if (r.fromAddress == address)
                out.push_back(r.bytes);
        return out;
    }
    void aSendsBatch(const std::vector<std::string>& lines)
    {
        // The clock runs until idle before this returns, so the caller can check B at once.
        SendBatchToPartner(a(), lines);
        lan.clock.runUntilIdle();
    }
    void put(const std::string& name, const std::string& bytes)
    {
        // The name is turned into UTF-8 for the path. The unnamed stream closes at the end of the
        // statement, so the file is complete before a command names it.
        std::ofstream(folderOf(bStation) / text::toUtf8(name), std::ios::binary) << bytes;
    }
};
using LaterPair = PairOf<display::LaterBuildProgram>;
using MixedPair = PairOf<display::ScoreboardProgram>;

TEST_F(LaterPair, Command602RepaintsOnlyWhileTheScrollIsIdle)
{
    put("p.bmp", pictureBytes(Qt::red));
    b().RedrawScreen1();
    const QImage painted = b().Image1->Picture().image();
    // A mark on the screen that a repaint takes away.
    auto mark = [this] {
        // Drawn straight on the picture, outside the program's own painting, so it stays until the
        // screen is painted again.
        ui::Canvas& c = b().Image1->Picture().Canvas();
        c.Brush.Color = ui::Color{0x00FF00};
        c.FillRect(ui::Rect{0, 0, 8, 8});
    };
    // Scrolling: nothing is repainted, the tick goes on.
    mark();
    const QImage marked = b().Image1->Picture().image();
    // Makes sure the mark can be seen; otherwise both comparisons below would say nothing.
    ASSERT_NE(marked, painted);
    // An interval other than 0 is how the program tells that a scroll is running, so no real
    // scroll is needed.
    b().Timer1->setInterval(30);
    aSendsBatch({"$set$602:p.bmp:x"});
    EXPECT_EQ(b().Timer1->Interval(), 30);
    EXPECT_EQ(b().Image1->Picture().image(), marked);
    // Idle: the screens are repainted.
    b().Timer1->setInterval(0);
    aSendsBatch({"$set$602:p.bmp:x"});
    EXPECT_NE(b().Image1->Picture().image(), marked);
}

TEST_F(LaterPair, Command623With8TurnsThePadGreenAndSendsNothingBack)
{
    display::TFpad_input& pad = bStation.program->handwritingPadWindow();
    // Code 8 is the button at index 7: codes count from 1, the list from 0.
    ASSERT_EQ(pad.PenColourButtons.size(), 8u);
    EXPECT_EQ(pad.PenColourButtons[7]->Name(), "RadioButton16");
    EXPECT_EQ(pad.PenColourButtons[7]->Caption(), sj("緑"));
    // On as in the sending test below, where a pen click does send, so the silence checked at the
    // end is not just a pad that sends nothing.
    pad.CheckBox3->setChecked(true);
    lan.lan.clearSent();
    aSendsBatch({"$set$623:8:x"});
    EXPECT_TRUE(pad.PenColourButtons[7]->Checked());
    for (ui::Image* image : {pad.Image1, pad.Image2}) {
        ui::Canvas& c = image->Picture().Canvas();
        EXPECT_EQ(c.Pen.Color, ui::Color{0x008000});
        // The drawn line shows that the pen really paints green, 0x80 being 128. The pixel is read
        // at y 5, between the ends at 3 and 9.
        c.MoveTo(3, 3);
        c.LineTo(3, 9);
        EXPECT_EQ(image->Picture().image().pixelColor(3, 5), QColor(0, 128, 0));
    }
    EXPECT_TRUE(monitorFrom("192.168.1.10").empty()) << "not sent back";
}

TEST_F(LaterPair, TheGreenPenIsSentAsCode8AndEveryPenRadioGivesTheFocusBack)
{
    display::TFpad_input& pad = aStation.program->handwritingPadWindow();
    pad.CheckBox3->setChecked(true);
    pad.Show();
    // Focus and mouse clicks need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pad.widget()));
    lan.lan.clearSent();
    pad.PenColourButtons[7]->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(pad.Image1->Picture().Canvas().Pen.Color, ui::Color{0x008000});
    const std::vector<std::string> sent = monitorFrom("192.168.1.11");
    EXPECT_NE(std::find(sent.begin(), sent.end(), "$set$" + sj("623:8:ペンの色の変更")), sent.end());
    std::vector<ui::RadioButton*> all(pad.PenColourButtons.begin(), pad.PenColourButtons.end());
    all.insert(all.end(), pad.PenWidthButtons.begin(), pad.PenWidthButtons.end());
    // Eight colours and eight widths; a button missing from either list would otherwise go
    // untested.
    ASSERT_EQ(all.size(), 16u);
    for (ui::RadioButton* r : all) {
        SCOPED_TRACE(r->Name());
        for (int twice = 0; twice < 2; ++twice) { // unchecked, then checked
            // Takes the focus away from Button1 first, or the wait below would be met by the click
            // before.
            pad.CheckBox3->SetFocus();
            QTest::mouseClick(r->widget(), Qt::LeftButton, {}, indicatorOf(*r));
            // Waits up to 2000 ms of real time, not of the simulated clock, since the focus may
            // come back only through the event loop.
            EXPECT_TRUE(QTest::qWaitFor([&] { return pad.Button1->Focused(); }, 2000));
        }
    }
}

TEST_F(LaterPair, TheCoverSendIsFourDatagramsAndThePartnerShowsThePicture)
{
    put(sj("画カバー.bmp"), pictureBytes(Qt::green));
    b().CheckBox31->setChecked(true);
    lan.clock.runUntilIdle();
    display::TForm14& remote = aStation.program->remoteSettingsWindow();
    EXPECT_EQ(remote.Button17->Caption(), sj("ファイル名送信＆表示"));
    lan.lan.clearSent();
    remote.Button17->Click();
    lan.clock.runUntilIdle();
    // The order is part of the check: header, file name, the command to show it, then "$end$",
    // which has no "$set$" before it.
    EXPECT_EQ(monitorFrom("192.168.1.11"),
              (std::vector<std::string>{"$set$" + sj("999:＜番号付き表示設定ファイル２＞"),
                                        "$set$" + sj("271:画カバー.bmp:デスクトップを画でカバーするファイル名セット"),
                                        "$set$" + sj("626:true:カバー画の更新表示"), "$end$"}));
    EXPECT_EQ(remote.Label29->Caption(), sj("差替え表示の送信"));
    // Read in the middle of the cover, away from its edges.
    const ui::Image& cover = *bStation.program->desktopCoverWindow().Image1;
    EXPECT_EQ(cover.Picture().image().pixelColor(cover.Width() / 2, cover.Height() / 2), QColor(Qt::green));
}

TEST_F(LaterPair, Command626NeedsThePictureCoverOn)
{
    put("c.bmp", pictureBytes(Qt::green));
    // 271 only sets the name. The picture is looked at after this, so the comparison below is
    // about 626 alone.
    aSendsBatch({"$set$271:c.bmp:x"});
    const ui::Image& cover = *bStation.program->desktopCoverWindow().Image1;
    const QImage before = cover.Picture().image();
    aSendsBatch({"$set$626:true:x"});
    EXPECT_EQ(cover.Picture().image(), before) << "the cover is off";
    // Turning the cover on brings up c.bmp, the file named while it was off, hence the green
    // expected next.
    b().CheckBox31->setChecked(true);
    put("d.bmp", pictureBytes(Qt::blue));
    // The new name alone leaves the old picture up, and so does 626 with "yes"; blue comes only
    // with the value "true".
    aSendsBatch({"$set$271:d.bmp:x", "$set$626:yes:x"});
    EXPECT_EQ(cover.Picture().image().pixelColor(cover.Width() / 2, cover.Height() / 2), QColor(Qt::green))
        << "a value other than true";
    aSendsBatch({"$set$626:true:x"});
    EXPECT_EQ(cover.Picture().image().pixelColor(cover.Width() / 2, cover.Height() / 2), QColor(Qt::blue));
}

TEST_F(MixedPair, AScoreboardPartnerPassesOver626AndTheGreenPen)
{
    put("c.bmp", pictureBytes(Qt::green));
    // With the cover on, 626 would have its effect in the later build, so the unchanged picture is
    // due to the scoreboard.
    b().CheckBox31->setChecked(true);
    lan.clock.runUntilIdle();
    const ui::Image& cover = *bStation.program->desktopCoverWindow().Image1;
    const QImage before = cover.Picture().image();
    aSendsBatch({"$set$271:c.bmp:x", "$set$626:true:x"});
    EXPECT_EQ(cover.Picture().image(), before);
    display::TFpad_input& pad = bStation.program->handwritingPadWindow();
    // With seven colours there is no button for code 8, and the command leaves the first one
    // checked.
    EXPECT_EQ(pad.PenColourButtons.size(), 7u);
    aSendsBatch({"$set$623:8:x"});
    EXPECT_TRUE(pad.PenColourButtons[0]->Checked());
}

TEST_F(LaterPair, ASendAllCarriesEveryLineKey812Included)
{
    display::TForm14& remote = aStation.program->remoteSettingsWindow();
    // Differs from the start width of 350, so B can have 377 only from A.
    aStation.program->correctionWindow().setWidth(377);
    remote.StartSendAllSettings();
    // Timer2 drives the sending and its interval is 0 when it has finished. The bound of 400 steps
    // of 100 ms, 40 simulated seconds, keeps a send that never ends from hanging the test.
    for (int i = 0; i < 400 && remote.Timer2->Interval() != 0; ++i)
        lan.clock.advance(100);
    lan.clock.runUntilIdle();
    const std::vector<std::string> sent = monitorFrom("192.168.1.11");
    EXPECT_NE(std::find(sent.begin(), sent.end(), "$set$" + sj("812:377:訂正送信Ｗのウィンドの幅")), sent.end());
    EXPECT_EQ(bStation.program->correctionWindow().Width(), 377);
}

} // namespace
} // namespace mirelo::testing
