#pragma once
// The caption screen's metrics of this generation, from the height H (the
// window's outer height less the input panel's) and the display font's
// size in points: rows two sizes high, the spacing that shares H among
// them and the incoming row, cut to whole steps. Pure arithmetic, so that
// the start layout, the automatic rule and the remote command agree.

namespace mirelo::older {

struct DisplayMetrics {
    int rows = 0;
    int spacing = 0;
    int stepsPerLine = 0;
};

// The automatic rule: rows = H / (2 x size), spacing = H / (rows + 1) in
// whole steps of step (at least one step). Nothing for a size below 1 (a
// font of no size leaves the metrics as they were).
bool doubledPointMetrics(int height, int size, int step, DisplayMetrics& out);

// The start layout: the spacing box 2 x size - 10, rows H / spacing - 1,
// the spacing in whole steps. Nothing for a spacing below 1.
bool doubledPointStartMetrics(int height, int size, int step, DisplayMetrics& out);

// A step this large moves the text a whole line each tick: half the
// spacing or more.
bool stepTakesWholeLine(int step, int spacing);

} // namespace mirelo::older
