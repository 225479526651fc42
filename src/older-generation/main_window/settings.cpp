// The settings memo: the writer over this window and its tool windows.
#include "older-generation/main_window/main_window.h"

#include "older-generation/settings/older_keys.h"
#include "platform/canvas/canvas.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "suite/caption/scroll_state.h"
#include "suite/settings/key_reactions.h"
#include "suite/settings/setting_line.h"

#include <algorithm>

namespace mirelo::older {

void Tvesk2e::SaveSettingsToMemo()
{
    SettingsMemo->addLine(settings::headerLine());
    // One change of the memo for the whole set.
    SettingsMemo->setText(SettingsMemo->Text() + SettingsBinding.writtenLines());
}

} // namespace mirelo::older

// ---------------------------------------------------------------------------
// The settings whose application is more than their control's value.

namespace mirelo::older {

// A partner's F11: acceleration on at the factor, and no redraw after the
// batch that brought it. The step is worked out in 64 bits and held to the
// scroll's bound: a factor from the partner cannot overflow it.
settings::ApplyStep Tvesk2e::ApplyScrollBoost(const std::string& value)
{
    const int factor = settings::integerValue(value);
    RedrawAfterBatch = false;
    CheckBox5->setChecked(true);
    caption::ScrollState& s = Screen.scroll();
    s.Accelerating = true;
    // The multiplier box of the F11 boost.
    if (const settings::KeySpec* box = olderKeys().find(139))
        SettingsBinding.setValue(*box, text::intToStr(factor));
    const long long step = static_cast<long long>(s.BaseStep) * s.AccelFactor * factor;
    Edit9->setText(text::intToStr(std::clamp<long long>(step, 0, caption::kMaxScrollParameter)));
    return settings::ApplyStep::Next;
}

// Another name than the own-name box holds is told of, and the partner page
// shown, where the user makes it known; the box takes it in every case.
void Tvesk2e::ApplyOwnName(const std::string& value)
{
    if (value != Edit30->Text()) {
        tell(settings::ownNameChangedText());
        PageControl1->setActivePage(TabPartner);
    }
    Edit30->setText(value);
}

// The desktop cover's picture by its name in the program folder; a name
// that is no bare file of the folder is answered as a missing one.
settings::ApplyStep Tvesk2e::ApplyCoverPictureName(const std::string& value)
{
    Label6->setCaption(value);
    if (value == text::sj("読み込み無し"))
        return settings::ApplyStep::Next;
    const std::optional<std::filesystem::path> file =
        ProgramFolder.empty() ? std::nullopt : sys::existingProgramFile(ProgramFolder, value);
    ui::Bitmap picture;
    if (!file || ui::loadPictureFile(picture, file->string(), sys::FollowLinks::No) != ui::PictureLoad::Loaded) {
        ReportMissingPicture();
        return settings::ApplyStep::End;
    }
    Image7->Picture() = picture;
    Image7->Invalidate();
    return settings::ApplyStep::Next;
}

} // namespace mirelo::older
