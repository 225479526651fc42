#include "suite/slides/slide_transfer.h"

#include "suite/slides/slide_records.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <utility>

namespace mirelo::slides {

using text::sj;

namespace {

// A received datagram is one line of the page: a line break inside it
// would make two lines of it in the window's holders.
std::string oneLine(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

// A line as the holders count it: its bytes and a line break.
std::size_t heldSize(const std::string& line) { return line.size() + 2; }

} // namespace

std::vector<std::string> SlidePage::datagrams() const
{
    std::vector<std::string> out;
    out.reserve(records.size() + 2);
    out.push_back(pageLine);
    for (const std::string& r : records)
        out.push_back(r.empty() ? std::string(kEmptyRecordText) : r);
    out.emplace_back(kPageEndMark);
    return out;
}

// ---- sending

int SlidePageSender::sendLine(const std::string& text)
{
    const std::string datagram = station_.encipherIfOn(text);
    if (datagram.size() > maxDatagramBytes_)
        return 1;
    // A datagram is never empty (an empty page line has nothing to send).
    if (datagram.empty())
        return 0;
    station_.sendToMembers(lan::PortRole::Slide, datagram);
    view_.copyToThisPc(datagram);
    return 0;
}

std::string leftOutLinesTag() { return sj("スライド送信："); }

std::string leftOutLinesText(int count, std::size_t bound)
{
    return text::intToStr(static_cast<long long>(bound)) + sj("バイトを超える行を送信しませんでした（") +
           text::intToStr(count) + sj("行）。");
}

int SlidePageSender::sendPage(const SlidePage& page)
{
    int leftOut = 0;
    for (const std::string& datagram : page.datagrams())
        leftOut += sendLine(datagram);
    if (leftOut > 0) {
        const std::string told = leftOutLinesText(leftOut, maxDatagramBytes_);
        view_.logLine(leftOutLinesTag(), told);
        if (view_.warningsOn())
            view_.showMessage(told);
    }
    return leftOut;
}

// ---- receiving

void SlidePageReceiver::receive(const std::string& received, const std::string& fromAddress)
{
    if (!station_.acceptsWindowChangesFrom(fromAddress))
        return;
    if (view_.receptionOff())
        return;
    view_.takeScreenForSlides();
    // The deciphered text is a zero-terminated text too.
    std::string text = oneLine(received.substr(0, received.find('\0')));
    if (text.starts_with(kPageEndMark)) {
        holdShownPageOnce();
        // A copy: a datagram handled while the page is drawn (a box, the
        // loop of a long step) must not change it under the drawing.
        const SlidePage snapshot = held_;
        view_.drawPage(snapshot);
        return;
    }
    if (IsPageLine(text)) {
        held_.records.clear();
        held_.pageLine = std::move(text);
        heldBytes_ = heldSize(held_.pageLine);
        holding_ = true;
        return;
    }
    holdShownPageOnce();
    append(std::move(text));
}

void SlidePageReceiver::holdShownPageOnce()
{
    if (holding_)
        return;
    held_ = view_.shownPage();
    holding_ = true;
    heldBytes_ = heldSize(held_.pageLine);
    for (const std::string& r : held_.records)
        heldBytes_ += heldSize(r);
}

void SlidePageReceiver::append(std::string record)
{
    const std::size_t size = heldSize(record);
    if (heldBytes_ + size > kMaxHeldPageBytes)
        return;
    heldBytes_ += size;
    held_.records.push_back(std::move(record));
}

} // namespace mirelo::slides
