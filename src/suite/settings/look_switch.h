#pragma once
// The caption screen handed between live captions and slide pages. The
// first slide page after live captions takes the screen: the scroll stops,
// both screens are blanked and the live look is saved, to the switch file
// "リアル・スライド切替.dp9" of the program folder; the first caption line
// after slides gives the screen back with that look. With "表示ﾌﾗｯｼｭを防止"
// on, the look is a handful of keys (the window's size and place, the
// display font, its background and the edging), so that the screen does
// not flash through every other setting when the captions return; with it
// off, it is the whole settings. The check box is read at each of the two
// moments, so a file saved one way may come back the other.
//
// Anyone on the LAN may send slide pages, each followed by a caption line,
// as often as they like. The look is therefore kept in memory beside the
// file: the way back takes it from there while the file still holds it
// rather than reading the file again, and the file is written once the
// datagrams due now are served, only when its bytes change. A file put
// there by hand, or left from an earlier run, is read as it always was. A
// folder that cannot take the file costs neither a message box per slide
// page nor a line per page: the explanation page says so once, and again
// only after a write has worked in between.

#include "suite/settings/key_table.h"
#include "suite/settings/settings_writer.h"

#include "platform/sys/scheduler.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::settings {

// The switch file's name in the program folder.
inline constexpr const char* kSlideSwitchFile = "リアル・スライド切替.dp9";

// The live look with "表示ﾌﾗｯｼｭを防止" on, in the order it is written and
// restored (after the header line): the window's height, width, top and
// left, the display font's name, colour and size, the display background
// and the edging (on, width, colour).
inline constexpr int kLiveLookKeys[] = {0, 1, 2, 3, 7, 8, 9, 10, 274, 275, 276};
// Never written with the look, but a file made by hand may carry it: the
// height of the input and monitor panel.
inline constexpr int kInputPanelHeightKey = 12;
// The framed window's layout that a bare slide screen takes away, in the
// order they are given back (the panel's height before the input part,
// as the settings file wants them): the panel's height, how many type
// here (the input part), the rows and the line spacing. Kept in memory
// only, beside the look; the switch file stays as it always was.
inline constexpr int kFramedLayoutKeys[] = {kInputPanelHeightKey, 11, 4, 5};

// What the switch needs of the window that owns the caption screen.
class LookSwitchView {
public:
    // RealTimeDisplay: true while live captions own the caption screen.
    virtual bool realTimeDisplay() const = 0;
    // The window shows its frame (pages, input part), not the bare screen.
    virtual bool framedWindowShown() const = 0;
    virtual void setRealTimeDisplay(bool live) = 0;
    // "表示ﾌﾗｯｼｭを防止" and "行数・行間・移動量を自動調整", read at the moment.
    virtual bool flashPrevention() const = 0;
    virtual bool autoAdjustMetrics() const = 0;

    // ---- the caption screen
    // To slides: the scroll stops and both caption screens are filled with
    // the display colour.
    virtual void stopScrollAndBlankScreens() = 0;
    // Back to live captions: blank rows push the old lines off the screen,
    // none of them scrolls again, and the screen is cleared at once.
    virtual void blankCaptionScreen() = 0;
    virtual void autoAdjustDisplayMetrics() = 0;
    // Both screen images repainted (RedrawScreen1, RedrawScreen2).
    virtual void redrawScreens() = 0;

    // ---- the settings memo and the settings
    virtual void clearMemo() = 0;
    virtual void addMemoLine(const std::string& line) = 0;
    virtual void setMemoText(const std::string& text) = 0;
    virtual std::vector<std::string> memoLines() const = 0;
    // The header and every key appended to the memo (SaveSettingsToMemo).
    virtual void saveSettingsToMemo() = 0;
    // The memo applied as a whole settings file (ApplySettingsFromMemo).
    virtual void applySettingsFromMemo() = 0;
    // The key table and the values the look's lines are written from and
    // its sizes and places bounded by, as the whole settings are.
    virtual const KeyTable& keys() const = 0;
    virtual const KeyValues& values() const = 0;
    virtual ScreenArea screenArea() const = 0;
    virtual void valueCut(const KeySpec& k, const std::string& value, const std::string& cut) = 0;
    // One key of the look (kLiveLookKeys, kInputPanelHeightKey or
    // kFramedLayoutKeys) with its value, cut to its bound: set on every
    // surface that shows it. Raises
    // text::ConvertError for a value that must be an integer and is not.
    virtual void applyLookValue(int key, const std::string& value) = 0;
    // After each line of the look, a logged one too.
    virtual void lookLineDone() = 0;
    // A line that is no integer ended the restore there; what came before
    // stays applied.
    virtual void lookStoppedAt(std::exception_ptr error) = 0;

    // ---- the program folder and the explanation page
    virtual std::filesystem::path programFile(const std::string& cp932Name) const = 0;
    // A settings file into the memo (emptied first) through the bounded
    // reader, a link at the name not followed; false when it is missing,
    // unreadable or refused (the page tells what it refused).
    virtual bool loadSettingsFile(const std::filesystem::path& file) = 0;
    // A line of the explanation page as it is (the restore's lines).
    virtual void explain(const std::string& line) = 0;
    // A stamped line of the explanation page: tag and text (CP932).
    virtual void logExplanation(const std::string& tag, const std::string& text) = 0;

protected:
    ~LookSwitchView() = default;
};

class LookSwitch {
public:
    LookSwitch(LookSwitchView& view, sys::Scheduler& scheduler) : view_(view), scheduler_(scheduler) {}
    ~LookSwitch();
    LookSwitch(const LookSwitch&) = delete;
    LookSwitch& operator=(const LookSwitch&) = delete;

    // A slide page takes the screen (SaveRealTimeSettingsForSlides):
    // nothing while slides have it already. The memo is left holding the
    // look saved.
    void takeScreenForSlides();
    // A caption line is about to be shown: the first after slides gives
    // the screen back with the look saved (or with the switch file as it
    // is now); nothing while live captions have it. The framed window's
    // layout comes back with it when the frame shows.
    void captionLineComes();
    // The frame comes back over a bare slide screen (F1 on it, the slide
    // window closed): the window as it was before the slide screen, its
    // look and its layout; the caption lines on the screen stay.
    void frameReturns();
    // The lines a settings save writes (CR LF after each) as the live
    // captions have them: while slides show, the look's and the layout's
    // keys carry the values kept for the way back, not the slide screen's.
    std::string liveSettings(const std::string& written) const;

    // The look's lines appended to the memo (SaveDisplaySubsetToMemo).
    void saveLookToMemo();
    // The memo applied as the look (ApplyDisplaySubsetFromMemo): its header
    // checked, the look's keys applied, every other key told on the
    // explanation page (never the pass phrase's value).
    void applyLookFromMemo();

    // A write still waiting for the loop is done now (before the program
    // ends).
    void flush();

    // The explanation page's tag of a failed write.
    static const std::string& writeFailedTag();

private:
    // The look just saved: kept, and its write booked for when the loop is
    // free (one write for all the switches until then).
    void keep(std::vector<std::string> lines);
    void write();
    // The kept look into the memo while it stands for the switch file,
    // else the file as it is now; false when neither is there.
    bool load();
    // Live captions take the screen back with the look saved; the caption
    // screen is blanked for a caption line, not for the frame's return.
    void giveScreenBack(bool blank);
    // The layout kept for the framed window given back, once, when the
    // frame shows.
    void restoreLayout();
    // The kept line of a key of the live look or the framed layout, if any.
    const std::string* keptLine(int key) const;

    // What a write here left at the path, so that a file replaced, removed
    // or touched since is told from it without reading it.
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> stampOf(const std::filesystem::path& path);
    std::filesystem::path switchFile() const;
    // The kept lines while they stand for the file: it holds them as they
    // were written here, or their write is still to come.
    const std::vector<std::string>* keptStanding(const std::filesystem::path& path) const;

    LookSwitchView& view_;
    sys::Scheduler& scheduler_;
    std::optional<std::vector<std::string>> kept_;
    std::string writtenBytes_;
    std::optional<Stamp> written_;
    // The kept look is still to be written.
    bool due_ = false;
    sys::TimerId booked_ = 0;
    // The last write failed and the explanation page has said so.
    bool failed_ = false;
    // The framed window's layout lines (kFramedLayoutKeys) before the
    // slide screen, until the frame comes back.
    std::optional<std::vector<std::string>> layout_;
    // The look is being saved: a save of the whole settings then writes
    // what the window holds.
    bool taking_ = false;
};

} // namespace mirelo::settings
