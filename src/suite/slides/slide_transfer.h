#pragma once
// Slide pages between PCs. A page travels on the slide port as one
// datagram per line: its page line, each line record in page order (an
// empty record as a full-width blank, so that no datagram is empty), then
// the end mark "$set$". Each datagram is enciphered while the comm cipher
// is on.
//
// The sender sends every datagram to the checked members in slot order and
// leaves out one that is too long once enciphered; the rest of the page
// still goes. The receiver takes the datagrams of the slide socket from a
// sender the station's window-change rule lets through, collects the page
// in a holder of its own (never the pre-roll the window edits) and hands a
// copy of it to its view for drawing when the end mark comes.

#include "suite/lan/station.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::slides {

// The datagram that ends a page; one that begins with it ends a page too.
inline constexpr std::string_view kPageEndMark = "$set$";
// What an empty line record is sent as: "　".
inline constexpr std::string_view kEmptyRecordText = "\x81\x40";
// The most bytes a slide datagram may have as it goes out, enciphered: the
// display editions' bound, and the input edition's sender's.
inline constexpr std::size_t kMaxSlideDatagramBytes = 1500;
inline constexpr std::size_t kMaxSentSlideDatagramBytes = 1000;
// The most a received page holds: its page line and its records, each
// counted with a line break as the window's holders would keep it. Records
// beyond it are not kept.
inline constexpr std::size_t kMaxHeldPageBytes = 655360;

// One page as it is sent and received.
struct SlidePage {
    std::string pageLine;
    std::vector<std::string> records;

    bool operator==(const SlidePage&) const = default;
    // The datagrams of the page, in order, before enciphering.
    std::vector<std::string> datagrams() const;
};

// ---- sending

// What the sender asks of the window it sends for.
class SlideSenderView {
public:
    virtual ~SlideSenderView() = default;
    // The warning switch, read at the moment of the message.
    virtual bool warningsOn() const = 0;
    virtual void showMessage(const std::string& cp932) = 0;
    // A line of the explanation page.
    virtual void logLine(const std::string& tag, const std::string& text) = 0;
    // Each datagram as it went to the members, after them: a window that
    // copies to the display edition on this PC passes it on there.
    virtual void copyToThisPc(const std::string& /*datagram*/) {}
};

class SlidePageSender {
public:
    SlidePageSender(lan::Station& station, SlideSenderView& view,
                    std::size_t maxDatagramBytes = kMaxSlideDatagramBytes)
        : station_(station), view_(view), maxDatagramBytes_(maxDatagramBytes)
    {
    }

    // One datagram to every checked member in slot order (SendSlideLine),
    // then to the view's copy: 1 when, enciphered, it is longer than the
    // sender's bound and nothing was sent, else 0 (an empty text sends
    // nothing). Nothing is shown here.
    int sendLine(const std::string& text);
    // The whole page. The lines left out for their length are told once
    // for the page: a line of the explanation page, and a message while
    // the warning switch is on. The count of lines left out.
    int sendPage(const SlidePage& page);

private:
    lan::Station& station_;
    SlideSenderView& view_;
    std::size_t maxDatagramBytes_;
};

// What the sender tells of the lines it left out of a page, longer than
// bound bytes.
std::string leftOutLinesText(int count, std::size_t bound = kMaxSlideDatagramBytes);
std::string leftOutLinesTag();

// ---- receiving

// What the receiver asks of the window it receives for.
class SlideReceiverView {
public:
    virtual ~SlideReceiverView() = default;
    // "スライドを受信しない": nothing taken while it is on.
    virtual bool receptionOff() const = 0;
    // Slides take the caption screen (SaveRealTimeSettingsForSlides), before
    // every datagram taken; nothing while they have it already.
    virtual void takeScreenForSlides() = 0;
    // The page the window shows, from its holders: what an end mark draws,
    // and what records append to, before any page line arrived.
    virtual SlidePage shownPage() const = 0;
    // The page to draw on the display. It is a copy: datagrams handled
    // while it is drawn do not change it.
    virtual void drawPage(const SlidePage& page) = 0;
};

class SlidePageReceiver {
public:
    SlidePageReceiver(const lan::Station& station, SlideReceiverView& view) : station_(station), view_(view) {}
    SlidePageReceiver(const SlidePageReceiver&) = delete;
    SlidePageReceiver& operator=(const SlidePageReceiver&) = delete;

    // A datagram of the slide socket as the station hands it: cut at the
    // port's limits, read up to its first zero byte and deciphered while
    // the cipher is on.
    void receive(const std::string& text, const std::string& fromAddress);

    // The page being received, or the last one; meaningful once holding().
    const SlidePage& heldPage() const { return held_; }
    bool holding() const { return holding_; }
    std::size_t heldBytes() const { return heldBytes_; }

private:
    // Before the first page line, the holder starts as the shown page.
    void holdShownPageOnce();
    void append(std::string record);

    const lan::Station& station_;
    SlideReceiverView& view_;
    SlidePage held_;
    bool holding_ = false;
    std::size_t heldBytes_ = 0;
};

} // namespace mirelo::slides
