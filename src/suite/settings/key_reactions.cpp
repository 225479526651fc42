/*
 * Turns the reaction flags of a key's row into calls on the ReactionView, in two halves around the
 * step that sets the control. The first half may rewrite the value, warn, or return nothing so
 * that no control is set; the second expects the control to hold the value already. Flags are
 * tested one by one, in the order their effects must happen.
 */
#include "suite/settings/key_reactions.h"

#include "suite/settings/key_table.h"

#include "platform/text/cp932.h"

namespace mirelo::settings {

using R = Reaction;

const std::string& ownNameChangedText()
{
    static const std::string text = text::sj(
        "このパソコンの「名前」が変わりました。\n新しい名前を他のパソコンに表示するために\n"
        "「パートナー」ページで次の操作をしてください。\n\n１）「お休み」ボタンを押す\n"
        "２）「メンバーを捜す」ボタンを押す。");
    return text;
}

std::optional<std::string> reactBeforeSetting(const KeySpec& k, std::string value, ReactionView& view,
                                              BareScreenKeys bare)
{
    const Reactions r = k.reactions;
    if (!r.any())
        return value;
    if (r.has(R::BareScreenOwns) && bare == BareScreenKeys::Wait && view.bareScreenRuns())
        return std::nullopt;
    // Done before the value is compared or returned, so "007" travels on as "7".
    if (r.has(R::NumberAsWritten))
        value = text::intToStr(integerValue(value));
    // The box must still hold the old name here; once it took the new one, the two would match and
    // no warning would come.
    if (r.has(R::OwnNameWarning) && view.ownName() != value) {
        view.warn(ownNameChangedText());
        view.ownNameWarned();
    }
    if (r.has(R::ChannelChosen)) {
        view.chooseChannel(value);
        return std::nullopt;
    }
    if (r.has(R::GroupChosen)) {
        view.chooseGroup(value);
        return std::nullopt;
    }
    return value;
}

void reactAfterSetting(const KeySpec& k, const std::string& value, ReactionView& view)
{
    const Reactions r = k.reactions;
    if (!r.any())
        return;
    if (r.has(R::DisplayFontFollowed))
        view.followDisplayFont();
    if (r.has(R::ScreensRecoloured))
        view.recolourScreens();
    if (r.has(R::InputPanelLaidOut))
        view.layOutInputPanel();
    // The spinner before the step: the step's number is the box's.
    if (r.has(R::SpinnerFollows))
        view.spinnerTakes(k, integerValue(value));
    if (r.has(R::OneStepPerLine) && view.stepIsSpacing())
        view.scrollOneStepPerLine(integerValue(value));
    if (r.has(R::ExplanationsRecoloured))
        view.recolourExplanations();
    if (r.has(R::PagesRecoloured))
        view.recolourPages();
    if (r.has(R::PageTextsRecoloured))
        view.recolourPageTexts();
    if (r.has(R::MonitorRowsRestyled))
        view.restyleMonitorRows(k);
    if (r.has(R::MonitorRowsRecoloured))
        view.recolourMonitorRows(k);
}

} // namespace mirelo::settings
