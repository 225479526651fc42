#pragma once
// The page "保存" of a main window: the dialogs that choose the file every
// setting is saved into or loaded from, and what the user is shown when
// the file cannot be written or read. Other windows use the same dialogs,
// so everything they open with is set again at each use.

#include "platform/canvas/file_error.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <filesystem>
#include <optional>
#include <string>

namespace mirelo::settings::forms {

// The file chosen to save into, or nothing when the dialog was cancelled.
std::optional<std::filesystem::path> chooseFileToSave(ui::SaveDialog& dialog, ui::Dialogs& dialogs,
                                                      const std::filesystem::path& folder);
// The file chosen to load, or nothing when cancelled. The memo is emptied
// before the dialog opens, so that a cancel leaves nothing to apply.
std::optional<std::filesystem::path> chooseFileToLoad(ui::OpenDialog& dialog, ui::Memo& memo, ui::Dialogs& dialogs,
                                                      const std::filesystem::path& folder);

// "設定ファイル：<name>を保存できませんでした。" with the system's reason
// (CP932) on the next line.
ui::FileError saveFailure(const std::filesystem::path& file, const std::string& reason);
// "設定ファイル：<name>を読み込めませんでした。"
ui::FileError loadFailure(const std::filesystem::path& file);

} // namespace mirelo::settings::forms
