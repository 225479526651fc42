#pragma once
// The delay and stretch controls of an automatic run ("自動流し"), as the
// slide pre-roll window and the karaoke pre-roll have them alike: the delay
// box in seconds with its slider (0.1 s a position, 900 = no delay), the
// stretch box in seconds per hour with its arrows, and the clock-mode box.
// Changing the delay or the stretch always leaves the run in relative mode.

#include "suite/slides/auto_run.h"

#include <initializer_list>
#include <vector>

namespace mirelo::ui {
class CheckBox;
class Control;
class Edit;
class TrackBar;
class UpDown;
} // namespace mirelo::ui

namespace mirelo::slides::forms {

// The delay slider's positions.
inline constexpr int kDelaySliderCentre = 900;
inline constexpr int kDelaySliderPositions = 1810;

struct RunTimingControls {
    ui::Edit* delay = nullptr;
    ui::TrackBar* delaySlider = nullptr;
    ui::Edit* stretch = nullptr;
    ui::UpDown* stretchArrows = nullptr;
    ui::CheckBox* clockMode = nullptr;
    // What shows in relative mode only: the stretch box, its arrows and
    // their labels.
    std::vector<ui::Control*> stretchGroup;

    // The delay box changed: the run's delay, the slider's position, and
    // relative mode. A text that is no number raises text::ConvertError
    // and changes nothing.
    void delayChanged(AutoRun& run) const;
    // The slider moved: its delay in seconds into the box, which runs the
    // box's change.
    void delaySliderChanged() const;
    // The stretch box changed: at or below the floor it is set to the
    // floor; the run's factor, and relative mode. A text that is no integer
    // raises text::ConvertError and changes nothing.
    void stretchChanged(AutoRun& run) const;
    // The clock-mode box changed: the stretch shows in relative mode only.
    void clockModeChanged() const;
};

} // namespace mirelo::slides::forms
