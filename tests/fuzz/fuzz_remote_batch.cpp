// The remote-settings batches and the commands 600 to 625 among them take
// whatever the partner's window sends, and whatever a stranger on the
// channel sends in its place: one display edition, with the sending host as
// its partner and its program folder a temporary one holding a picture of
// each kind and a settings file, gets every line of an input as a datagram
// on its monitor port. The first byte chooses the switches: bit 0 the
// cipher (on at both ends), bit 1 a stranger as the sender, bit 2 an
// "$end$" after the input's lines. No crash, no hang; a stranger's batch
// changes nothing; the batch held stays bounded; the program stays settled
// and its memo writable; the explanation page never shows a pass phrase;
// and the commands that write files write them into the program folder only.
#include "fuzz_display.h"
#include "fuzz_application.h"

#include "suite/settings/remote_batch.h"
#include "suite/settings/settings_file.h"

#include <QBuffer>
#include <QImage>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using text::sj;

namespace {

constexpr const char* kPartnerAddress = testing::FuzzDisplay::kSenderAddress;
constexpr const char* kStrangerAddress = "192.168.1.98";
// What the receiver holds of a batch whose end never comes.
constexpr std::size_t kMostBatchLines = 2048;

std::string pictureBytes(const char* format)
{
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(0x336699);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, format);
    return bytes.toStdString();
}

void writeFile(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

struct World : testing::FuzzDisplay {
    std::unique_ptr<net::PortBinding> stranger;
    std::filesystem::path folder;
    // The program folder's files as a run starts each input: name (UTF-8)
    // and bytes.
    std::map<std::string, std::string> files;

    World() : FuzzDisplay("fuzz_remote_batch")
    {
        display::Tvesk2e& w = display.w();
        folder = w.Startup.programFolder();
        if (folder.empty())
            fail("no program folder");
        w.SettingsMemo->clear();
        w.SaveSettingsToMemo();
        AppendSavedFileLines(w, true);
        if (!settings::saveSettingsFile(folder / "送信で保存.dp9", w.SettingsMemo->lines()))
            fail("no settings file");
        files["送信で保存.dp9"] = testing::readBytes(folder / "送信で保存.dp9");
        files["背景.bmp"] = pictureBytes("BMP");
        files["背景.jpg"] = pictureBytes("JPEG");
        files["背景.html"] = "<html><body>cover</body></html>";
        std::string error;
        stranger = lan.lan.addHost("Y", {std::string(kStrangerAddress) + "/24"}).bindAny(&error);
        if (!stranger)
            fail("no stranger host");
        lan.lan.clearSent();
    }

    // The partner, and the folder as it was, whatever the last input did.
    void reset()
    {
        display::Tvesk2e& w = display.w();
        // A batch may have moved an address into the partner's slot.
        w.MemberSlots[0].address->setText(kPartnerAddress);
        w.MemberSlots[0].name->setText("X");
        w.MemberSlots[0].member->setChecked(true);
        w.MemberTable.makePartner(0);
        w.NMUDP2->setRemoteHost(kPartnerAddress);
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (!files.contains(entry.path().filename().string()))
                std::filesystem::remove_all(entry.path(), ec);
        for (const auto& [name, bytes] : files)
            writeFile(folder / name, bytes);
        w.LanStation.dropPendingBatch();
        w.RichEdit3->clear();
    }

    // Only files directly in the program folder: no folder, no link, and
    // nothing beside the folder (its parent is shared, so only a name that
    // a command could have made is looked for there).
    void checkFolder(const std::vector<std::string>& named, std::filesystem::file_time_type since) const
    {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (!entry.is_regular_file() || entry.is_symlink())
                fail("a command made something else than a file in the program folder");
        for (const std::string& name : named) {
            if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
                continue;
            const std::filesystem::path beside = folder.parent_path() / name;
            if (std::filesystem::exists(beside, ec) && std::filesystem::last_write_time(beside, ec) >= since && !ec)
                fail("a command wrote a file beside the program folder");
        }
    }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

// The input's lines (split at LF), each a datagram; an empty one is never
// sent.
std::vector<std::string> datagramsOf(const uint8_t* data, size_t size)
{
    std::vector<std::string> out;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = rest.find('\n', start);
        if (end == std::string_view::npos)
            end = rest.size();
        if (end > start)
            out.emplace_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The value of a settings line (after "$set$") the file commands name.
std::string fileCommandName(const std::string& datagram)
{
    if (!datagram.starts_with(settings::kBatchLine))
        return {};
    const settings::LineFields f(datagram.substr(settings::kBatchLine.size()));
    const auto key = f.keyIfValid();
    if (key != 615 && key != 617)
        return {};
    return text::toUtf8(f.value());
}

// A batch of the given lines, the header first and "$end$" last.
std::string batch(unsigned char first, const std::vector<std::string>& lines)
{
    std::string out(1, static_cast<char>(first));
    out += settings::batchHeaderLine() + "\n";
    for (const std::string& l : lines)
        out += std::string(settings::kBatchLine) + l + "\n";
    return out + std::string(settings::kBatchEnd);
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    std::vector<std::string> seeds;
    // Every command alone, with the values its senders send and some they
    // never do.
    const std::vector<std::vector<std::string>> commands = {
        {"600:true:x"},
        {sj("601:true:背景を前面に"), sj("601:false:背景を前面にしない")},
        {sj("602:背景.bmp:ビットマップ送信")},
        {sj("602:背景.jpg:x"), sj("605:true:x")},
        {sj("602:消去:x"), sj("602:無い.bmp:x"), sj("602:../背景.bmp:x")},
        {sj("603:指定されたファイルが無い:x")},
        {"604:x:x", "605:true:x", "605:false:x"},
        {"606:true:x", "606:false:x"},
        {"607:true:x"},
        {"608:true:x", "609:true:x", "610:true:x"},
        {"611:40:x", "611:-3:x"},
        {"612:true:x", "613:true:x", "614:true:x", "612:true:x"},
        {sj("615:送信で保存.dp9:設定の保存を指示")},
        {sj("615:新しい.dp9:x"), sj("617:新しい.dp9:x")},
        {"615:../x.dp9:x", "615:a/b.dp9:x", "615:.:x"},
        {"616:true"},
        {sj("617:送信で保存.dp9:設定の読込を指示")},
        {sj("617:無い.dp9:x"), "617::x"},
        {sj("618:*example.org/a.html:url"), sj("618:背景.html:x"), "618:nothing.html:x"},
        {"619:x:x"},
        {"620:5:x", "620:0:x", "620:99999:x", "620:-1:x"},
        {"621:true:x", "622:3:x", "623:255:x"},
        {"624:true:x", "004:8:x", "625:true:x"},
    };
    for (const auto& c : commands)
        seeds.push_back(batch(0x00, c));
    // Settings lines among the commands, enciphered, and from a stranger.
    seeds.push_back(batch(0x00, {"004:9:a", "005:40:b", "620:3:x", "171:3:d", sj("807:合言葉:c")}));
    seeds.push_back(batch(0x01, {"004:5:x", "605:true:x", "619:x:x"}));
    seeds.push_back(batch(0x02, {"004:5:x", "616:true"}));
    // A batch without its header, one without its end, the request, and a
    // partner's monitor text that looks like a batch line.
    seeds.push_back(std::string(1, '\x00') + "$set$004:7:x\n$end$");
    seeds.push_back(std::string(1, '\x04') + settings::batchHeaderLine() + "\n$set$620:4:x");
    seeds.push_back(std::string(1, '\x00') + "$send$\n$set$\n$end$\n$end$");
    seeds.push_back(std::string(1, '\x00') + settings::batchHeaderLine() + "\n" + settings::batchHeaderLine() +
                    "\n$set$609:true:x\n$end$\n$clear$\n$null$\nsome text");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    World& w = world();
    display::Tvesk2e& main = w.display.w();
    w.reset();
    const std::filesystem::file_time_type since = std::filesystem::file_time_type::clock::now();

    const unsigned char first = data[0];
    const bool cipher = (first & 1) != 0;
    const bool fromStranger = (first & 2) != 0;
    main.CheckBox42->setChecked(cipher);
    std::vector<std::string> datagrams = datagramsOf(data, size);
    if ((first & 4) != 0)
        datagrams.emplace_back(settings::kBatchEnd);

    const std::vector<std::string> memoBefore = main.SettingsMemo->lines();
    std::vector<std::string> named;
    for (const std::string& d : datagrams) {
        named.push_back(fileCommandName(d));
        const std::string bytes = cipher ? main.LanStation.encipher(d) : d;
        if (bytes.empty())
            continue;
        net::PortBinding& from = fromStranger ? *w.stranger : *w.sender;
        from.sendTo(testing::FuzzDisplay::kDisplayAddress, main.NMUDP2->LocalPort(), bytes, nullptr);
        w.lan.clock.runUntilIdle();
        if (main.LanStation.pendingBatch().size() > kMostBatchLines)
            w.fail("the batch held grew past its bound");
    }

    if (fromStranger) {
        if (!main.LanStation.pendingBatch().empty())
            w.fail("a stranger's batch lines were kept");
        if (main.SettingsMemo->lines() != memoBefore)
            w.fail("a stranger's batch reached the settings memo");
    }
    if (!main.Startup.settled())
        w.fail("the program was left unsettled");
    // Neither a batch line logged nor a line of the page that a batch
    // line's line break began reads as the pass phrase with its value.
    const std::string received = sj("表示設定受信：") + std::string(settings::kBatchLine);
    for (const std::string& logged : main.RichEdit3->lines()) {
        const std::size_t at = logged.find(received);
        const std::string_view line =
            at == std::string::npos ? std::string_view(logged) : std::string_view(logged).substr(at + received.size());
        const settings::LineFields f(line);
        if (f.keyIfValid() == settings::kPassPhraseKey && !f.value().empty())
            w.fail("the explanation page showed a pass phrase");
    }
    w.checkFolder(named, since);
    main.SettingsMemo->clear();
    main.SaveSettingsToMemo();
    if (main.SettingsMemo->lineCount() != 247)
        w.fail("the whole set no longer writes 247 lines");
    w.forget();
    return 0;
}
