#pragma once
// What a program receives from outside: the real system in the program,
// fakes in tests (several programs on one simulated LAN in one process).
// Nothing outside the platform layer reaches Qt's global clipboard, screens
// or clock; it asks these.

#include "platform/media/media_player.h"
#include "platform/net/datagram_network.h"
#include "platform/net/http_client.h"
#include "platform/sys/dde.h"
#include "platform/sys/host_info.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/local_time.h"
#include "platform/sys/scheduler.h"
#include "platform/sys/shell.h"
#include "platform/ui/dialogs.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::app {

// The system clipboard's text, in CP932.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& cp932) = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& cp932) override { text_ = cp932; }

private:
    std::string text_;
};

// The PC's beep (the system's warning sound).
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// Counts the beeps instead of sounding them.
class RecordingBeeper final : public Beeper {
public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

// An area of the desktop, in pixels from the primary monitor's top-left.
struct ScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenGeometry {
    int left = 0, top = 0, width = 0, height = 0;
    int dpi = 96;
    // What windows may use of the monitor: without the desktop's panels and
    // docks. None known: all of it.
    std::optional<ScreenRect> workArea = std::nullopt;
    ScreenRect available() const { return workArea.value_or(ScreenRect{left, top, width, height}); }
};

// A point on the desktop, in pixels from the primary monitor's top-left.
struct ScreenPoint {
    int x = 0, y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The monitors of the PC, the primary one first, and the mouse pointer on
// them.
class Screens {
public:
    virtual ~Screens() = default;
    virtual std::vector<ScreenGeometry> monitors() const = 0;
    // The primary monitor; 1024x768 at 96 DPI when none is known.
    ScreenGeometry primary() const;
    // Every monitor's area together (the primary one's DPI); the primary
    // monitor when none is known.
    ScreenGeometry desktop() const;
    // Puts the mouse pointer at a point of the desktop.
    virtual void movePointer(ScreenPoint to) = 0;
};

class FixedScreens final : public Screens {
public:
    std::vector<ScreenGeometry> list{ScreenGeometry{0, 0, 1024, 768, 96}};
    std::vector<ScreenGeometry> monitors() const override { return list; }
    // Where the program put the pointer, in order.
    std::vector<ScreenPoint> pointerMoves;
    void movePointer(ScreenPoint to) override { pointerMoves.push_back(to); }
};

// The clock and its formats live with the scheduler, for the layers below
// the application that stamp and name things by the time.
using sys::Clock;
using sys::LocalDateTime;
using sys::longTimeText;
using sys::shortDateText;
using sys::TimeOfDay;

struct Services {
    sys::Scheduler& scheduler;
    net::DatagramNetwork& network;
    sys::HostInfo& host;
    sys::InstanceLock& lock;
    ui::Dialogs& dialogs;
    sys::Shell& shell;
    Clipboard& clipboard;
    Screens& screens;
    // The program's own folder (its data folder, or the one
    // MIRELO_PROGRAM_FOLDER names): every file it reads or writes of its
    // own lives here, and no other program shares it.
    std::filesystem::path programFolder;
    // The clock's zone: the PC's own unless a test fixes one.
    std::optional<int> utcOffsetSeconds = std::nullopt;
    // The HTTP client; without one every request fails and nothing is sent.
    net::HttpClient* http = nullptr;
    // Why the program folder cannot be made or written into, in CP932 for
    // the user; empty when it can.
    std::string programFolderProblem = {};
    // The media player the slide pages' videos show with; without one no
    // video shows and every video counts as missing.
    media::MediaPlayer* player = nullptr;
    // The beep; without one a beep sounds nowhere.
    Beeper* beeper = nullptr;
    // The DDE stand-in the companion programs are reached by; without one
    // every link fails.
    sys::Dde* dde = nullptr;

    Clock clock() const { return Clock(scheduler, utcOffsetSeconds); }
    // The clock's local time of day.
    TimeOfDay timeOfDay() const { return clock().timeOfDay(); }
    net::HttpClient& httpClient() const;
    media::MediaPlayer& mediaPlayer() const;
    void beep() const
    {
        if (beeper)
            beeper->beep();
    }
};

} // namespace mirelo::app
