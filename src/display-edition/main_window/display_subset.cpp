// The live-caption look kept while slides own the caption screen: with
// "表示ﾌﾗｯｼｭを防止" on, only the window's size and place, the display font,
// its background and the edging go into the switch file and come back from
// it, so that the screen does not flash through every other setting when
// the captions return. The lines are the writer's own for those keys.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "platform/text/cp932.h"
#include "suite/settings/remote_batch.h"
#include "suite/settings/settings_file.h"

#include <system_error>

namespace mirelo::display {

using text::sj;

namespace {

// The look, in the order it is written and restored.
constexpr int kSubsetKeys[] = {0, 1, 2, 3, 7, 8, 9, 10, 274, 275, 276};

} // namespace

void Tvesk2e::SaveDisplaySubsetToMemo()
{
    SettingsMemo->addLine(settings::headerLine());
    for (int key : kSubsetKeys)
        SettingsMemo->addLine(settingsBinding.currentLine(key));
}

void Tvesk2e::ApplyDisplaySubsetFromMemo()
{
    if (SettingsMemo->lineCount() == 0 || !settings::isHeaderLine(SettingsMemo->line(0))) {
        RichEdit3->addLine(settings::wrongVersionText());
        return;
    }
    // The caption screen's font lives in the display box, its dialog and
    // the three canvases; each key changes its own part of it in all five.
    auto changeFont = [this](auto change) {
        ui::FontSpec box = RichEdit2->font();
        change(box);
        RichEdit2->setFont(box);
        change(FontDialog1.Font);
        std::vector<ui::Image*> canvases{Image1, Image2};
        if (program_.toolWindowsCreated())
            canvases.push_back(program_.secondMonitorWindow().Image2);
        for (ui::Image* image : canvases)
            change(image->Picture().Canvas().Font);
    };
    try {
        for (int i = 1; i < SettingsMemo->lineCount(); ++i) {
            const settings::LineFields fields(SettingsMemo->line(i));
            const int key = fields.key();
            Bytes value = fields.value();
            // The window's size and place as the full settings take them.
            if (const settings::KeySpec* k = displayKeys().find(key))
                if (std::optional<Bytes> cut = settings::cutToBound(*k, value, settingsEffects.screenArea())) {
                    settingsEffects.valueCut(*k, value, *cut);
                    value = std::move(*cut);
                }
            switch (key) {
            case 0:
                setHeight(settings::integerValue(value));
                break;
            case 1:
                setWidth(settings::integerValue(value));
                break;
            case 2:
                setTop(settings::integerValue(value));
                break;
            case 3:
                setLeft(settings::integerValue(value));
                break;
            case 7:
                changeFont([&value](ui::FontSpec& f) { f.Name = value; });
                break;
            case 8: {
                const ui::Color c = settings::integerValue(value);
                changeFont([c](ui::FontSpec& f) { f.Color = c; });
                ColorDialog7.Color = FontDialog1.Font.Color;
                break;
            }
            case 9: {
                const int size = ui::boundedFontSize(settings::integerValue(value));
                changeFont([size](ui::FontSpec& f) { f.Size = size; });
                break;
            }
            case 10: {
                const ui::Color c = settings::integerValue(value);
                RichEdit2->setColor(c);
                std::vector<ui::Image*> canvases{Image1, Image2};
                if (program_.toolWindowsCreated())
                    canvases.push_back(program_.secondMonitorWindow().Image2);
                for (ui::Image* image : canvases) {
                    fillPicture(image->Picture(), c, Width(), Height());
                    image->Invalidate();
                }
                ColorDialog1.Color = c;
                break;
            }
            case 12:
                // Never written here, but a file made by hand may carry it;
                // the frameless display keeps its panel as it is.
                if (!Screen.scroll().Image2Mode)
                    Panel1->setHeight(settings::integerValue(value));
                break;
            case 274:
                CheckBox9->setChecked(value == "true");
                break;
            case 275:
                Edit21->setText(value);
                UpDown3->setPosition(settings::integerValue(value));
                break;
            case 276:
                EdgeColour = settings::integerValue(value);
                break;
            default:
                // A whole settings file restored as a look: the rest is only
                // told, and never the pass phrase.
                RichEdit3->addLine(fields.keyField() + ":" + (key == settings::kPassPhraseKey ? Bytes() : value));
                break;
            }
            // The window shows each line's change once the handler is done;
            // a paint per line in between would only be seen as flicker.
            widget()->update();
        }
    } catch (const text::ConvertError&) {
        // The line that is no integer ends the restore there; what came
        // before it stays, and the caption line that asked for it is still
        // shown.
        app().showException(std::current_exception());
    }
}

// ---------------------------------------------------------------------------
// The live look around slides.

void SlideSwitchLook::keep(std::vector<Bytes> lines)
{
    lines_ = std::move(lines);
    due_ = true;
}

std::optional<SlideSwitchLook::Stamp> SlideSwitchLook::stampOf(const std::filesystem::path& path)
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

const std::vector<Bytes>* SlideSwitchLook::standingFor(const std::filesystem::path& path) const
{
    if (!lines_)
        return nullptr;
    if (due_)
        return &*lines_;
    return written_ && stampOf(path) == written_ ? &*lines_ : nullptr;
}

SlideSwitchLook::Write SlideSwitchLook::write(const std::filesystem::path& path, std::string* error)
{
    due_ = false;
    if (!lines_)
        return Write::Unchanged;
    Bytes bytes = settings::joinFileLines(*lines_);
    if (written_ && bytes == writtenBytes_ && stampOf(path) == written_)
        return Write::Unchanged;
    written_.reset();
    if (!settings::saveSettingsFile(path, *lines_, error))
        return Write::Failed;
    writtenBytes_ = std::move(bytes);
    written_ = stampOf(path);
    return Write::Written;
}

void Tvesk2e::LiveLook::keep()
{
    look_.keep(w_.SettingsMemo->lines());
    // Slide pages come as fast as anyone sends them: the write waits until
    // the datagrams due now are served, and one write serves them all.
    if (booked_ == 0)
        booked_ = w_.app().scheduler().post([this]() {
            booked_ = 0;
            write();
        });
}

void Tvesk2e::LiveLook::flush()
{
    if (booked_ == 0)
        return;
    w_.app().scheduler().cancel(booked_);
    booked_ = 0;
    write();
}

void Tvesk2e::LiveLook::write()
{
    // A folder we cannot write to must cost neither a message box per slide
    // page nor a log line per page: the page says it once, and again only
    // after a write has worked in between. The file holds the pass phrase
    // when it holds every setting: it is written whole and for its owner's
    // eyes only.
    std::string error;
    switch (look_.write(programFile(w_, sj(kSlideSwitchFile)), &error)) {
    case SlideSwitchLook::Write::Unchanged:
        return;
    case SlideSwitchLook::Write::Written:
        failed_ = false;
        return;
    case SlideSwitchLook::Write::Failed:
        if (!failed_)
            AppendExplanationLog(w_, sj("スライド切替保存失敗："), sj(error));
        failed_ = true;
        return;
    }
}

bool Tvesk2e::LiveLook::load()
{
    const std::filesystem::path file = programFile(w_, sj(kSlideSwitchFile));
    if (const std::vector<Bytes>* look = look_.standingFor(file)) {
        w_.SettingsMemo->setText(settings::joinFileLines(*look));
        return true;
    }
    // The file as it is now (one put there since, or an older one when its
    // write failed), through the one bounded reader of settings files; a
    // name of the program folder, so a link there is not followed.
    return LoadSettingsFile(w_, file, sys::FollowLinks::No);
}

} // namespace mirelo::display
