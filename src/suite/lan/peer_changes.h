#pragma once
// What a peer makes this PC do raises no modal box on it. A display PC
// often has nobody at its keyboard: a box that a partner's remote command,
// karaoke batch or settings batch raised there would stop the audience
// screen until someone clicked it, and the rest of the batch would wait
// behind it (the karaoke "on" would never reach its "受信する"). While such
// a change is carried out, every notice of this PC goes to its
// explanation page instead; boxes stay for what the user at this PC did.
// One rule for every receiver of every edition: the station holds it
// around the batches it delivers, and each edition's notice functions ask
// it before they show anything.

#include <functional>
#include <string>
#include <string_view>

namespace mirelo::lan {

class PeerChanges {
public:
    // Held while a peer's change is carried out (nested holds count).
    class Held {
    public:
        explicit Held(PeerChanges& changes) : changes_(changes) { ++changes_.depth_; }
        ~Held() { --changes_.depth_; }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        PeerChanges& changes_;
    };

    bool underWay() const { return depth_ > 0; }

private:
    int depth_ = 0;
};

enum class NoticeWay { Box, Page, Nowhere };

// Where a notice goes: the explanation page while a peer's change is under
// way (whether or not it would have been shown), else a box when it is to
// be shown (the warning switch is on, or the notice is always shown).
NoticeWay noticeWay(const PeerChanges& changes, bool shown);

// The explanation page's tag of such a notice, and the notice as one line
// of the page (its line breaks as blanks).
std::string peerNoticeTag();
std::string peerNoticeLine(std::string_view notice);

// A notice of this PC told the way noticeWay says: box(text) shows the
// box, page(tag, line) writes the explanation page.
void tellNotice(const PeerChanges& changes, bool shown, const std::string& text,
                const std::function<void(const std::string&)>& box,
                const std::function<void(const std::string&, const std::string&)>& page);

} // namespace mirelo::lan
