#include "suite/settings/look_switch.h"

#include "suite/settings/remote_batch.h"
#include "suite/settings/setting_line.h"
#include "suite/settings/settings_file.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace mirelo::settings {

namespace {

bool lookCarries(int key)
{
    return key == kInputPanelHeightKey || std::find(std::begin(kLiveLookKeys), std::end(kLiveLookKeys), key) !=
                                              std::end(kLiveLookKeys);
}

} // namespace

LookSwitch::~LookSwitch()
{
    // Nothing may run on a switch that is gone; the owner flushes first.
    if (booked_ != 0)
        scheduler_.cancel(booked_);
}

const std::string& LookSwitch::writeFailedTag()
{
    static const std::string tag = text::sj("スライド切替保存失敗：");
    return tag;
}

void LookSwitch::takeScreenForSlides()
{
    // Only the switch away from live captions saves their look: the
    // datagrams of a slide page that follow find the screen taken already.
    if (!view_.realTimeDisplay())
        return;
    // No caption line scrolls on under the slide, and both caption screens
    // start from the display colour.
    view_.stopScrollAndBlankScreens();
    view_.setRealTimeDisplay(false);
    view_.clearMemo();
    if (view_.flashPrevention())
        saveLookToMemo();
    else
        view_.saveSettingsToMemo();
    keep(view_.memoLines());
}

void LookSwitch::captionLineComes()
{
    if (view_.realTimeDisplay())
        return;
    view_.setRealTimeDisplay(true);
    // A file that is missing, unreadable or too large counts as missing:
    // the current settings stay, and the line is still shown.
    if (load()) {
        if (view_.flashPrevention()) {
            applyLookFromMemo();
            if (view_.autoAdjustMetrics())
                view_.autoAdjustDisplayMetrics();
        } else {
            view_.applySettingsFromMemo();
            if (view_.autoAdjustMetrics())
                view_.autoAdjustDisplayMetrics();
            view_.redrawScreens();
        }
    }
    view_.blankCaptionScreen();
}

void LookSwitch::saveLookToMemo()
{
    // The lines are the writer's own for those keys.
    view_.addMemoLine(headerLine());
    for (int key : kLiveLookKeys)
        view_.addMemoLine(currentKeyLine(view_.keys(), view_.values(), key));
}

void LookSwitch::applyLookFromMemo()
{
    const std::vector<std::string> lines = view_.memoLines();
    if (lines.empty() || !isHeaderLine(lines.front())) {
        view_.explain(wrongVersionText());
        return;
    }
    try {
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const LineFields fields(lines[i]);
            const int key = fields.key();
            std::string value = fields.value();
            // The window's size and place as the whole settings take them.
            if (const KeySpec* k = view_.keys().find(key))
                if (std::optional<std::string> cut = cutToBound(*k, value, view_.screenArea())) {
                    view_.valueCut(*k, value, *cut);
                    value = std::move(*cut);
                }
            if (lookCarries(key))
                view_.applyLookValue(key, value);
            else
                // A whole settings file restored as the look: the rest is
                // only told, and never the pass phrase.
                view_.explain(fields.keyField() + ":" + (key == kPassPhraseKey ? std::string() : value));
            view_.lookLineDone();
        }
    } catch (const text::ConvertError&) {
        // The line that is no integer ends the restore there; what came
        // before it stays, and the caption line that asked for it is still
        // shown.
        view_.lookStoppedAt(std::current_exception());
    }
}

void LookSwitch::keep(std::vector<std::string> lines)
{
    kept_ = std::move(lines);
    due_ = true;
    // Slide pages come as fast as anyone sends them: the write waits until
    // the datagrams due now are served, and one write serves them all.
    if (booked_ == 0)
        booked_ = scheduler_.post([this]() {
            booked_ = 0;
            write();
        });
}

void LookSwitch::flush()
{
    if (booked_ == 0)
        return;
    scheduler_.cancel(booked_);
    booked_ = 0;
    write();
}

std::filesystem::path LookSwitch::switchFile() const { return view_.programFile(text::sj(kSlideSwitchFile)); }

std::optional<LookSwitch::Stamp> LookSwitch::stampOf(const std::filesystem::path& path)
{
    // The name itself, not what a link there points to.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
        return std::nullopt;
    Stamp s;
    s.size = std::filesystem::file_size(path, ec);
    if (ec)
        return std::nullopt;
    s.modified = std::filesystem::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    return s;
}

const std::vector<std::string>* LookSwitch::keptStanding(const std::filesystem::path& path) const
{
    if (!kept_)
        return nullptr;
    if (due_)
        return &*kept_;
    return written_ && stampOf(path) == written_ ? &*kept_ : nullptr;
}

void LookSwitch::write()
{
    due_ = false;
    if (!kept_)
        return;
    const std::filesystem::path path = switchFile();
    std::string bytes = joinFileLines(*kept_);
    if (written_ && bytes == writtenBytes_ && stampOf(path) == written_)
        return;
    written_.reset();
    // The file holds the pass phrase when it holds every setting: it is
    // written whole and for its owner's eyes only.
    std::string error;
    if (!saveSettingsFile(path, *kept_, &error)) {
        if (!failed_)
            view_.logExplanation(writeFailedTag(), text::sj(error));
        failed_ = true;
        return;
    }
    writtenBytes_ = std::move(bytes);
    written_ = stampOf(path);
    failed_ = false;
}

bool LookSwitch::load()
{
    const std::filesystem::path file = switchFile();
    if (const std::vector<std::string>* look = keptStanding(file)) {
        view_.setMemoText(joinFileLines(*look));
        return true;
    }
    // The file as it is now (one put there since, or an older one when its
    // write failed); a name of the program folder, so a link there is not
    // followed.
    return view_.loadSettingsFile(file);
}

} // namespace mirelo::settings
