// The live monitors of the unfinished input: after every key release in the
// input part its text goes to the partner's monitor part (monitor port) and
// to the row of this inputter in every checked member's eight-person
// monitor (member monitor port).
#include "display-edition/main_window/main_window.h"
#include "display-edition/program.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

namespace {

constexpr int kBackspace = 8;
constexpr int kEscape = 27;

// The erase text the display edition sends and shows; the input edition's
// own erase text is kInputEditionErase, which the rows may blank.
constexpr const char* kEraseMark = "・消去・";
constexpr const char* kInputEditionErase = "●消去●";
constexpr const char* kEmptyLineMark = "$改行$";

// The first line of the input part as shown: a wrapped first paragraph is
// never empty, so the first paragraph tells.
bool firstLineEmpty(const Bytes& text)
{
    return text.empty() || text.compare(0, 2, "\r\n") == 0;
}

bool isEraseKey(int key) { return key == kBackspace || key == kEscape; }

bool startsWith(const Bytes& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

void showWithEnd(ui::RichEdit& box, const Bytes& text, bool end)
{
    box.setText(text);
    if (end) {
        box.setSelStart(static_cast<int>(text.size()));
        box.setSelLength(0);
    }
}

} // namespace

void Tvesk2e::SendMonitorText(int key)
{
    const Bytes input = RichEdit1->Text();
    const bool empty = firstLineEmpty(input);

    if (HasPartner) {
        if (!empty)
            SendToPartnerMonitor(input);
        else
            SendToPartnerMonitor(isEraseKey(key) ? "$clear$" : "$null$");
    }

    if (CheckBox12->Checked()) {
        const Bytes body = !empty ? input : sj(isEraseKey(key) ? kEraseMark : kEmptyLineMark);
        Bytes plain = Edit35->Text();
        plain += ',';
        plain += body;
        const Bytes message = EncryptIfEnabled(plain);
        for (const MemberSlot& slot : MemberTable) {
            if (!slot.member->Checked())
                continue;
            NMUDP7->setRemoteHost(slot.address->Text());
            NMUDP7->SendBuffer(message);
        }
    }
}

void Tvesk2e::NMUDP2DataReceived(int byteCount, const std::string&, int)
{
    const PortSpec& spec = portSpec(PortRole::Monitor);
    const std::optional<Bytes> received = net::readLimited(*NMUDP2, byteCount, spec.dropAt, spec.readSize);
    if (!received)
        return;
    Bytes text = *received;
    if (CheckBox42->Checked())
        text = DecryptCommText(text, text.size());

    if (text == "$null$") {
        RichEdit27->clear();
        return;
    }
    if (text == "$clear$") {
        RichEdit27->setText(sj(kEraseMark));
        return;
    }
    if (text == "$send$" || startsWith(text, "$set$") || startsWith(text, "$end$")) {
        // The remote-settings batch and the settings request share this
        // port; they are applied by the remote-settings feature, which is
        // not built yet: until then they are taken and never shown.
        return;
    }
    // Monitor texts are shown as sent, without the caption line's cleaning.
    showWithEnd(*RichEdit27, text, CheckBox55->Checked());
}

void Tvesk2e::NMUDP7DataReceived(int byteCount, const std::string&, int)
{
    if (!CheckBox12->Checked())
        return;
    const PortSpec& spec = portSpec(PortRole::MemberMonitor);
    const std::optional<Bytes> received = net::readLimited(*NMUDP7, byteCount, spec.dropAt, spec.readSize);
    if (!received)
        return;
    Bytes message = *received;
    if (CheckBox42->Checked())
        message = DecryptCommText(message, message.size());

    // The address ends at the first comma; the text may hold more of them.
    const std::size_t comma = message.find(',');
    if (comma == Bytes::npos)
        return;
    const Bytes address = message.substr(0, comma);
    Bytes text = message.substr(comma + 1);

    if (!program_.toolWindowsCreated())
        return;
    TForm2& monitor = program_.eightPersonMonitorWindow();
    if (monitor.CheckBox1->Checked() && (text == sj(kInputEditionErase) || text == sj(kEmptyLineMark)))
        text.assign(1, ' ');

    for (int k = 0; k < 8; ++k) {
        if (MemberTable[k].address->Text() != address)
            continue;
        ui::Edit& cell = *monitor.textCells[k];
        cell.setText(text);
        if (CheckBox56->Checked()) {
            cell.setSelStart(static_cast<int>(text.size()));
            cell.setSelLength(0);
        }
        return;
    }
}

} // namespace mirelo::display
