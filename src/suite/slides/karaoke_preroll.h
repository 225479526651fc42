#pragma once
// The karaoke pre-roll: a list of record lines ("time,mark,value") that a
// karaoke remote records while an event runs, and its player, which plays
// the list back on its own timing: slider positions and line steps drive
// the karaoke as they did live, caption lines are entered again as if
// typed. The player's timing is the automatic run's (auto_run.h): this
// holds an AutoRun and adds the list's steps around it.

#include "suite/slides/auto_run.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mirelo::slides {

// What the dialogs propose, and the list's sizes.
inline constexpr const char* kKaraokePrerollFileName = "カラオケ前ロール.txt";
inline constexpr const char* kKaraokePrerollSaveFilter = "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";
inline constexpr const char* kKaraokePrerollOpenFilter = "テキスト(*txt)|*.txt|全てのファイル(*.*)|*.*";
inline constexpr int kKaraokePrerollListBytes = 655360;
// The most a field of a record line holds; longer ones are cut.
inline constexpr std::size_t kRecordFieldBytes = 1023;

// The values a record line with a mark plays as line steps, and the one
// that stands for an empty caption line.
inline constexpr std::string_view kRecordNext = "$next$";
inline constexpr std::string_view kRecordPrevious = "$befor$";
inline constexpr std::string_view kRecordEmptyLine = "$改行$";

// A record line split into its fields. The first comma ends the time, the
// second the mark. A line with a mark takes everything after its second
// comma as its value, so a recorded caption with a comma plays back whole;
// a line with an empty mark (a slider position) that holds a third comma
// is refused. Missing fields are empty; each field is cut to
// kRecordFieldBytes at a character boundary.
struct RecordFields {
    bool refused = false; // too many commas: not a record line
    int commas = 0;       // the separating commas found: 0, 1 or 2
    std::string time;
    std::string mark;
    std::string value;
};
RecordFields SplitRecordLine(std::string_view line);

// What the player asks of its window. Texts are CP932.
class KaraokePrerollView {
public:
    virtual ~KaraokePrerollView() = default;

    // The list ("line count" as the list box counts it: a list that ends
    // with a line break has an empty last line).
    virtual int lineCount() const = 0;
    virtual std::string line(int index) const = 0;

    // What a played line drives: the line slider (its change sends and
    // paints as a move by hand does), the line steps with their cues, and
    // a caption line committed from the main window's input box.
    virtual void setSliderPosition(int position) = 0;
    virtual void nextLineStep() = 0;
    virtual void previousLineStep() = 0;
    virtual void commitCaption(const std::string& text) = 0;
    // Turns the recorder off: a playback never records itself.
    virtual void stopRecording() = 0;

    // The run's clock, mode, timers and time boxes ("今", "次", "残り時間").
    virtual std::int32_t nowMs() const = 0;
    virtual bool clockMode() const = 0;
    virtual void setStepInterval(std::int32_t ms) = 0;
    virtual void setCountdownInterval(std::int32_t ms) = 0;
    virtual std::string nowText() const = 0;
    virtual std::string nextText() const = 0;
    virtual void showNow(const std::string& text) = 0;
    virtual void showNext(const std::string& text) = 0;
    virtual void showRemaining(const std::string& text) = 0;

    // A message of the player (shown while the warning switch is on).
    virtual void warn(const std::string& text) = 0;
};

// The player. Its members and steps keep the names the window's handlers
// call them by.
class KaraokePreroll {
public:
    explicit KaraokePreroll(KaraokePrerollView& view);
    KaraokePreroll(const KaraokePreroll&) = delete;
    KaraokePreroll& operator=(const KaraokePreroll&) = delete;

    // The list line that plays next.
    int PrerollIndex = 0;
    // The anchors, the delay and the stretch (RunStartPageTime is the time
    // of the line the last start played).
    AutoRun& run() { return run_; }
    const AutoRun& run() const { return run_; }

    // Plays the line at PrerollIndex; false when the line was refused and
    // nothing played. A slider line whose value is no integer raises
    // text::ConvertError, with the player stopped.
    bool PlayPrerollLine();
    // 0 when the time of the line at PrerollIndex is in "今", 1 when the
    // playback stopped.
    int PrerollCurrentTime();
    // 0 when the time of the next line is in "次", 1 when the playback
    // stopped.
    int PrerollLookAhead();
    // 0 when the next line is scheduled, 1 when the playback stopped.
    int ScheduleKaraokePreroll();

    // "始/再開": the line at PrerollIndex plays at once and the relative
    // timing is anchored at it.
    void start();
    // The step timer's tick and the countdown's.
    void stepTick();
    void countdownTick();
    // "停止" and "初に戻す".
    void stop();
    void rewind();

private:
    class RunSteps;
    RecordFields split(const std::string& line);
    void stopTimers();

    KaraokePrerollView& view_;
    std::unique_ptr<AutoRunView> runSteps_;
    AutoRun run_;
};

} // namespace mirelo::slides
