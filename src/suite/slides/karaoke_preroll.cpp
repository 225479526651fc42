#include "suite/slides/karaoke_preroll.h"

#include "platform/text/cp932.h"
#include "suite/lan/text_line.h"

namespace mirelo::slides {

using text::sj;

namespace {

constexpr const char* kNoTime = "00:00:00:000";

std::string cutField(std::string_view field)
{
    return std::string(field.substr(0, text::safeCut(field, kRecordFieldBytes)));
}

} // namespace

RecordFields SplitRecordLine(std::string_view line)
{
    RecordFields out;
    const std::size_t first = line.find(',');
    if (first == std::string_view::npos) {
        out.time = cutField(line);
        return out;
    }
    out.commas = 1;
    out.time = cutField(line.substr(0, first));
    const std::size_t second = line.find(',', first + 1);
    if (second == std::string_view::npos) {
        out.mark = cutField(line.substr(first + 1));
        return out;
    }
    out.commas = 2;
    out.mark = cutField(line.substr(first + 1, second - first - 1));
    const std::string_view value = line.substr(second + 1);
    // A slider position is a number: a further comma makes no record line.
    // A caption keeps its commas.
    if (out.mark.empty() && value.find(',') != std::string_view::npos) {
        out.refused = true;
        return out;
    }
    out.value = cutField(value);
    return out;
}

// ---- the run's view: the list's time boxes and timers, for the automatic
// run's scheduling and countdown

class KaraokePreroll::RunSteps final : public AutoRunView {
public:
    explicit RunSteps(KaraokePrerollView& v) : v_(v) {}

    std::int32_t nowMs() const override { return v_.nowMs(); }
    bool clockMode() const override { return v_.clockMode(); }
    std::string shownItemTime() const override { return v_.nowText(); }
    // The player shows its lines itself; the run only schedules them.
    void showNextItem() override {}
    NextItem nextItem() override
    {
        const std::string next = v_.nextText();
        if (next.empty())
            return {NextItem::Kind::Untimed, {}};
        return {NextItem::Kind::Timed, next};
    }
    bool writeNextItemTime(const std::string&) override { return false; }
    void setStepInterval(std::int32_t ms) override { v_.setStepInterval(ms); }
    void setCountdownInterval(std::int32_t ms) override { v_.setCountdownInterval(ms); }
    void showNow(const std::string& text) override { v_.showNow(text); }
    void showNext(const std::string& text) override { v_.showNext(text); }
    void showRemaining(const std::string& text) override { v_.showRemaining(text); }
    void resetTimes() override
    {
        v_.showNow(kNoTime);
        v_.showNext(kNoTime);
    }
    // The karaoke list writes its clock without leading zeros, as it
    // records its times.
    std::string clockText(std::int32_t now) const override { return lan::timeOfDayText(now); }
    void report(const Report& r) override
    {
        using Kind = Report::Kind;
        switch (r.kind) {
        case Kind::End: v_.warn(sj("前ロールが終わった")); return;
        case Kind::Untimed: v_.warn(sj("★次のページに時間指定がない。")); return;
        case Kind::BadTime: v_.warn(malformedTimeMessage(r.text)); return;
        case Kind::Passed:
            v_.warn(sj("現在時刻より前の時刻が指定されています。今：") + lan::timeOfDayText(r.now) + sj(" 指示：") +
                    r.text);
            return;
        case Kind::ClockCorrection: return; // the player corrects no times
        case Kind::Reversed: return;        // nor asks for the order check
        }
    }

private:
    KaraokePrerollView& v_;
};

// ---- the player

KaraokePreroll::KaraokePreroll(KaraokePrerollView& view)
    : view_(view), runSteps_(std::make_unique<RunSteps>(view)), run_(*runSteps_)
{
}

RecordFields KaraokePreroll::split(const std::string& line)
{
    RecordFields f = SplitRecordLine(line);
    if (f.refused)
        view_.warn(sj("カンマが多すぎる!"));
    return f;
}

void KaraokePreroll::stopTimers() { run_.stop(); }

bool KaraokePreroll::PlayPrerollLine()
{
    const RecordFields f = split(view_.line(PrerollIndex));
    if (f.refused)
        return false;
    if (f.mark.empty()) {
        int position = 0;
        try {
            position = text::strToInt(f.value);
        } catch (const text::ConvertError&) {
            // The application shows the conversion error; the playback
            // stops there, the armed step with it.
            stopTimers();
            throw;
        }
        view_.setSliderPosition(position);
    } else if (f.value == kRecordPrevious) {
        view_.previousLineStep();
    } else if (f.value == kRecordNext) {
        view_.nextLineStep();
    } else {
        // The mark says nothing more: a received line plays as own input.
        view_.commitCaption(f.value == kRecordEmptyLine ? std::string() : f.value);
    }
    return true;
}

int KaraokePreroll::PrerollCurrentTime()
{
    if (PrerollIndex >= view_.lineCount() - 1) {
        stopTimers();
        view_.warn(sj("前ロールが終わった"));
        return 1;
    }
    const RecordFields f = split(view_.line(PrerollIndex));
    if (f.refused) {
        stopTimers();
        return 1;
    }
    if (f.commas < 2) {
        stopTimers();
        view_.warn(sj("カラオケ前ロールでは無い様に思います。"));
        return 1;
    }
    if (f.time.empty()) {
        stopTimers();
        view_.showRemaining("0");
        view_.showNow(kNoTime);
        view_.warn(sj("★次のページに時間指定がない。"));
        return 1;
    }
    view_.showNow(f.time);
    return 0;
}

int KaraokePreroll::PrerollLookAhead()
{
    if (PrerollIndex >= view_.lineCount() - 1) {
        stopTimers();
        view_.warn(sj("前ロールが終わった"));
        return 1;
    }
    const RecordFields f = split(view_.line(PrerollIndex + 1));
    if (f.refused) {
        stopTimers();
        return 1;
    }
    if (f.time.empty()) {
        stopTimers();
        view_.showRemaining("0");
        view_.showNext(kNoTime);
        return 1;
    }
    view_.showNext(f.time);
    return 0;
}

int KaraokePreroll::ScheduleKaraokePreroll() { return run_.ScheduleNextPage() ? 0 : 1; }

void KaraokePreroll::start()
{
    view_.stopRecording();
    PlayPrerollLine();
    if (PrerollCurrentTime() != 0 || PrerollLookAhead() != 0) {
        view_.warn(sj("カラオケ前ロールでは無いように思います。"));
        return;
    }
    run_.RunStartClock = view_.nowMs();
    const std::string shown = view_.nowText();
    const TimeTextRead startTime = ParseTimeText(shown);
    ++PrerollIndex;
    if (!startTime.isTime()) {
        // No anchor to count from: the playback stops here.
        stopTimers();
        view_.warn(malformedTimeMessage(shown));
        view_.warn(sj("時間指定が間違っている。"));
        return;
    }
    run_.RunStartPageTime = startTime.ms;
    // Pressed during a playback: the armed step gives way to the new one,
    // which counts from now even when its interval is the same.
    view_.setStepInterval(0);
    if (ScheduleKaraokePreroll() != 0)
        view_.warn(sj("時間指定が間違っている。"));
}

void KaraokePreroll::stepTick()
{
    // Stopped before the line plays, so that no second step starts while
    // one of its messages is open.
    view_.setStepInterval(0);
    PlayPrerollLine();
    if (PrerollCurrentTime() != 0 || PrerollLookAhead() != 0 || ScheduleKaraokePreroll() != 0)
        return;
    ++PrerollIndex;
}

void KaraokePreroll::countdownTick() { run_.countdownTick(); }

void KaraokePreroll::stop()
{
    stopTimers();
    view_.showRemaining("0");
}

void KaraokePreroll::rewind()
{
    PrerollIndex = 0;
    stop();
    view_.showNow(kNoTime);
    view_.showNext(kNoTime);
}

} // namespace mirelo::slides
