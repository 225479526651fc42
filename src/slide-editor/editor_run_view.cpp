// The run's view of the editor: the caret pre-roll's page separators as
// the run's items (the next page's separator stands at ShownPageEnd), the
// page time boxes, the two timers and the run's messages.
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "suite/slides/time_texts.h"

#include <algorithm>

namespace mirelo::slide_editor {

using text::sj;

namespace {

constexpr const char* kNoTime = "00:00:00:000";
// A page separator is read as at most this many comma fields.
constexpr int kSeparatorFields = 20;

// The second comma field of a separator line, and whether the line has
// more fields than a separator is read as.
struct SeparatorTime {
    std::string time;
    bool tooManyCommas = false;
};

SeparatorTime separatorTime(const std::string& line)
{
    SeparatorTime s;
    const auto commas = std::count(line.begin(), line.end(), ',');
    s.tooManyCommas = commas > kSeparatorFields - 1;
    const std::size_t first = line.find(',');
    if (first == std::string::npos)
        return s;
    const std::size_t second = line.find(',', first + 1);
    s.time = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return s;
}

} // namespace

std::int32_t TF_slide_editer::RunSteps::nowMs() const { return w_.services_.timeOfDay().msSinceMidnight(); }

bool TF_slide_editer::RunSteps::clockMode() const { return w_.CheckBox7->Checked(); }

std::string TF_slide_editer::RunSteps::shownItemTime() const { return w_.Edit31->Text(); }

void TF_slide_editer::RunSteps::showNextItem()
{
    w_.ShowNextIndexPage();
    w_.LoadCaretPage();
    w_.Label2->setCaption(text::intToStr(w_.ShownPageNumber));
}

slides::AutoRunView::NextItem TF_slide_editer::RunSteps::peekNext() const
{
    const int end = w_.ShownPageEnd;
    if (!w_.CaretPreRollLoaded || end < 0 || end >= w_.RichEdit7->lineCount() - 1)
        return {NextItem::Kind::End, {}};
    const SeparatorTime s = separatorTime(w_.RichEdit7->line(end));
    if (s.time.empty())
        return {NextItem::Kind::Untimed, {}};
    return {NextItem::Kind::Timed, s.time};
}

slides::AutoRunView::NextItem TF_slide_editer::RunSteps::nextItem()
{
    const NextItem next = peekNext();
    if (next.kind != NextItem::Kind::End && separatorTime(w_.RichEdit7->line(w_.ShownPageEnd)).tooManyCommas &&
        w_.CheckBox23->Checked())
        w_.services_.dialogs.showMessage(sj("このページ指示にはカンマが多すぎる!"));
    return next;
}

bool TF_slide_editer::RunSteps::writeNextItemTime(const std::string& text)
{
    const int end = w_.ShownPageEnd;
    if (!w_.CaretPreRollLoaded || end < 0 || end >= w_.RichEdit7->lineCount() - 1)
        return false;
    if (separatorTime(w_.RichEdit7->line(end)).tooManyCommas && w_.CheckBox23->Checked())
        w_.services_.dialogs.showMessage(sj("このページ指示にはカンマが多すぎる!"));
    w_.RichEdit7->setLine(end, "/," + text);
    return true;
}

void TF_slide_editer::RunSteps::setStepInterval(std::int32_t ms) { w_.Timer2->setInterval(ms); }

void TF_slide_editer::RunSteps::setCountdownInterval(std::int32_t ms) { w_.Timer3->setInterval(ms); }

void TF_slide_editer::RunSteps::showNow(const std::string& text) { w_.Edit39->setText(text); }

void TF_slide_editer::RunSteps::showNext(const std::string& text) { w_.Edit40->setText(text); }

void TF_slide_editer::RunSteps::showRemaining(const std::string& text) { w_.Edit38->setText(text); }

void TF_slide_editer::RunSteps::resetTimes()
{
    for (ui::Edit* e : {w_.Edit31, w_.Edit39, w_.Edit40})
        e->setText(kNoTime);
}

void TF_slide_editer::RunSteps::report(const Report& r)
{
    if (!w_.CheckBox23->Checked())
        return;
    std::string message;
    using Kind = Report::Kind;
    switch (r.kind) {
    case Kind::End: message = sj("前ロールが終わった"); break;
    case Kind::Untimed: message = sj("次のページに時間指定がない。"); break;
    case Kind::BadTime:
        // Out of range is no time, told by nothing; a malformed text is told.
        if (slides::ParseTimeText(r.text).kind == slides::TimeTextRead::Kind::Malformed)
            message = slides::malformedTimeMessage(r.text);
        break;
    case Kind::Passed:
        message = sj("現在時刻より前の時刻が指定されています。今：") + slides::FormatTimeText(r.now) + sj(" 指示：") +
                  w_.Edit31->Text();
        break;
    case Kind::ClockCorrection: message = sj("時刻指定の時は、この機能は使えません。"); break;
    case Kind::Reversed: message = sj("「今」と「次」の時間が逆転している。"); break;
    }
    if (!message.empty())
        w_.services_.dialogs.showMessage(message);
}

} // namespace mirelo::slide_editor
