/*
 * Runs the dialogs that choose a settings file and words the errors for one that fails. Each
 * chooser prepares its dialog, runs it, and reads Path only after Execute has succeeded. The
 * failure functions just build a FileError and leave raising or showing it to the caller.
 */
#include "suite/settings/forms/settings_file_dialogs.h"

#include "suite/settings/settings_file.h"
#include "platform/text/cp932.h"

namespace mirelo::settings::forms {

using text::sj;

std::optional<std::filesystem::path> chooseFileToSave(ui::SaveDialog& dialog, ui::Dialogs& dialogs,
                                                      const std::filesystem::path& folder)
{
    dialog.prepare(kSettingsFileExtension, kGeneralSettingsFile, kSettingsFileFilter, folder);
    if (!dialog.Execute(dialogs))
        return std::nullopt;
    return dialog.Path;
}

std::optional<std::filesystem::path> chooseFileToLoad(ui::OpenDialog& dialog, ui::Memo& memo, ui::Dialogs& dialogs,
                                                      const std::filesystem::path& folder)
{
    dialog.prepare(kSettingsFileExtension, kGeneralSettingsFile, kSettingsFileFilter, folder);
    memo.clear();
    if (!dialog.Execute(dialogs))
        return std::nullopt;
    return dialog.Path;
}

ui::FileError saveFailure(const std::filesystem::path& file, const std::string& reason)
{
    // The reason is expected in UTF-8, as sj converts it to CP932 like the literals around it.
    return ui::FileError(sj("設定ファイル：") + ui::chosenFileName(file) + sj("を保存できませんでした。\n") + sj(reason));
}

ui::FileError loadFailure(const std::filesystem::path& file)
{
    return ui::FileError(sj("設定ファイル：") + ui::chosenFileName(file) + sj("を読み込めませんでした。"));
}

} // namespace mirelo::settings::forms
