/*
 * Sends a press on a monitor cell either to the colour dialog or to the row swap.
 */
#include "suite/lan/forms/monitor_cells.h"

namespace mirelo::lan::forms {

void MonitorCellPressed(int row, ui::Control& cell, ui::MouseButton button, ui::ColorDialog& cellColour,
                        ui::Dialogs& dialogs, bool automaticOrder, MonitorTops& noted, MonitorSwapView& view)
{
    if (button == ui::MouseButton::Right) {
        if (cellColour.Execute(dialogs))
            cell.setColor(cellColour.Color);
        // A right click ends here even when the dialog is cancelled, so it never counts towards a
        // swap.
        return;
    }
    if (automaticOrder)
        return;
    PressMonitorRow(row, noted, view);
}

} // namespace mirelo::lan::forms
