// Loading, applying and writing the settings memo. Until the settings keys
// are built, the writers put down only the memo's header line and the
// appliers apply nothing, which is what the switch between slides and live
// captions needs of them.
#include "display-edition/main_window/main_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

namespace {

const char* const kSettingsHeader = "999:＜番号付き表示設定ファイル２＞";

// The memo's lines end with CR LF; a file edited elsewhere may end them with
// LF or CR alone.
Bytes withCrLfLineEnds(const std::string& in)
{
    Bytes out;
    out.reserve(in.size() + in.size() / 16);
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\r' || in[i] == '\n') {
            out += "\r\n";
            if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n')
                ++i;
        } else {
            out += in[i];
        }
    }
    return out;
}

} // namespace

bool Tvesk2e::LoadSettingsFile(const std::filesystem::path& file)
{
    SettingsMemo->clear();
    // One read, which also tells a missing file: nothing is looked at
    // before it, and the bytes checked are the bytes loaded.
    sys::FileRead read = sys::readWholeFile(file, kSettingsFileReadLimit);
    if (read.outcome == sys::FileRead::Outcome::TooLarge) {
        // Not read at all: a file planted at a settings name must cost
        // neither the memory nor the time of reading it.
        AppendExplanationLog(sj("設定ファイル："), sj(file.filename().string()) + sj("は") +
                                                       text::intToStr(static_cast<long long>(kSettingsFileReadLimit)) +
                                                       sj("バイトを超えるため読み込みませんでした。"));
        return false;
    }
    // Unreadable, or bytes that are no CP932 text, count as missing.
    if (!read.ok() || !text::isValidCp932(read.bytes))
        return false;
    SettingsMemo->setText(withCrLfLineEnds(read.bytes));
    return true;
}

void Tvesk2e::ApplySettingsFromMemo() {}
void Tvesk2e::ApplyDisplaySubsetFromMemo() {}
void Tvesk2e::SaveDisplaySubsetToMemo() { SettingsMemo->addLine(sj(kSettingsHeader)); }
void Tvesk2e::SaveSettingsToMemo() { SettingsMemo->addLine(sj(kSettingsHeader)); }

} // namespace mirelo::display
