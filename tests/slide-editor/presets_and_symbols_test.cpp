// The template presets (their four templates and notices, typed here) and
// the format symbols' colour buttons and defaults.
#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_operations.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using slide_editor::SlideEditorProgram;
using slide_editor::TF_slide_editer;
using text::sj;
using Lines = std::vector<std::string>;

// Members are destroyed from the bottom up, so the program goes before the folder, host and LAN it
// was given. Keep program last, and lan above pc, which is built from it.
struct Editor : FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.31/24"}};
    QTemporaryDir folder;
    std::unique_ptr<SlideEditorProgram> program;

    void start()
    {
        screens.list = {app::ScreenGeometry{0, 0, 1024, 768, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens,
                        folder.path().toStdString()};
        // The player is not among the values s is built with, so it has to be set before s goes to
        // the program.
        s.player = &player;
        program = std::make_unique<SlideEditorProgram>(s);
        ASSERT_TRUE(program->start());
        // Two virtual seconds carry the program through its start-up, so the buttons are pressed
        // on a settled window.
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
    }
    TF_slide_editer& e() const { return program->editorWindow(); }
    // Page, first line, added line and ruby line, in the order the cases list them.
    Lines templates() const
    {
        return {e().Edit22->Text(), e().Edit23->Text(), e().Edit25->Text(), e().Edit43->Text()};
    }
};

TEST(EditorPresets, EachButtonGivesItsTemplatesAndNotice)
{
    struct Case {
        // A pointer to member, since the editor whose button it names is made anew for each run.
        ui::Button* TF_slide_editer::* button;
        std::vector<const char*> templates;
        const char* noticeStart;
        const char* noticeEnd;
    };
    const std::vector<Case> cases = {
        {&TF_slide_editer::Button25,
         {",clWhite,,0,0,640,480,,,", ",20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック", ",,r1.5,,,c,c,,,,",
          ",o0,o-20,18,,c,c,,,,"},
         "規定値を「横書きのルビ付」の初期値にしました。\n\n１）「ページ規定値」は「白で消す」",
         "反映させたい時は、「１行目規定値」を「前と同じ」にしてください。"},
        {&TF_slide_editer::Button38,
         {",clWhite,,0,0,640,480,,,,,,,,,,", ",600,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック", ",r1.5,,,,c,c,j,,,",
          ",o20,o0,18,,c,c,j,,,"},
         "規定値を「縦書きのルビ付」の初期値にしました。\n\n１）",
         "４）「ルビ行（オフセット）」は、横２０、縦０、１８ポの固定、他は前行と同じです。\n\n＜注意＞\n"},
        {&TF_slide_editer::Button55,
         {",,,,,,,,,0,0,0,0,,,,", ",,20,,,c,c,,,,", ",,r1,,,c,c,,,,", ",o0,o-20,18,,c,c,,,,"},
         "規定値を初期値（横書きのルビなし）にしました。\n\n１）「ページ規定値」は「同じで消す」",
         "直前に「縦書き」などを表示して、「横位置」を画面右端に設定していると、それを引き継ぎます。"},
    };
    for (const Case& c : cases) {
        // The templates must come out alike with the guide on or off; CheckBox23 decides just
        // whether the notice is shown.
        for (const bool guide : {true, false}) {
            Editor ed;
            ed.start();
            ed.e().CheckBox23->setChecked(guide);
            // Drops anything start-up showed, since the counts below are for the click alone.
            ed.dialogs.shown.clear();
            (ed.e().*c.button)->Click();
            Lines expected;
            for (const char* t : c.templates)
                expected.push_back(sj(t));
            EXPECT_EQ(ed.templates(), expected) << c.noticeStart;
            if (!guide) {
                EXPECT_TRUE(ed.dialogs.shown.empty());
                continue;
            }
            ASSERT_EQ(ed.dialogs.shown.size(), 1u);
            const std::string& shown = ed.dialogs.shown[0].text;
            // The notice must open with the first text; the second may stand anywhere in it.
            EXPECT_TRUE(shown.starts_with(sj(c.noticeStart))) << c.noticeStart;
            EXPECT_NE(shown.find(sj(c.noticeEnd)), std::string::npos) << c.noticeStart;
        }
    }
    // The slide window keeps its own plain page.
    EXPECT_EQ(slides::slidePreset(slides::SlidePresetKind::Plain).defaults.page, ",,,,,,,,,,,0,0,,,,");
}

TEST(EditorSymbols, ColourButtonsKeepNumbersAndResetRestoresTheDefaults)
{
    Editor ed;
    ed.start();
    TF_slide_editer& e = ed.e();
    ASSERT_EQ(e.SymbolColourButtons[0]->Name(), "Button77");
    EXPECT_EQ(e.SymbolColourButtons[0]->Caption(), sj("色"));
    // A value unlike red's 255, so that the click's effect shows.
    e.Label120->setCaption("1");
    // Answers are queued: this one serves the first click, and the second finds none, which counts
    // as a cancel.
    ed.dialogs.colorAnswers.push_back(ui::clRed);
    e.SymbolColourButtons[0]->Click();
    EXPECT_EQ(e.Label120->Caption(), "255");
    EXPECT_EQ(e.Label120->font().Color, 255);
    // A cancel keeps it.
    e.SymbolColourButtons[0]->Click();
    EXPECT_EQ(e.Label120->Caption(), "255");

    // Spoils the last colour and the fourth size, so that the reset has something to put back.
    ed.dialogs.colorAnswers.push_back(ui::Color{12345});
    e.SymbolColourButtons[7]->Click();
    e.SymbolSizeEdits[3]->setText("99");
    e.Button60->Click(); // "リセット"
    // Decimal colours with red in the low byte: 255 is red, 16711680 (0xFF0000) is blue, and
    // 4227327 (0x4080FF) is red 255, green 128, blue 64.
    const Lines colours = {"255", "16711680", "65535", "16777215", "32768", "4227327", "16776960", "16711935"};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(e.SymbolColourLabels[i]->Caption(), colours[i]);
        EXPECT_EQ(e.SymbolSizeEdits[i]->Text(), "36");
    }
}

TEST(EditorStoreButton, StoresThePageLineFromItsControlsOnly)
{
    Editor ed;
    ed.start();
    TF_slide_editer& e = ed.e();
    const std::string firstLine = e.RichEdit1->line(1);
    e.Edit8->setText("abc");
    e.Button62->Click();
    // The composed page line, stored in the slide buffer.
    EXPECT_TRUE(e.Edit7->Text().starts_with("-abc,"));
    // PageStart is the page line's index in the buffer, so the line shown in Edit7 and the stored
    // one must agree there.
    EXPECT_EQ(e.RichEdit2->line(e.PageStart), e.Edit7->Text());
    EXPECT_EQ(e.RichEdit1->line(1), firstLine);
    EXPECT_FALSE(e.FormatEdited);
}

} // namespace
} // namespace mirelo::testing
