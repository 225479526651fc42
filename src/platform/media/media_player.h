#pragma once
// The media player a window shows a video with: one video file of this PC
// at a time, shown on a control at a rectangle of it. The program gets the
// system's player through its services (Qt Multimedia where the build has
// it); a build without it gets a player that opens nothing, and tests a
// scripted one.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace mirelo::ui {
class Control;
}

namespace mirelo::media {

// Where the video stands on its display control, in the control's pixels.
struct DisplayRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const DisplayRect&) const = default;
};

// Bounds of a display rectangle: pages give the numbers, and a video far
// off the control or larger than any screen shows nothing more.
inline constexpr int kMostDisplayOffset = 100000;
inline constexpr int kMostDisplaySize = 16384;

// A display rectangle as given, bounded; a width or height of 0 (or less)
// stands for the video's own.
DisplayRect boundedDisplayRect(DisplayRect asked);
// The rectangle a video of its own size naturalWidth x naturalHeight takes
// when asked for this one (0 x 0 while its size is not known).
DisplayRect resolvedDisplayRect(DisplayRect asked, int naturalWidth, int naturalHeight);

enum class PlayState { Closed, Stopped, Playing, Paused };

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    // Whether this player shows videos at all. False where the build has
    // no player: then every open fails, and a video counts as missing
    // rather than as a file that is no video.
    virtual bool showsVideo() const = 0;

    // The control the video shows on (none: it shows nowhere). The video
    // is a child of the control's widget, above the control's own
    // children, and goes with the control.
    virtual void setDisplay(ui::Control* control) = 0;

    // Opens a video file of this PC, after closing whatever was open. Only
    // a regular local file that begins as a media container is given to
    // the backend: never an address of the network, nor a playlist or
    // stream description that would send the backend there. True when it
    // opened: the video stands still at its start, shown at its own size
    // at the control's top-left corner. False when it did not: nothing is
    // open then. Opening waits for the backend to read the file; the loop
    // meanwhile runs timers, but no user input and no socket.
    virtual bool open(const std::filesystem::path& file) = 0;
    virtual void close() = 0;
    // The open file as open was given it; empty while nothing is open.
    virtual std::filesystem::path fileName() const = 0;
    virtual PlayState state() const = 0;

    // Plays from where the video stands.
    virtual void play() = 0;
    // Halts where it is; play goes on from there.
    virtual void stop() = 0;
    // A playing video halts (paused); resume lets a paused one play on.
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Back to the start, standing still there.
    virtual void seekToStart() = 0;

    // Where the open video shows (widths and heights of 0: its own size).
    // A new video starts at its own size at 0, 0. With nothing open this
    // does nothing, and the rectangle reads 0, 0, 0, 0.
    virtual void setDisplayRect(DisplayRect r) = 0;
    // The rectangle the video takes: its own width and height where they
    // were asked as 0.
    virtual DisplayRect displayRect() const = 0;
    // Whether the video's surface shows over its control (it does after
    // each open). Hidden, the video keeps its rectangle and its state, and
    // what the control draws there is seen.
    virtual void setSurfaceShown(bool shown) = 0;
};

// A player that opens nothing: the build has no video.
class NoMediaPlayer final : public MediaPlayer {
public:
    bool showsVideo() const override { return false; }
    void setDisplay(ui::Control*) override {}
    bool open(const std::filesystem::path&) override { return false; }
    void close() override {}
    std::filesystem::path fileName() const override { return {}; }
    PlayState state() const override { return PlayState::Closed; }
    void play() override {}
    void stop() override {}
    void pause() override {}
    void resume() override {}
    void seekToStart() override {}
    void setDisplayRect(DisplayRect) override {}
    DisplayRect displayRect() const override { return {}; }
    void setSurfaceShown(bool) override {}
};

// Whether the first bytes of a file are those of a media container (AVI,
// WAVE, ASF/WMV, MPEG program and transport streams, MPEG video, MP4 and
// QuickTime, Matroska/WebM, Ogg, FLV). Text is never one: playlists,
// manifests and session descriptions name what a backend would fetch.
bool isMediaContainer(std::string_view head);
// How many bytes of a file isMediaContainer wants to see.
inline constexpr std::size_t kContainerHeadBytes = 200;

// The system's player: Qt Multimedia's where the build has it, else one
// that opens nothing. Needs the application object; makes no backend
// before the first open.
std::unique_ptr<MediaPlayer> makeSystemMediaPlayer();

} // namespace mirelo::media
