/*
 * Carries the delay and stretch boxes into the run's timing and keeps the slider, the delay box
 * and the clock-mode box in step with them. Each number is parsed before anything is written, so a
 * ConvertError leaves the run and the controls as they were.
 */
#include "suite/slides/forms/run_timing_controls.h"

#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/track_bar.h"
#include "platform/ui/up_down.h"

#include <algorithm>
#include <cmath>

namespace mirelo::slides::forms {

void RunTimingControls::delayChanged(AutoRun& run) const
{
    const double seconds = text::strToFloat(delay->Text());
    run.RunDelayMs = delayMsFromSeconds(seconds);
    // A delay of 1.5 seconds gives 915 and -2 gives 880. The clamp works on the double, so a huge
    // number is cut down before the cast to int.
    const double position = std::trunc(seconds * 10 + kDelaySliderCentre);
    // Held by the slider to its range; a far number lands on an end.
    delaySlider->setPosition(static_cast<int>(std::clamp(position, -1.0, kDelaySliderPositions + 1.0)));
    clockMode->setChecked(false);
}

void RunTimingControls::delaySliderChanged() const
{
    delay->setText(text::floatToStr((delaySlider->Position() - kDelaySliderCentre) * 0.1));
}

void RunTimingControls::stretchChanged(AutoRun& run) const
{
    const int secondsPerHour = text::strToInt(stretch->Text());
    if (secondsPerHour <= kStretchFloor)
        stretch->setText(text::intToStr(kStretchFloor));
    run.RunStretch = stretchFromSecondsPerHour(secondsPerHour);
    clockMode->setChecked(false);
}

void RunTimingControls::clockModeChanged() const
{
    const bool relative = !clockMode->Checked();
    for (ui::Control* c : stretchGroup)
        c->setVisible(relative);
}

} // namespace mirelo::slides::forms
