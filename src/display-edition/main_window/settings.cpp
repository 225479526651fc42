// Applying and writing the settings memo. Until the settings keys are built,
// the writers put down only the memo's header line and the appliers apply
// nothing, which is what the switch between slides and live captions needs
// of them.
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

namespace {
const char* const kSettingsHeader = "999:＜番号付き表示設定ファイル２＞";
} // namespace

void Tvesk2e::ApplySettingsFromMemo() {}
void Tvesk2e::ApplyDisplaySubsetFromMemo() {}
void Tvesk2e::SaveDisplaySubsetToMemo() { SettingsMemo->addLine(text::sj(kSettingsHeader)); }
void Tvesk2e::SaveSettingsToMemo() { SettingsMemo->addLine(text::sj(kSettingsHeader)); }

} // namespace mirelo::display
