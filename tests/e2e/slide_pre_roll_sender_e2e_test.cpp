// The input edition's slide pre-roll sender and karaoke send remote on a
// real X screen with a window manager (openbox): mirelo-belan in host 1 of
// the test LAN and a real mirelo-arvo-scoreboard in host 2, both drawing on
// the same screen and pairing by themselves, so that each is the other's
// member.
// - Roll A of the sender is loaded from a ".sl1" file of the input
//   edition's folder through the open dialog; page 2 selected and F1 put
//   the page on the display edition's screen, pixel for pixel as the
//   display edition's own slide window draws page 2 of the same file.
// - The karaoke remote switches the partner's karaoke colouring on, steps
//   the colouring along the top caption row, and its Down key moves the
//   colouring on to the next row.
// With MIRELO_E2E_PICTURES set, slide-pre-roll-sender.png and
// karaoke-send-remote.png are taken here.
#include "lan_host.h"
#include "x_screen.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using text::sj;

// Both programs on one screen, each with its own program folder, paired.
struct PairOnScreen {
    // Room for the display edition's screen and a tool window beside it,
    // and two more windows below them.
    XScreen screen{1400, 1080};
    TestLan lan{2};
    QTemporaryDir inputFolder, displayFolder;
    QProcess* input = nullptr;
    QProcess* display = nullptr;
    QString atInput, atDisplay;

    // The input edition's start-up file holds these settings lines; true
    // once both main windows are up past their start-up and each title
    // names the other PC.
    bool start(const std::string& inputSettingsUtf8)
    {
        if (!screen.ok() || !lan.ok() || !inputFolder.isValid() || !displayFolder.isValid() ||
            !writeStartupFile(inputFolder.path().toStdString(), inputSettingsUtf8))
            return false;
        input = lan.start(1, TestLan::binary("mirelo-belan"),
                          TestLan::inFolder(inputFolder.path(), screen.programEnvironment()));
        display = lan.start(2, TestLan::binary("mirelo-arvo-scoreboard"),
                            TestLan::inFolder(displayFolder.path(), screen.programEnvironment()));
        atInput = screen.windowOfProcess(input->processId(), QStringLiteral("mirelo-belan"));
        atDisplay = screen.windowOfProcess(display->processId(), QStringLiteral("Ｍｉｒｅｌｏ"));
        if (atInput.isEmpty() || atDisplay.isEmpty() || !screen.waitForNoWindow(QStringLiteral("^splash$")))
            return false;
        return waitUntil(
            [&] {
                return screen.title(atInput).contains(QStringLiteral("<pc2>")) &&
                       screen.title(atDisplay).contains(QStringLiteral("<pc1>"));
            },
            kPatientMs, 200);
    }
    std::string output() const
    {
        std::string out;
        for (QProcess* p : {input, display})
            if (p)
                out += p->readAll().toStdString();
        return out;
    }
    void move(const QString& window, int x, int y) const
    {
        screen.xdo({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QString::number(x),
                    QString::number(y)});
    }
    // A path typed into the open dialog the window opened (its name box
    // has the focus), then Return; false when no dialog came or it stayed.
    bool openThroughDialog(const QString& window, const QString& path) const
    {
        if (!waitUntil([&] { return screen.activeWindow() != window; }))
            return false;
        screen.key(QStringLiteral("ctrl+a"));
        screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), path});
        screen.key(QStringLiteral("Return"));
        return waitUntil([&] { return screen.activeWindow() == window; });
    }
    // SIGTERM to both, and both end cleanly.
    void stop() const
    {
        for (QProcess* p : {input, display}) {
            ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
            ASSERT_TRUE(p->waitForFinished(kPatientMs));
            EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
        }
    }
};

// Pixels of a colour within an area.
template <typename Colour>
int pixelsIn(const QImage& shot, const QRect& area, Colour is)
{
    int n = 0;
    const QRect r = area.intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += is(shot.pixel(x, y));
    return n;
}

bool isBlue(QRgb p) { return qBlue(p) > 180 && qRed(p) < 90 && qGreen(p) < 90; }
bool isRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90; }
bool isDark(QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; }

void savePicture(const QImage& picture, const char* name)
{
    if (const char* dir = std::getenv("MIRELO_E2E_PICTURES"))
        picture.save(QString::fromUtf8(dir) + QStringLiteral("/") + QString::fromUtf8(name));
}

TEST(SlidePreRollSenderEndToEnd, PageTwoSentWithF1ShowsAsTheDisplaysOwnSlideWindowShowsIt)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    PairOnScreen pair;
    ASSERT_TRUE(pair.start("745:true:スライド前ロール送信ウィンドウの表示有無\r\n")) << pair.output();
    const XScreen& screen = pair.screen;
    const QString sender = screen.windowOfProcess(pair.input->processId(), QStringLiteral("スライド前ロール送信"));
    ASSERT_FALSE(sender.isEmpty()) << "the slide pre-roll sender never showed";

    // Three pages after a leading line; page 2 in blue and in black edged
    // yellow on white, with an empty line record between, page 3 white on
    // black. The same file in both program folders, named in ASCII to be
    // typed into the dialogs.
    const std::vector<std::string> lines = {sj("スライドの見本"),
                                            sj("-----１枚目,clWhite,,,,,,,,0,0,0,0,,,,"),
                                            sj("一枚目の頁,40,40,36,clRed,,,,,,"),
                                            sj("-----２枚目,clWhite,,,,,,,,0,0,0,0,,,,"),
                                            sj("二枚目の一行目,40,60,40,clBlue,,,,,,"),
                                            "",
                                            sj("三行目です,60,220,32,clBlack,65535,3,,,,"),
                                            sj("-----３枚目,clBlack,,,,,,,,0,0,0,0,,,,"),
                                            sj("三枚目,80,300,36,clWhite,,,,,,")};
    std::string file;
    for (const std::string& l : lines)
        file += l + "\r\n";
    for (const QTemporaryDir* folder : {&pair.inputFolder, &pair.displayFolder}) {
        std::ofstream out(folder->path().toStdString() + "/pages.sl1", std::ios::binary);
        ASSERT_TRUE(out << file);
    }

    // All windows open at the screen's top left: the input edition's two
    // go below the display edition's screen.
    pair.move(sender, 0, 560);
    pair.move(pair.atInput, 700, 560);

    // The display edition's slide window: "スライド前ロール" on the page
    // "補助Ｗ" (seven pages on); it takes the main window's frame away.
    screen.activate(pair.atDisplay);
    const QPoint origin = screen.clientArea(pair.atDisplay).topLeft();
    ASSERT_TRUE(screen.turnPages(7));
    screen.click(origin.x() + 2 + 320 + 8 + 60, origin.y() + 24 + 296 + 18 + 12);
    const QString slides = screen.windowOfProcess(pair.display->processId(), QStringLiteral("スライド前ロール"));
    ASSERT_FALSE(slides.isEmpty()) << "the display edition's slide window never showed";
    ASSERT_TRUE(waitUntil([&] { return screen.frameAbove(pair.atDisplay) == 0; })) << "the slide screen kept its frame";
    pair.move(slides, 700, 0);
    const QRect shown = screen.clientArea(pair.atDisplay);
    const QRect at = screen.clientArea(slides);
    ASSERT_FALSE(shown.intersects(at.adjusted(-4, -30, 4, 4))) << "the slide window covers the slide screen";
    ASSERT_FALSE(shown.intersects(screen.clientArea(sender).adjusted(-4, -30, 4, 4)))
        << "the sender covers the slide screen";

    // The slide window's "読込" on its tab "保存" loads the file; the index
    // on "表示・送信" shows its pages.
    screen.activate(slides);
    const QRect slideIndex(at.left() + 8, at.top() + 100 + 24 + 34 + 2, 290, 60);
    // Opened, the window walks its tabs; the last step brings "表示・送信",
    // whose index is a white box here.
    const auto indexShows = [&] {
        const QImage now = screen.grab();
        return pixelsIn(now, slideIndex, [](QRgb p) { return qGray(p) > 250; }) * 10 > slideIndex.width() * slideIndex.height() * 9;
    };
    // The walk's first steps show the edit page, whatever the window opened
    // on: the index counts only once it has gone and come back, else a
    // click on a tab before the walk ends is undone by it.
    waitUntil([&] { return !indexShows(); }, 10000, 50);
    ASSERT_TRUE(waitUntil(indexShows)) << "the tab walk never brought the index";
    const QRect slideTab(at.left(), at.top() + 100 + 24, at.width(), at.height() - 100 - 24);
    const QImage showing = screen.settled();
    screen.click(at.left() + 150, at.top() + 100 + 12);
    ASSERT_FALSE(screen.waitForChange(showing, slideTab, 200).isNull()) << "no tab \"保存\"";
    screen.click(at.left() + 4 + 8 + 40, at.top() + 100 + 28 + 4 + 20 + 13);
    ASSERT_TRUE(pair.openThroughDialog(slides, pair.displayFolder.path() + QStringLiteral("/pages.sl1")))
        << "the slide window's open dialog";
    ASSERT_TRUE(waitUntil([&] { return XScreen::inkIn(screen.grab(), slideIndex) > 100; }))
        << "the slide window's index stayed empty";

    // The sender's "前ﾛｰﾙの読み込み" "A": roll A's index list shows the
    // pages and has the keys, its first page selected.
    screen.activate(sender);
    const QRect s = screen.clientArea(sender);
    const QRect senderIndex(s.left() + 2, s.top() + 96, 200, 50);
    screen.click(s.left() + 338 + 4 + 11, s.top() + 16 + 10);
    ASSERT_TRUE(pair.openThroughDialog(sender, pair.inputFolder.path() + QStringLiteral("/pages.sl1")))
        << "the sender's open dialog";
    ASSERT_TRUE(waitUntil([&] { return XScreen::inkIn(screen.grab(), senderIndex) > 100; }))
        << "roll A's index stayed empty";

    // Down selects page 2, F1 sends it: the page takes the display
    // edition's screen.
    const QImage blank = screen.settled();
    screen.key(QStringLiteral("Down"));
    screen.key(QStringLiteral("F1"));
    const QImage sent = screen.waitForChange(blank, shown, 2000);
    ASSERT_FALSE(sent.isNull()) << "page 2 never showed on the display edition's screen";
    // Its first line in blue near its place, the third in black below it.
    EXPECT_GT(pixelsIn(sent, QRect(shown.left() + 40, shown.top() + 50, 360, 70), isBlue), 500)
        << "the page's blue line is missing";
    EXPECT_GT(pixelsIn(sent, QRect(shown.left() + 60, shown.top() + 210, 260, 60), isDark), 300)
        << "the page's black line is missing";
    // The page above the sender's top panel and the first lines of roll A.
    savePicture(sent.copy(QRect(0, 0, s.right() + 2, senderIndex.bottom() + 30)), "slide-pre-roll-sender.png");

    // F1 again sends page 3 (the selection moved on): white on black.
    screen.key(QStringLiteral("F1"));
    const QImage third = screen.waitForChange(sent, shown, 20000);
    ASSERT_FALSE(third.isNull()) << "page 3 never showed";
    ASSERT_GT(XScreen::blackShare(third, shown), 0.8) << "page 3 is not on the screen";

    // The slide window's own F1 on page 2 of the same file: a click on the
    // index's first line, Down and F1.
    screen.activate(slides);
    screen.click(at.left() + 40, at.top() + 100 + 24 + 34 + 10);
    screen.key(QStringLiteral("Down"));
    screen.key(QStringLiteral("F1"));
    const QImage own = screen.waitForChange(third, shown, 20000);
    ASSERT_FALSE(own.isNull()) << "the slide window's page 2 never showed";

    // The same program draws both on the same window: the pages should
    // agree pixel for pixel. What a real screen may add is allowed: the
    // comparison takes a pixel as differing only when its colour moved
    // clearly (more than 90 over the three channels, which rounding in the
    // server's 24-bit visual never does), and up to 40 such pixels, a
    // stray caret or a seam of a late repaint along an edge. A page that
    // lost or moved one of its lines differs in thousands.
    const int differing = XScreen::differingPixels(sent, own, shown);
    EXPECT_GE(differing, 0);
    EXPECT_LE(differing, 40) << "the page from the sender differs from the slide window's own page 2";

    pair.stop();
}

// The rows of text of a caption screen, top to bottom: bands of pixel rows
// that hold ink (red or dark), with the red pixels left and right of the
// screen's middle.
struct Band {
    int top = 0, bottom = 0;
    int redLeft = 0, redRight = 0;
};

std::vector<Band> bandsOf(const QImage& shot, const QRect& area)
{
    std::vector<Band> bands;
    const int middle = area.left() + area.width() / 2;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int redLeft = 0, redRight = 0, ink = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            // The colouring's edge may fall a few pixels right of the
            // area's middle (the wipe counts from the window's edge).
            if (isRed(p) && x < middle)
                ++redLeft;
            else if (isRed(p) && x > middle + 8)
                ++redRight;
            ink += isRed(p) || isDark(p);
        }
        if (ink > 0 && !inBand)
            bands.push_back(Band{y, y});
        if (ink > 0) {
            bands.back().bottom = y;
            bands.back().redLeft += redLeft;
            bands.back().redRight += redRight;
        }
        inBand = ink > 0;
    }
    return bands;
}

std::string describe(const std::vector<Band>& bands)
{
    std::string out;
    for (const Band& b : bands)
        out += "[" + std::to_string(b.top) + "-" + std::to_string(b.bottom) + " red " + std::to_string(b.redLeft) +
               "|" + std::to_string(b.redRight) + "] ";
    return out;
}

constexpr int kDisplayToExplanation = 9; // "説明" nine pages on from "表示・入力"

// The middle of the ink of the caption of the button in the strip below a
// page (the display edition's "保存" of "説明" at its left).
QPoint buttonBelowThePage(const QImage& shot, const QRect& client)
{
    long sumX = 0, sumY = 0, count = 0;
    for (int y = client.bottom() - 30; y <= client.bottom() - 8; ++y)
        for (int x = client.left() + 16; x <= client.left() + 100; ++x)
            if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height() && qGray(shot.pixel(x, y)) < 100) {
                sumX += x;
                sumY += y;
                ++count;
            }
    if (count == 0)
        return {-1, -1};
    return {static_cast<int>(sumX / count), static_cast<int>(sumY / count)};
}

TEST(SlidePreRollSenderEndToEnd, TheKaraokeRemotesDownKeyMovesThePartnersColouringToTheNextRow)
{
    if (const std::string why = lanAndScreenUnavailableReason({"xprop", "xwininfo"}); !why.empty())
        GTEST_SKIP() << why;
    PairOnScreen pair;
    ASSERT_TRUE(pair.start("769:true:「カラオケ送信リモコン」ウインドの表示有無\r\n")) << pair.output();
    const XScreen& screen = pair.screen;
    const QString remote = screen.windowOfProcess(pair.input->processId(), QStringLiteral("カラオケ・送信リモコン"));
    ASSERT_FALSE(remote.isEmpty()) << "the karaoke remote never showed";
    pair.move(remote, 700, 40);
    pair.move(pair.atInput, 700, 560);
    const QRect shown = screen.clientArea(pair.atDisplay);
    const QRect in = screen.clientArea(pair.atInput);
    ASSERT_FALSE(shown.intersects(screen.clientArea(remote).adjusted(-4, -30, 4, 4)));
    ASSERT_FALSE(shown.intersects(in.adjusted(-4, -30, 4, 4)));

    // Caption lines typed at the input edition until the display edition's
    // screen has scrolled: every row shows a line, each longer than half
    // the screen.
    const QRect captionScreen(shown.left() + 4, shown.top() + 30, shown.width() - 8, shown.height() - 92);
    screen.activate(pair.atInput);
    screen.click(in.left() + in.width() / 2, in.top() + in.height() - 14);
    screen.key(QStringLiteral("Escape"));
    for (int i = 1; i <= 8; ++i) {
        const QImage before = screen.settled();
        screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                               QStringLiteral("Karaoke caption line %1").arg(i)});
        screen.key(QStringLiteral("Return"));
        ASSERT_FALSE(screen.waitForChange(before, captionScreen, 300).isNull()) << "caption line " << i << " never showed";
    }
    const std::vector<Band> rows = bandsOf(screen.settled(), captionScreen);
    ASSERT_GE(rows.size(), 3u) << describe(rows);

    // "ｶﾗｵｹに送信", then "ｶﾗｵｹ" "on": the partner's karaoke colouring shown
    // and received. What karaoke display does not go with is the
    // partner's doing there: it goes to the display edition's explanation
    // page, and no box stops its screen (the colouring below shows that
    // the whole batch was carried out). The slider has the keys.
    screen.activate(remote);
    const QRect r = screen.clientArea(remote);
    screen.click(r.left() + 30, r.top() + 69);
    screen.click(r.left() + 351, r.top() + 51);
    EXPECT_TRUE(keepsHolding(
        [&] {
            return screen.processWindowNow(pair.display->processId(), QStringLiteral("^mirelo-arvo-scoreboard"))
                .isEmpty();
        },
        2000))
        << "a box at the display edition";
    screen.activate(remote);
    // Ten steps of 5 (the maximum 20, a step of 1): the slider at 50
    // colours the top row left of the middle.
    const auto colouredToHalf = [](const Band& b) { return b.redLeft > 200 && b.redRight == 0; };
    for (int i = 0; i < 10; ++i)
        screen.key(QStringLiteral("Right"));
    QImage half;
    std::vector<Band> before;
    EXPECT_TRUE(waitUntil([&] {
        half = screen.grab();
        before = bandsOf(half, captionScreen);
        return before.size() == rows.size() && colouredToHalf(before[0]);
    })) << describe(before);
    for (std::size_t i = 1; i < before.size(); ++i)
        EXPECT_EQ(before[i].redLeft + before[i].redRight, 0) << "row " << i << " coloured: " << describe(before);
    // Down: the top row coloured whole, the colouring on the second row;
    // ten more steps bring it to the middle there.
    screen.key(QStringLiteral("Down"));
    for (int i = 0; i < 10; ++i)
        screen.key(QStringLiteral("Right"));
    std::vector<Band> after;
    EXPECT_TRUE(waitUntil([&] {
        after = bandsOf(screen.grab(), captionScreen);
        return after.size() == rows.size() && after[0].redRight > 200 && colouredToHalf(after[1]);
    })) << describe(after);
    for (std::size_t i = 2; i < after.size(); ++i)
        EXPECT_EQ(after[i].redLeft + after[i].redRight, 0) << "row " << i << " coloured: " << describe(after);
    // The display edition's screen before Down and after it, the remote
    // below them.
    const QImage moved = screen.settled();
    const QRect frame = shown.adjusted(0, -24, 0, 0).intersected(moved.rect());
    const QRect remoteFrame = r.adjusted(-2, -24, 2, 2).intersected(moved.rect());
    QImage picture(2 * frame.width() + 8, frame.height() + 8 + remoteFrame.height(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter p(&picture);
        p.drawImage(0, 0, half.copy(frame));
        p.drawImage(frame.width() + 8, 0, moved.copy(frame));
        p.drawImage(frame.width() + 8, frame.height() + 8, moved.copy(remoteFrame));
    }
    savePicture(picture, "karaoke-send-remote.png");

    // The display edition's explanation page, saved by its own "保存"
    // below it: the notice that karaoke display does not go with the
    // backquote tags is there, once.
    screen.activate(pair.atDisplay);
    ASSERT_TRUE(screen.turnPages(kDisplayToExplanation));
    const QPoint save = buttonBelowThePage(screen.settled(), screen.clientArea(pair.atDisplay));
    ASSERT_GE(save.x(), 0) << "no save button below the display edition's explanation page";
    screen.click(save.x(), save.y());
    ASSERT_TRUE(waitUntil([&] { return screen.activeWindow() != pair.atDisplay; })) << "no save dialog";
    const std::filesystem::path page = std::filesystem::path(pair.displayFolder.path().toStdString()) / "page.txt";
    screen.key(QStringLiteral("ctrl+a"));
    screen.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                           QString::fromStdString(page.string())});
    screen.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(page) && !fileBytes(page).empty(); }))
        << "the page was not saved";
    const std::string text = text::toUtf8(fileBytes(page));
    const std::string notice = "遠隔操作の通知：「カラオケ表示」と「「`」（ﾊﾞｯｸｺｰﾄ）＋半角文字で表示指定」を 同時に使うことはできません。";
    std::size_t times = 0;
    for (std::size_t at = text.find(notice); at != std::string::npos; at = text.find(notice, at + 1))
        ++times;
    EXPECT_EQ(times, 1u) << text;
    pair.stop();
}

} // namespace
} // namespace mirelo::testing
