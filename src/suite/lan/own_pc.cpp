/*
 * Fills the own-PC group from the host's name and addresses, and opens the system's address tools
 * after a notice. The read goes in stages, and each failure leaves the later fields as they were.
 */
#include "suite/lan/own_pc.h"

#include "platform/text/cp932.h"

namespace mirelo::lan {

int readOwnIpAddresses(sys::HostInfo& host, OwnPcView& view)
{
    if (!host.startNetworkLibrary())
        return 1;
    const std::optional<std::string> name = host.hostName();
    // Without a name the addresses are not looked up either, yet the result is 0 because the
    // library did start.
    if (!name)
        return 0;
    view.setOwnName(*name);
    const sys::AddressLookup lookup = host.lookupAddresses();
    if (lookup.outcome == sys::AddressLookup::Outcome::NoData) {
        // The own-address box is not touched here; only the list changes.
        view.setAddressList({text::sj("0 またはDHCPサーバ")}, true);
    } else if (lookup.outcome == sys::AddressLookup::Outcome::Addresses && !lookup.addresses.empty()) {
        view.setOwnAddress(lookup.addresses.front());
        view.setAddressList(lookup.addresses, lookup.addresses.size() > 1);
    }
    return 0;
}

void openWinipcfg(sys::Shell& shell, const Warn& warn)
{
    warn(text::sj("winipcfg.exeは、Windows95,98,MeでＩＰアドレスを表示します。\nWindows2000,XPは、「ipconfig｣のボタンを押してください。\n\nＬＡＮで使用する時はＬＡＮカードのＩＰアドレスを見てください。\n電話回線を使いダイアルアップでインターネットに接続している時は、\nPPPのＩＰアドレスを見てください。"));
    shell.open("winipcfg.exe", "");
}

void openIpconfig(sys::Shell& shell, const Warn& warn)
{
    warn(text::sj("ipconfig.exeは、Windows2000,XPでＩＰアドレスを表示します。\nWindows95,98,Meは、「winipcfg｣のボタンを押してください。\n\nイーサーネットケーブルで使用する時はローカルエリア接続を見てください。\n無線ＬＡＮを使用するときは、ワイヤレスネットワーク接続を見てください。\n電話回線を使いダイアルアップでインターネットに接続している時は、\nPPPのＩＰアドレスを見てください。"));
    // The /k switch keeps the console open after ipconfig ends, so its output can be read.
    shell.open("cmd.exe", "/k ipconfig.exe");
}

} // namespace mirelo::lan
