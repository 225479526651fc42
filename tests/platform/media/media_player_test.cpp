/*
 * Checks how media is recognised by its first bytes, how a requested display rectangle is
 * resolved, and how a player moves between closed, stopped, playing and paused. The first two are
 * plain tables of inputs and results. The player tests put a white panel on a form, write small
 * one-colour videos to a temporary directory, open them and read pixels back from the panel to see
 * where frames land. Frames arrive while events run, so pixel checks wait with eventsUntil,
 * whereas states and rectangles are checked right after each call. The last test covers the player
 * that opens nothing.
 */
#include "platform/media/media_player.h"
#include "platform/sys/scheduler.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include "../../fixtures/events_until.h"
#include "../../fixtures/motion_jpeg_avi.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <string>

namespace mirelo::media {
namespace {

using namespace std::string_literals;
using mirelo::testing::eventsUntil;

TEST(MediaContainer, MediaContainersPassAndTextsThatNameStreamsDoNot)
{
    // One 0x47 byte and 187 zeros make 188 bytes, the length of an MPEG transport stream packet,
    // so the second 0x47 stands at offset 188, where the next packet starts.
    const std::string ts = "\x47" + std::string(187, '\0') + "\x47" + std::string(20, '\0');
    // The s suffix keeps the zero bytes inside a literal; without it the first RIFF head would end
    // after five bytes. The ftyp literal is split in two because \x20 would otherwise take the
    // following f as another hex digit.
    const struct {
        std::string head;
        bool container;
    } cases[] = {
        {"RIFF\x10\0\0\0AVI LIST"s, true},
        {"RIFF\x10\0\0\0WAVEfmt "s, true},
        {"RIFF\x10\0\0\0RMIDdata"s, false},
        {"\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C"s, true},
        {"\0\0\x01\xBA\x44"s, true},
        {"\0\0\x01\xB3\x14"s, true},
        {ts, true},
        {"\0\0\0\x20" "ftypisom"s, true},
        {"\0\0\x10\0moov"s, true},
        {"\x1A\x45\xDF\xA3\x9F"s, true},
        {"OggS\0\x02"s, true},
        {"FLV\x01\x05"s, true},
        // What a backend would follow to the network.
        {"#EXTM3U\n#EXTINF:10,\nhttp://127.0.0.1:9/a.ts\n", false},
        {"<?xml version=\"1.0\"?><MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\">", false},
        {"v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\n", false},
        {"http://127.0.0.1:9/video.avi", false},
        {"[playlist]\nFile1=http://127.0.0.1:9/a.avi\n", false},
        // A text can hold a box name where a size belongs only after text.
        {"abcdftypisom", false},
        {"", false},
        {"RIFF", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isMediaContainer(c.head), c.container) << c.head;
}

TEST(MediaDisplayRect, WidthsAndHeightsOfZeroAreTheVideosOwnAndPagesCannotAskForMore)
{
    // Each side is resolved by itself: {10, 20, 0, 240} takes the width 64 from the video and
    // keeps the height 240. Negative sizes count as zero, and offsets are limited in both
    // directions.
    const struct {
        DisplayRect asked;
        DisplayRect taken;
    } cases[] = {
        {{0, 0, 0, 0}, {0, 0, 64, 48}},
        {{100, 100, 320, 240}, {100, 100, 320, 240}},
        {{10, 20, 0, 240}, {10, 20, 64, 240}},
        {{10, 20, -5, -1}, {10, 20, 64, 48}},
        {{-2000000000, 2000000000, 2000000000, 2000000000},
         {-kMostDisplayOffset, kMostDisplayOffset, kMostDisplaySize, kMostDisplaySize}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolvedDisplayRect(c.asked, 64, 48), c.taken) << c.asked.left << "," << c.asked.width;
    // With a video size of 0 by 0 there is nothing to substitute, so the zeros stay and the
    // position is kept.
    EXPECT_EQ(resolvedDisplayRect({5, 5, 0, 0}, 0, 0), (DisplayRect{5, 5, 0, 0})) << "a size not yet known";
}

// ---------------------------------------------------------------------------
// The system's player, where the build has one

class SystemPlayer : public ::testing::Test {
protected:
    // Order matters here: the application takes the scheduler and dialogs, and the form takes the
    // application, so each is declared after what it refers to and destroyed before it.
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form form{app, "Form1", "video"};
    ui::Panel* panel = ui::Control::create<ui::Panel>(&form, "Panel2");
    std::unique_ptr<MediaPlayer> player = makeSystemMediaPlayer();
    QTemporaryDir dir;

    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so the bodies can assume a player
        // that shows video.
        if (!player->showsVideo())
            GTEST_SKIP() << "built without Qt Multimedia (qt6-multimedia-dev): no video shows";
        form.setBounds(0, 0, 640, 480);
        panel->setBounds(0, 0, 640, 480);
        // White gives the pixel checks a known background: a pixel outside the video must read
        // exactly 0xFFFFFF.
        panel->setColor(0xFFFFFF);
        form.Show();
        player->setDisplay(panel);
    }
    // The player was given a pointer to the panel, so it goes first, while the panel and its form
    // still exist.
    void TearDown() override { player.reset(); }

    // The file is closed, and its buffer flushed, when f goes out of scope, so the bytes are on
    // disk before the caller opens the path.
    std::filesystem::path write(const std::string& name, const QByteArray& bytes) const
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path.toStdString();
    }
    QImage shown() const { return panel->widget()->grab().toImage(); }
    // Leaves a margin around pure red, since JPEG coding and colour conversion need not return
    // exactly 255, 0, 0.
    static bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
};

TEST_F(SystemPlayer, AVideoOpensAtItsOwnSizeAndItsFramesShowAtTheDisplayRectangle)
{
    const std::filesystem::path file = write("red.avi", testing::motionJpegAvi(64, 48, QColor(255, 0, 0)));
    ASSERT_TRUE(player->open(file));
    EXPECT_EQ(player->fileName(), file);
    EXPECT_EQ(player->state(), PlayState::Stopped);
    EXPECT_EQ(player->displayRect(), (DisplayRect{0, 0, 64, 48})) << "its own size, read from the file";
    EXPECT_TRUE(eventsUntil([&] { return isRed(shown().pixel(32, 24)); })) << "the first frame stands at the corner";

    player->setDisplayRect({100, 100, 320, 240});
    EXPECT_EQ(player->displayRect(), (DisplayRect{100, 100, 320, 240}));
    player->play();
    EXPECT_EQ(player->state(), PlayState::Playing);
    // The rectangle spans x 100 to 419 and y 100 to 339, so these two points lie about ten pixels
    // inside opposite corners. Both must be red in one grab, which a frame left at 64 by 48 could
    // not give.
    EXPECT_TRUE(eventsUntil([&] {
        const QImage now = shown();
        return isRed(now.pixel(110, 110)) && isRed(now.pixel(410, 330));
    })) << "a frame of the video's colour fills the rectangle";
    // The first point is where the opening frame stood, so this also shows that the old place was
    // painted over; the second lies just past the lower right corner.
    const QImage now = shown();
    EXPECT_EQ(now.pixel(32, 24) & 0xFFFFFF, 0xFFFFFFu) << "and only the rectangle";
    EXPECT_EQ(now.pixel(430, 350) & 0xFFFFFF, 0xFFFFFFu);

    player->pause();
    EXPECT_EQ(player->state(), PlayState::Paused);
    player->resume();
    EXPECT_EQ(player->state(), PlayState::Playing);
    player->stop();
    EXPECT_EQ(player->state(), PlayState::Stopped);
    player->resume();
    EXPECT_EQ(player->state(), PlayState::Stopped) << "only a paused video resumes";
    // Left 660 and top 500 lie beyond the 640 by 480 panel, and (200, 200) was inside the previous
    // rectangle, so it must lose its red.
    player->setDisplayRect({660, 500, 320, 240});
    EXPECT_TRUE(eventsUntil([&] { return !isRed(shown().pixel(200, 200)); })) << "moved off the control";

    player->close();
    EXPECT_EQ(player->state(), PlayState::Closed);
    EXPECT_EQ(player->fileName(), std::filesystem::path());
    EXPECT_EQ(player->displayRect(), DisplayRect{});
    // On a closed player neither call may change the state or bring the last file back.
    player->setDisplayRect({0, 0, 0, 0});
    player->play();
    EXPECT_EQ(player->state(), PlayState::Closed);
}

TEST_F(SystemPlayer, OnlyLocalFilesThatHoldMediaOpen)
{
    const std::filesystem::path red = write("red.avi", testing::motionJpegAvi(32, 24, QColor(255, 0, 0)));
    QByteArray broken = testing::motionJpegAvi(32, 24, QColor(255, 0, 0));
    // Keeps the first 12 bytes, the RIFF header with its form type, and overwrites the rest at
    // equal length. The head still looks like a video, so the refusal has to come from the content
    // after it.
    broken.replace(12, broken.size() - 12, QByteArray(broken.size() - 12, 'x'));
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "videos";
    std::filesystem::create_directory(folder);
    const std::filesystem::path refused[] = {
        write("playlist.avi", "#EXTM3U\n#EXTINF:1,\nhttp://127.0.0.1:9/red.avi\n"),
        write("broken.avi", broken),
        write("empty.avi", {}),
        std::filesystem::path(dir.path().toStdString()) / "missing.avi",
        folder,
        "http://127.0.0.1:9/red.avi",
        "file:///" + red.string(),
        "",
    };
    for (const std::filesystem::path& file : refused) {
        // A good file is opened before each refused one, so that the Closed state below is the
        // work of the failed open and not left over from the round before.
        ASSERT_TRUE(player->open(red));
        EXPECT_FALSE(player->open(file)) << file;
        EXPECT_EQ(player->state(), PlayState::Closed) << "what was open is closed: " << file;
        EXPECT_EQ(player->fileName(), std::filesystem::path());
    }
    // A link to a video is the video.
    const std::filesystem::path link = std::filesystem::path(dir.path().toStdString()) / "link.avi";
    // The name reported afterwards is the link's own path, not that of its target.
    std::filesystem::create_symlink(red, link);
    EXPECT_TRUE(player->open(link));
    EXPECT_EQ(player->fileName(), link);
}

TEST(NoPlayer, OpensNothingAndShowsNoVideo)
{
    NoMediaPlayer none;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("red.avi"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testing::motionJpegAvi(32, 24, QColor(255, 0, 0)));
    // Closing flushes the complete video to disk, so the refusal below is due to the player and
    // not to a half-written file.
    f.close();
    EXPECT_FALSE(none.showsVideo());
    EXPECT_FALSE(none.open(path.toStdString()));
    none.setDisplayRect({1, 2, 3, 4});
    EXPECT_EQ(none.displayRect(), DisplayRect{});
    EXPECT_EQ(none.state(), PlayState::Closed);
}

} // namespace
} // namespace mirelo::media
