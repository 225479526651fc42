#include "suite/caption/display_layout.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <limits>

namespace mirelo::caption {

int metricFontPixels(int fontSize)
{
    // Worked out wide: a size from a settings file may be any int.
    const long long size = fontSize;
    const long long px = size > 0 ? size * 96 / 72 : -size;
    return static_cast<int>(std::min<long long>(px, std::numeric_limits<int>::max()));
}

void DisplayLayout::init()
{
    DisplayLayoutView& v = view_;
    ScrollState& s = v.scroll();
    v.placeWindow(0, 0, kStartWindowWidth, kStartWindowHeight);
    s.ShownLine = v.displayLineCount();
    s.SubStep = 0;
    const LayoutSize panel = v.panelSize();
    v.setDisplayBoxBounds(0, 0, panel.width, panel.height);
    const LayoutSize screen = v.screenSize();
    v.makeScreenImages(screen.width + kBeyondScreen, screen.height + kBeyondScreen);

    // The edits keep what is typed; the scroll takes it within its bounds.
    s.DisplayRows = boundedRows(v.boxValue(MetricBox::Rows));
    s.LineSpacing = boundedSpacing(v.boxValue(MetricBox::Spacing));
    s.ScrollStep = boundedStep(v.boxValue(MetricBox::Step));
    s.StepsPerLine = boundedStepsPerLine(v.boxValue(MetricBox::StepsPerLine), s.LineSpacing, s.ScrollStep);
    // Nothing yet: the layout is not settled before the start-up timer.
    autoAdjust();
    v.clearCollector(panel.width);
    s.ScreenMode = 0;
    s.AccelThreshold = v.boxValue(MetricBox::AccelThreshold);
    s.AccelFactor = v.boxValue(MetricBox::AccelFactor);
    s.BaseStep = s.ScrollStep;
    s.Accelerating = false;
    v.colourConversion(kConversionTextColour, kConversionBackground);

    v.unsettleLayout();
    s.Image2Mode = false;
    v.hideKeyBox();
    v.skipResizes(0);
    v.resetLineHistory();
    v.setInputGroup(1);
    v.putInputHint(text::sj(kInputPartHint));
    v.startOwnState();
}

void DisplayLayout::autoAdjust()
{
    DisplayLayoutView& v = view_;
    if (!v.autoAdjusts())
        return;
    ScrollState& s = v.scroll();
    const LayoutSize panel = v.panelSize();
    const bool vertical = v.verticalWriting();
    // The box breaks its rows against the screen it stands for: the panel,
    // or in vertical writing the panel turned.
    v.sizeDisplayBox(vertical ? panel.height : panel.width, panel.height);
    const int h = metricFontPixels(v.displayFontSize());
    const int across = vertical ? panel.width : panel.height;
    if (h < 1 || across < h)
        return;
    const int rows = boundedRows(across / h);
    // Each edit's handler takes its value again as it is shown.
    if (vertical) {
        s.LineSpacing = h;
        v.showInBox(MetricBox::Spacing, h);
        s.DisplayRows = rows;
        v.showInBox(MetricBox::Rows, rows);
    } else {
        s.DisplayRows = rows;
        v.showInBox(MetricBox::Rows, rows);
        s.LineSpacing = h;
        v.showInBox(MetricBox::Spacing, h);
    }
    s.takeSpacing(s.LineSpacing);
    v.showInBox(MetricBox::StepsPerLine, s.StepsPerLine);
    v.redrawScreen1();
}

void DisplayLayout::autoLineSpacing()
{
    DisplayLayoutView& v = view_;
    ScrollState& s = v.scroll();
    const LayoutSize panel = v.panelSize();
    const int across = v.verticalWriting() ? panel.width : panel.height;
    s.LineSpacing = boundedSpacing(across / std::max(1, s.DisplayRows));
    v.showInBox(MetricBox::Spacing, s.LineSpacing);
    if (s.ScrollStep >= s.LineSpacing) {
        v.showInBox(MetricBox::Step, s.LineSpacing);
        s.ScrollStep = s.LineSpacing;
    }
    s.takeSpacing(s.LineSpacing);
    v.showInBox(MetricBox::StepsPerLine, s.StepsPerLine);
    if (v.autoAdjustTicked()) {
        s.LineSpacing = s.ScrollStep * s.StepsPerLine;
        v.showInBox(MetricBox::Spacing, s.LineSpacing);
    }

    v.returnToSmoothScreen();
    s.Accelerating = false;
    v.showInBox(MetricBox::Step, s.BaseStep);
    // Parked below the screen; turned, as wide as the panel is high.
    v.moveDisplayBox(0, v.screenSize().height + kBeyondScreen);
    if (v.verticalWriting()) {
        const int turned = v.panelSize().height;
        v.sizeDisplayBox(turned, turned);
    }
    s.restAt(v.displayLineCount());
    v.redrawScreen1();
    v.placePartsForSmoothScreen();
}

} // namespace mirelo::caption
