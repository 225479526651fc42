/*
 * Turns the two row counts, the input font and the number of inputters into heights and places for
 * the input panel, and keeps the display box and the collector at the display panel's size. layOut
 * does the main work: it gets its numbers from layoutInputArea and then moves the controls.
 * rowsChanged and settleForInputters wrap it with the box sizes and the metrics. The controls come
 * from attach, which has to run first.
 */
#include "suite/caption/forms/input_panel.h"

#include "platform/text/cp932.h"

namespace mirelo::caption::forms {

void InputPanel::layOut()
{
    const ScreenPage& p = c_.page;
    const int monitorRows = text::strToInt(c_.monitorRows->Text());
    const int inputRows = text::strToInt(c_.inputRows->Text());
    const bool wordProcessor = p.screen->scroll().ScreenMode == 1;
    const InputAreaLayout l = layoutInputArea(fontHeightOf(p.input->font().Size), monitorRows, inputRows,
                                              view_.inputterCount(), wordProcessor, p.panel->Width(), view_.margin());

    p.input->setHeight(l.inputHeight);
    c_.monitor->setHeight(l.monitorHeight);
    if (l.buttonHeight)
        for (ui::Button* b : c_.buttons)
            b->setHeight(*l.buttonHeight);
    if (l.panelShown) {
        c_.inputPanel->setHeight(l.panelHeight);
        c_.inputPanel->setVisible(true);
        p.keyBox->setVisible(false);
        // The display panel gives the input panel its room first: the parts
        // are as wide as what it leaves.
        view_.alignPage();
        p.input->setBounds(l.inputLeft, l.inputTop, l.inputWidth, l.inputHeight);
        c_.monitor->setVisible(l.monitorShown);
        if (l.monitorShown) {
            c_.monitor->setTop(0);
            c_.monitor->setWidth(l.monitorWidth);
        }
        view_.placeMarginRow(l.inputTop - l.margin, l.margin);
        if (view_.inputterCount() == 1 && wordProcessor)
            p.display->setTabStop(true);
    } else {
        // The key box is shown and offered the focus before the input panel is hidden, so a focus
        // it takes has left the input part by then.
        p.keyBox->setVisible(true);
        if (view_.keyBoxTakesFocus())
            p.keyBox->SetFocus();
        p.display->setTabStop(false);
        c_.inputPanel->setVisible(false);
        view_.alignPage();
    }
    // The display box is the visible screen only in the word-processor
    // screen; on the smooth screen it is parked out of sight.
    if (wordProcessor) {
        p.display->setTabStop(true);
        p.display->setBounds(p.panel->Left(), p.panel->Top(), p.panel->Width(), p.panel->Height());
    } else {
        parkDisplayBox();
    }
    // alignPage has run on either path, so this reads the display panel's new size.
    p.collector->setWidth(p.panel->Width());
    p.collector->setHeight(p.panel->Height());
}

void InputPanel::fitDisplayBoxes()
{
    const ScreenPage& p = c_.page;
    p.display->setWidth(p.panel->Width());
    p.display->setHeight(p.panel->Height());
    p.collector->setWidth(p.panel->Width());
    p.collector->setHeight(p.panel->Height());
}

void InputPanel::parkDisplayBox()
{
    const ScreenPage& p = c_.page;
    p.display->setBounds(0, view_.screenHeight() + 20, p.panel->Width(), p.panel->Height());
}

// Only the edit given is tested for empty, but layOut reads both: a count that is no number in
// either one raises the error before the metrics are touched.
bool InputPanel::rowsChanged(const ui::Edit& rows)
{
    if (rows.Text().empty())
        return false;
    fitDisplayBoxes();
    layOut();
    view_.autoAdjustMetrics();
    return true;
}

// The metrics come before layOut here, the reverse of rowsChanged: the caller has already laid the
// panel out once for the new number.
void InputPanel::settleForInputters()
{
    const ScreenPage& p = c_.page;
    fitDisplayBoxes();
    view_.autoAdjustMetrics();
    layOut();
    p.panel->setCursor(ui::Cursor::Default);
    p.window->setCursor(ui::Cursor::Default);
    p.pages->setActivePage(c_.screenTab);
}

} // namespace mirelo::caption::forms
