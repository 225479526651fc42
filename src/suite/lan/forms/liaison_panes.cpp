/*
 * Keeps the liaison history within its bound, colours both panes for a receipt, and sends
 * messages. deliver picks the route, and for a broadcast it reads the outcome from the hidden
 * address box.
 */
#include "suite/lan/forms/liaison_panes.h"

#include "suite/lan/liaison_message.h"
#include "suite/lan/port_plan.h"

namespace mirelo::lan::forms {

void LiaisonPanes::addHistoryLine(const std::string& line)
{
    // The pane's rows are parts of wrapped paragraphs: the cut takes whole
    // paragraphs.
    const std::string history = c_.RichEdit2->Text();
    // The new line's size is counted in before the line is added, so that room is made first.
    const std::size_t cut = liaisonHistoryCut(history, line.size());
    if (cut > 0)
        c_.RichEdit2->setText(history.substr(cut));
    c_.RichEdit2->addLine(line);
}

void LiaisonPanes::setBoxesColour(ui::Color c)
{
    c_.RichEdit1->setColor(c);
    c_.RichEdit2->setColor(c);
}

void LiaisonPanes::flash()
{
    setBoxesColour(c_.ColorDialog1->Color);
    c_.Timer1->setInterval(kLiaisonFlashMs);
}

void LiaisonPanes::flashEnd()
{
    setBoxesColour(c_.ColorDialog2->Color);
    c_.Timer1->setInterval(0);
}

void LiaisonPanes::broadcast(const std::string& wireText)
{
    const std::string to = station_.broadcastToChannel(PortRole::Liaison, wireText);
    if (!to.empty())
        c_.Edit71->setText(to);
}

bool LiaisonPanes::deliver(const std::string& wireText)
{
    if (!c_.CheckBox1->Checked()) {
        station_.sendToMembers(PortRole::Liaison, wireText);
        return true;
    }
    // Emptied first because broadcast fills the box only when something went: still empty
    // afterwards means nothing was sent.
    c_.Edit71->setText("");
    broadcast(wireText);
    return !c_.Edit71->Text().empty();
}

} // namespace mirelo::lan::forms
