/*
 * Defines what sets this build apart: one constant DisplayBuild value, and the object its
 * makeOwnWindows hook creates. That object makes the correction window and the main-window group
 * that opens it, and finds the window's settings for the key table. LaterBuildProgram hands the
 * value to the shared program and gets the window back through buildWindows().
 */
#include "display-edition/later-build/later_build.h"

#include "display-edition/later-build/correction_window.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/settings/display_keys.h"
#include "display-edition/tool_windows/telop_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "suite/lan/port_plan.h"

namespace mirelo::display {

using text::sj;

namespace {

// Keys are matched to the correction window by this exact text; under another name the lookups
// below give null, nullopt or false.
constexpr std::string_view kCorrectionWindowRole = "CorrectionSenderWindow";

// The correction window and the main window's group "訂正送信" that opens
// it and switches corrections on.
class CorrectionWindows final : public BuildWindows {
public:
    // The window comes before the group whose button shows it. CheckBox57 is placed only by
    // createGroup(), so code run from the window's constructor cannot rely on correctionOn().
    explicit CorrectionWindows(BuildWindowMaker& maker) : main_(maker.main())
    {
        maker.make(window_);
        createGroup();
    }

    TF_teisei& window() const { return *window_; }

    ui::Form* settingsForm(std::string_view role) const override
    {
        return role == kCorrectionWindowRole ? window_ : nullptr;
    }
    std::optional<int> member(const settings::KeySpec& k) const override
    {
        // nullopt means the key belongs to another window, which keeps it apart from a member
        // whose value is 0.
        if (k.window != kCorrectionWindowRole || !window_)
            return std::nullopt;
        return correction::choiceMember(window_->flow(), k.control);
    }
    bool setMember(const settings::KeySpec& k, int v) override
    {
        // The order of the tests matters: window_ is dereferenced only after the role and the
        // pointer have passed.
        return k.window == kCorrectionWindowRole && window_ && correction::setChoiceMember(window_->flow(), k.control, v);
    }

private:
    void createGroup()
    {
        Tvesk2e& w = main_;
        auto* group = ui::place<ui::GroupBox>(w.TabAux, "GroupBox54", 494, 4, 140, 72, sj("訂正送信"));
        w.Button75 = ui::place<ui::Button>(group, "Button75", 8, 18, 100, 24, sj("訂正送信"));
        w.CheckBox57 = ui::place<ui::CheckBox>(group, "CheckBox57", 8, 46, 126, 20, sj("表示・送受信する。"));
        // Both handlers hold this, so this object must live as long as the controls can be
        // clicked.
        w.Button75->OnClick = [this]() { Button75Click(); };
        w.CheckBox57->OnClick = [this]() { CheckBox57Click(); };
    }

    void Button75Click() { window_->Show(); }

    // Corrections are shown in folded, tagged rows with ruby: switching
    // them on brings those options along, and tells the user so while the
    // user switched it (not while settings are applied).
    void CheckBox57Click()
    {
        Tvesk2e& w = main_;
        if (!w.CheckBox57->Checked())
            return;
        // Read once before any box is changed, so both messages below follow the same answer.
        const bool told = w.Startup.settled();
        // One missing option is enough to set all four: with only CheckBox37 off, the other three
        // stay on and a single message covers them all. With all four on, only the telop check
        // below remains. Switching corrections off leaves the four as they are.
        if (!(w.CheckBox32->Checked() && w.CheckBox34->Checked() && w.CheckBox37->Checked() &&
              w.CheckBox45->Checked())) {
            w.CheckBox32->setChecked(true);
            w.CheckBox34->setChecked(true);
            w.CheckBox37->setChecked(true);
            w.CheckBox45->setChecked(true);
            if (told)
                w.warn(sj("「「`」+半角文字で表示指定」のチェックと\n"
                          "「ルビを使う」のチェックと\n"
                          "「表示の右端で折り返さない。」のチェックと\n"
                          "「１入力を本文の指定桁数で複数行に分割」のチェックの\n"
                          "全てを入れる必要があるので、チェックを入れました。\n"
                          "\n"
                          "「表示４」ページの「１入力を本文の指定桁数で複数行に分割」の \n"
                          "機能を使うので、１行の桁数を指定してください。\n"
                          "また、「ルビをつけても１行は１行に納めて表示する」の \n"
                          "『「。」「、」禁則』のチェックを入れることを推奨します。"));
        }
        // toolWindowsCreated() is tested before telopWindow() is touched, as the box can be
        // switched before those windows stand.
        if (told && w.program().toolWindowsCreated() && w.program().telopWindow().CheckBox12->Checked())
            w.warn(sj("訂正のテロップを表示するためには \n「お知らせ」ウィンドの「テロップを受信しない」のチェックを\n外す必要があります。"));
    }

    Tvesk2e& main_;
    TF_teisei* window_ = nullptr;
};

} // namespace

const DisplayBuild& laterBuild()
{
    // Built at the first call and kept until the program ends, so the returned reference can be
    // held.
    static const DisplayBuild build{
        .program = "mirelo-arvo",
        .portPlan = &lan::kLaterDisplayPortPlan,
        .keys = settings::KeyVariant::LaterBuild,
        .highestAppliedKey = kLaterHighestAppliedKey,
        .resultSheet = false,
        .correctionWindow = true,
        .fold = FoldRoad::InputFold,
        .penColours = 8,
        .commands = RemoteCommandVariant::LaterBuild,
        .coverSendShows = true,
        .slideShowKeys = SlideShowKeys::TenKeys,
        .slideFocusReturn = true,
        .padFocusReturn = true,
        .slideClearsToWhitePage = true,
        .makeOwnWindows = [](BuildWindowMaker& maker) -> std::unique_ptr<BuildWindows> {
            // The maker is used only during construction; the object keeps the main window's
            // reference, not the maker's.
            return std::make_unique<CorrectionWindows>(maker);
        },
    };
    return build;
}

LaterBuildProgram::LaterBuildProgram(Services services) : DisplayEditionProgram(std::move(services), laterBuild()) {}

TF_teisei& LaterBuildProgram::correctionWindow() const
{
    // The cast is unchecked: it holds because this program is always constructed with
    // laterBuild(), whose hook makes a CorrectionWindows. Call it only once that hook has run.
    return static_cast<CorrectionWindows*>(buildWindows())->window();
}

} // namespace mirelo::display
