// The address scan across networks: requests paced by Timer1 to one, 256
// or 1280 addresses on the probe port, the probe port's receiver that
// records and answers them, and the found list.
#include "input-edition/tool_windows/internet_window.h"

#include "input-edition/main_window/main_window.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/receive_limits.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::input {

using text::sj;

namespace {

constexpr int kScanStepMs = 100;

int channelNumber(const Tvesk2e& w)
{
    const int i = w.ComboBox2->ItemIndex();
    return i < 0 ? 1 : i + 1;
}

// On the probe port, only what every receiver of it takes whole; false
// when the datagram did not go.
bool sendOn(net::UdpSocket& socket, const std::string& to, const Bytes& datagram)
{
    if (!lan::fitsReceivers(PortRole::Probe, datagram))
        return false;
    socket.setRemoteHost(to);
    socket.SendBuffer(datagram);
    return true;
}

} // namespace

void TFip_list::Button10Click()
{
    if (!CheckBox6->Checked()) {
        message(sj("「インターネットで通信する」のチェックが入っていません。"));
        return;
    }
    if (CheckGlobalIpAddress(Edit11->Text(), sj("目安のＩＰアドレス")) != 0 ||
        CheckGlobalIpAddress(Edit1->Text(), sj("自分のグローバルＩＰアドレス")) != 0)
        return;
    const Bytes base = Edit11->Text();
    const std::vector<Bytes> parts = text::splitFields(base, '.');
    ScanPrefix = parts[0] + "." + parts[1] + ".";
    // The third group by its value ("0003" is 3), as the check read it.
    const int b3 = text::strToIntDef(text::splitFields(lan::canonicalAddress(base), '.')[2], 0);
    RequestText = internet::scanRequest(channelNumber(main_), main_.MemberTable.InputGroup, main_.Edit30->Text(),
                                        main_.Edit35->Text());
    // The request holds the own name as typed: one too long for the probe
    // port goes to no address at all.
    if (!lan::fitsReceivers(PortRole::Probe, RequestText)) {
        lan::tellTooLongToSend(main_);
        return;
    }
    if (RadioButton1->Checked()) {
        Label23->setCaption(base);
        sendOn(*NMUDP1, lan::canonicalAddress(base), RequestText);
        return;
    }
    if (RadioButton2->Checked()) {
        ScanOctet = ScanLastOctet = b3;
    } else {
        ScanOctet = std::max(b3 - 2, 0);
        ScanLastOctet = std::min(ScanOctet + 4, 255);
    }
    ScanHost = 0;
    Timer1->setInterval(kScanStepMs);
}

void TFip_list::Button11Click()
{
    Timer1->setInterval(0);
    Label23->setCaption(sj("探索中止"));
}

void TFip_list::Timer1Timer()
{
    if (CheckBox14->Checked())
        Delay->tick();
    else
        ScanStep();
}

void TFip_list::ScanStep()
{
    if (ScanHost < 255) {
        ++ScanHost;
    } else {
        ScanHost = 0;
        if (++ScanOctet > ScanLastOctet) {
            Timer1->setInterval(0);
            return;
        }
    }
    const Bytes address = ScanPrefix + text::intToStr(ScanOctet) + "." + text::intToStr(ScanHost);
    if (address == main_.Edit35->Text() || address == Edit1->Text())
        return;
    Label23->setCaption(address);
    sendOn(*NMUDP1, lan::canonicalAddress(address), RequestText);
}

void TFip_list::AddFoundLine(const Bytes& line)
{
    while (ListBox2->Items().size() >= internet::kFoundListMaxLines)
        ListBox2->deleteItem(0);
    ListBox2->addItem(line);
    ListBox2->setItemIndex(static_cast<int>(ListBox2->Items().size()) - 1);
}

void TFip_list::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // While measuring the probe port carries probes only.
    if (CheckBox14->Checked()) {
        Delay->probeReceived(text, fromAddress);
        return;
    }
    if (!CheckBox5->Checked() || text.empty())
        return;
    AddFoundLine(text);
    const std::vector<Bytes> f = internet::receivedFields(text);
    if (f.size() > internet::kMaxFields || f[0] != "Req")
        return;
    // The answer goes where the request says it came from: only when that
    // is where it came from, or any host could aim answers at a third.
    if (f.size() < 5 || f[4] != fromAddress)
        return;
    // Sent on a peer's request: a refusal is told on the explanation page.
    if (!sendOn(*NMUDP1, fromAddress,
                internet::scanAnswer(channelNumber(main_), main_.MemberTable.InputGroup, main_.Edit30->Text(),
                                     internet::cutField(Edit1->Text()))))
        lan::tellTooLongToSend(main_, lan::SendCause::Peer);
}

void TFip_list::Button9Click()
{
    const int i = ListBox2->ItemIndex();
    if (i < 0) {
        message(sj("リストを選択してください。"));
        return;
    }
    const std::vector<Bytes> f = internet::receivedFields(ListBox2->Items()[static_cast<std::size_t>(i)]);
    if (f.size() > internet::kMaxFields)
        return;
    const Bytes name = f.size() > 3 ? f[3] : Bytes();
    const Bytes address = f.size() > 4 ? f[4] : Bytes();
    if (lan::CheckIpAddress(address) != 0) {
        message(sj("ＩＰアドレスが間違っています。"));
        return;
    }
    const Bytes line = name + "," + address;
    const auto& items = ListBox1->Items();
    if (std::find(items.begin(), items.end(), line) != items.end()) {
        message(sj("既に同じ「名前」「アドレス」が「ＩＰアドレスリスト」にあります。"));
    } else {
        ListBox1->addItem(line);
        ListBox1->setItemIndex(static_cast<int>(ListBox1->Items().size()) - 1);
        ListBox2->deleteItem(i);
    }
    PlaceInFreeRow(name, address);
}

void TFip_list::Button5Click() { ListBox2->deleteItem(ListBox2->ItemIndex()); }

void TFip_list::Button6Click() { ListBox2->clearItems(); }

} // namespace mirelo::input
