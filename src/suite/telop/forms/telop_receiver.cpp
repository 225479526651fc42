/*
 * Filters the telop port's datagrams by sender and by CheckBox12, gathers the rest in the
 * collector, and gives each finished block to the flow as parsed items.
 */
#include "suite/telop/forms/telop_receiver.h"

namespace mirelo::telop {

TelopReceiver::TelopReceiver(const lan::Station& station, TelopFlow& flow, const TelopControls& controls,
                             const settings::KeyTable& keys, std::function<settings::ScreenArea()> desktop)
    : station_(station), flow_(flow), c_(controls), keys_(keys), desktop_(std::move(desktop))
{
}

void TelopReceiver::receive(const Bytes& received, const Bytes& fromAddress)
{
    if (!station_.acceptsWindowChangesFrom(fromAddress))
        return;
    // Set in mid-block, this drops the end line too, and the lines gathered so far stay waiting.
    if (c_.CheckBox12->Checked())
        return;
    // The text ends at its first zero byte, as in the read buffer.
    const Bytes text = received.substr(0, received.find('\0'));
    if (std::optional<std::vector<Bytes>> block = collector_.take(text))
        applyReceived(*block);
}

void TelopReceiver::applyReceived(const std::vector<Bytes>& block)
{
    // The desktop and CheckBox13 are read when the block ends, not when it begins.
    const ReceivedTelop parsed = parseTelopBatch(block, keys_, desktop_(), c_.CheckBox13->Checked());
    flow_.apply(parsed);
}

} // namespace mirelo::telop
