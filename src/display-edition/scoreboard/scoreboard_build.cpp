/*
 * Defines the scoreboard build as one DisplayBuild value and adds the result sheet and its format
 * window to the display edition. ScoreboardProgram hands that value to its base, and the
 * makeOwnWindows callback creates a ScoreWindows, which makes the sheet, then the format window
 * that refers to it, then the controls whose handlers reach both. The two accessors cast
 * buildWindows() back to ScoreWindows, so they and the callback must agree on that class.
 */
#include "display-edition/scoreboard/scoreboard_build.h"

#include "display-edition/main_window/main_window.h"
#include "display-edition/scoreboard/score_format_window.h"
#include "display-edition/scoreboard/score_sheet_window.h"
#include "display-edition/settings/display_keys.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

namespace {

// The result sheet, its format window and the main window's controls that
// open them.
class ScoreWindows final : public BuildWindows {
public:
    explicit ScoreWindows(BuildWindowMaker& maker) : main_(maker.main())
    {
        maker.make(sheet_);
        maker.make(format_, *sheet_);
        // The sheet's format() dereferences the pointer set here, so this comes before createGroup
        // installs the handlers that open the sheet.
        sheet_->attachFormat(*format_);
        createGroup();
    }

    TFtabletennis1& sheet() const { return *sheet_; }
    TFtabletennis2& format() const { return *format_; }

private:
    void createGroup()
    {
        Tvesk2e& w = main_;
        // Ctrl+T and Ctrl+U, after the shared items.
        addHiddenMenuItem(w, "hkeytaikai1", "hkey_taikai", 'T', [this]() { hkeytaikai1Click(); });
        addHiddenMenuItem(w, "hkeykaikaiF1", "hkey_kaikaiF", 'U', [this]() { hkeykaikaiF1Click(); });
        // ---- page "★Ｎｏｒｖｉ用": the table-tennis result sheet.
        auto* score = ui::place<ui::GroupBox>(w.TabNorvi, "GroupBox54", 4, 4, 320, 50, sj("試合結果表示"));
        w.Button75 = ui::place<ui::Button>(score, "Button75", 8, 18, 150, 24, sj("卓球（３０入力枠）"));
        // Key 818 of the settings table names a CheckBox57 too, there for sending corrections;
        // that row is marked LaterBuild, and this build takes the Standard keys.
        w.CheckBox57 = ui::place<ui::CheckBox>(score, "CheckBox57", 166, 20, 146, 20, sj("常に前面にする。"), true);
        w.Button75->OnClick = [this]() { Button75Click(); };
        w.CheckBox57->OnClick = [this]() { CheckBox57Click(); };
    }

    void hkeytaikai1Click() { raiseIfVisible(*sheet_); }
    void hkeykaikaiF1Click() { raiseIfVisible(*format_); }

    void Button75Click()
    {
        sheet_->Show();
        format_->Show();
        // The format is read before InitScoreSheet because a page of the sheet carries a copy of
        // the format window's boxes.
        format_->ReadScoreFormat();
        sheet_->InitScoreSheet();
    }

    void CheckBox57Click()
    {
        if (!main_.program().toolWindowsCreated())
            return;
        const ui::Form::Style style = frontStyle(main_.CheckBox57->Checked());
        sheet_->setFormStyle(style);
        format_->setFormStyle(style);
    }

    Tvesk2e& main_;
    TFtabletennis1* sheet_ = nullptr;
    TFtabletennis2* format_ = nullptr;
};

} // namespace

const DisplayBuild& scoreboardBuild()
{
    static const DisplayBuild build{
        .program = "mirelo-arvo-scoreboard",
        .portPlan = &lan::kDisplayPortPlan,
        .keys = settings::KeyVariant::Standard,
        .highestAppliedKey = kHighestAppliedKey,
        .resultSheet = true,
        .correctionWindow = false,
        .fold = FoldRoad::ScreenFold,
        .penColours = 7,
        .commands = RemoteCommandVariant::Display,
        .coverSendShows = false,
        .slideShowKeys = SlideShowKeys::F1,
        .slideFocusReturn = false,
        .padFocusReturn = false,
        .slideClearsToWhitePage = false,
        .makeOwnWindows = [](BuildWindowMaker& maker) -> std::unique_ptr<BuildWindows> {
            return std::make_unique<ScoreWindows>(maker);
        },
    };
    return build;
}

ScoreboardProgram::ScoreboardProgram(Services services) : DisplayEditionProgram(std::move(services), scoreboardBuild())
{
}

TFtabletennis1& ScoreboardProgram::scoreSheetWindow() const
{
    // The static_cast checks nothing: it holds because this build's callback returns a
    // ScoreWindows, and it needs the build's windows to be made already.
    return static_cast<ScoreWindows*>(buildWindows())->sheet();
}

TFtabletennis2& ScoreboardProgram::scoreFormatWindow() const
{
    return static_cast<ScoreWindows*>(buildWindows())->format();
}

} // namespace mirelo::display
