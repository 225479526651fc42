/*
 * Routes a notice to a box, to the explanation page or nowhere, depending on whether a peer's
 * change is being carried out. tellNotice takes the decision from noticeWay and calls at most one
 * of the two callbacks; only the page gets the flattened text.
 */
#include "suite/lan/peer_changes.h"

#include "platform/text/cp932.h"

namespace mirelo::lan {

NoticeWay noticeWay(const PeerChanges& changes, bool shown)
{
    // Tested before shown, so even a notice that is switched off reaches the page during a peer's
    // change.
    if (changes.underWay())
        return NoticeWay::Page;
    return shown ? NoticeWay::Box : NoticeWay::Nowhere;
}

std::string peerNoticeTag() { return text::sj("遠隔操作の通知："); }

std::string peerNoticeLine(std::string_view notice)
{
    // CR and LF are single bytes that no CP932 trail byte takes.
    std::string line;
    line.reserve(notice.size());
    for (std::size_t i = 0; i < notice.size(); ++i) {
        const char c = notice[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair becomes one blank: "a\r\nb" gives "a b".
            if (c == '\r' && i + 1 < notice.size() && notice[i + 1] == '\n')
                ++i;
            line += ' ';
        } else {
            line += c;
        }
    }
    return line;
}

void tellNotice(const PeerChanges& changes, bool shown, const std::string& text,
                const std::function<void(const std::string&)>& box,
                const std::function<void(const std::string&, const std::string&)>& page)
{
    switch (noticeWay(changes, shown)) {
    case NoticeWay::Box: box(text); return;
    case NoticeWay::Page: page(peerNoticeTag(), peerNoticeLine(text)); return;
    case NoticeWay::Nowhere: return;
    }
}

} // namespace mirelo::lan
