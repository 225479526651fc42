#pragma once
// The canvas lives in its own library (platform/canvas), which needs Qt Gui
// only; this name keeps it together with the controls it came with.

#include "platform/canvas/canvas.h"
#include "platform/ui/controls.h"
