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

template <std::size_t N>
bool among(const int (&keys)[N], int key)
{
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

bool lookCarries(int key)
{
    return key == kInputPanelHeightKey || among(kLiveLookKeys, key);
}

// The key of a settings line, or none for a line that has no integer key.
std::optional<int> keyOfLine(const std::string& line)
{
    try {
        return LineFields(line).key();
    } catch (const text::ConvertError&) {
        return std::nullopt;
    }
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
    // The framed window's layout, for the way back; a bare screen has none
    // of its own to give back (a framed one kept from before stays).
    if (view_.framedWindowShown()) {
        std::vector<std::string> layout;
        for (int key : kFramedLayoutKeys)
            layout.push_back(currentKeyLine(view_.keys(), view_.values(), key));
        layout_ = std::move(layout);
    }
    // No caption line scrolls on under the slide, and both caption screens
    // start from the display colour.
    view_.stopScrollAndBlankScreens();
    view_.setRealTimeDisplay(false);
    view_.clearMemo();
    taking_ = true;
    if (view_.flashPrevention())
        saveLookToMemo();
    else
        view_.saveSettingsToMemo();
    taking_ = false;
    keep(view_.memoLines());
}

void LookSwitch::captionLineComes()
{
    if (view_.realTimeDisplay())
        return;
    giveScreenBack(true);
}

void LookSwitch::frameReturns()
{
    if (!view_.realTimeDisplay())
        giveScreenBack(false);
    else if (view_.framedWindowShown())
        restoreLayout();
}

void LookSwitch::giveScreenBack(bool blank)
{
    view_.setRealTimeDisplay(true);
    // A file that is missing, unreadable or too large counts as missing:
    // the current settings stay, and the line is still shown. The framed
    // window's layout comes back before the metrics are fitted to it.
    if (load()) {
        const bool subset = view_.flashPrevention();
        if (subset)
            applyLookFromMemo();
        else
            view_.applySettingsFromMemo();
        if (view_.framedWindowShown())
            restoreLayout();
        // The frame's return gives the window's own rows back: no fitting
        // over them.
        if (blank && view_.autoAdjustMetrics())
            view_.autoAdjustDisplayMetrics();
        if (!subset)
            view_.redrawScreens();
    }
    if (blank)
        view_.blankCaptionScreen();
    else
        view_.redrawScreens();
}

void LookSwitch::restoreLayout()
{
    if (!layout_)
        return;
    const std::vector<std::string> lines = std::move(*layout_);
    layout_.reset();
    try {
        for (const std::string& line : lines) {
            if (line.empty())
                continue;
            const LineFields fields(line);
            // Only what the slides changed: a key set again would lay the
            // window out anew for nothing.
            if (line == currentKeyLine(view_.keys(), view_.values(), fields.key()))
                continue;
            view_.applyLookValue(fields.key(), fields.value());
        }
    } catch (const text::ConvertError&) {
        view_.lookStoppedAt(std::current_exception());
    }
}

const std::string* LookSwitch::keptLine(int key) const
{
    if (layout_ && among(kFramedLayoutKeys, key))
        for (const std::string& line : *layout_)
            if (keyOfLine(line) == key)
                return &line;
    // The look of this run, while slides show; a look from the file is
    // not held here, and the window's own values stand.
    if (!view_.realTimeDisplay() && kept_ && lookCarries(key) && key != kInputPanelHeightKey)
        for (const std::string& line : *kept_)
            if (keyOfLine(line) == key)
                return &line;
    return nullptr;
}

std::string LookSwitch::liveSettings(const std::string& written) const
{
    if (taking_ || (!layout_ && (view_.realTimeDisplay() || !kept_)))
        return written;
    std::string out;
    out.reserve(written.size());
    for (const std::string& line : splitFileLines(written)) {
        const std::optional<int> key = keyOfLine(line);
        const std::string* kept = key ? keptLine(*key) : nullptr;
        out += kept ? *kept : line;
        out += kLineEnd;
    }
    return out;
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
