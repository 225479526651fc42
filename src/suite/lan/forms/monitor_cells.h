#pragma once
// A cell of an eight-person monitor pressed, as every program's monitor
// takes it: a right click colours that cell alone through the colour
// dialog; in automatic order nothing more; else the swap by two clicks.

#include "suite/lan/monitor_rows.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

namespace mirelo::lan::forms {

void MonitorCellPressed(int row, ui::Control& cell, ui::MouseButton button, ui::ColorDialog& cellColour,
                        ui::Dialogs& dialogs, bool automaticOrder, MonitorTops& noted, MonitorSwapView& view);

} // namespace mirelo::lan::forms
