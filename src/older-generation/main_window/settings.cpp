// The settings memo: the writer over this window and its tool windows.
#include "older-generation/main_window/main_window.h"

#include "suite/settings/setting_line.h"

namespace mirelo::older {

void Tvesk2e::SaveSettingsToMemo()
{
    SettingsMemo->addLine(settings::headerLine());
    // One change of the memo for the whole set.
    SettingsMemo->setText(SettingsMemo->Text() + SettingsBinding.writtenLines());
}

} // namespace mirelo::older
