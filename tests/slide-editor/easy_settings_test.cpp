// The easy settings: the templates each choice and position button
// rewrites from the initial ones, and the handlers' frame on the window
// (nothing while a format is read, nothing for a choice already checked,
// nothing at all when the window width is no number).
#include "slide-editor/easy_settings.h"
#include "slide-editor/preview_window.h"
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using namespace slide_editor;
using text::sj;

EasyTemplates initial()
{
    return {",clWhite,,0,0,640,480,,,", sj(",20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック"), ",20,r1.5,36,clBlack,c,c,,,,",
            ",o0,o-20,18,,c,c,,,,"};
}

std::size_t commas(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), ',')); }

TEST(EasySettings, ChoicesRewriteTheTemplatesAsTheTablesSay)
{
    // A resolution: only the page's size, in fourteen fields.
    EasyTemplates t = initial();
    setResolutionSize(t, 800, 600);
    EXPECT_EQ(t.page, ",clWhite,,0,0,800,600,,,,,,,");

    // "[縦]ルビ付き" at 640, then "６０ポ".
    t = initial();
    EXPECT_FALSE(setCaptionType(t, 3));
    EXPECT_EQ(t.firstLine, sj(",618,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,"));
    EXPECT_EQ(t.addedLine, sj(",r1.5,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,"));
    EXPECT_EQ(t.rubyLine, sj(",o20,o0,18,,c,c,j,,,@ＭＳ Ｐゴシック,,,"));
    EXPECT_EQ(setTextSize(t, 60, false), "60");
    EXPECT_EQ(t.firstLine, sj(",600,20,60,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,"));
    EXPECT_EQ(templateFields(t.addedLine)[3], "60");
    EXPECT_EQ(t.rubyLine, sj(",o36,o0,30,,c,c,j,,,@ＭＳ Ｐゴシック,,,"));

    // "[縦]ルビなし" at 36: x 639, which a later size leaves.
    t = initial();
    setCaptionType(t, 4);
    EXPECT_EQ(templateFields(t.firstLine)[1], "639");
    setTextSize(t, 60, false);
    EXPECT_EQ(templateFields(t.firstLine)[1], "639");
    EXPECT_EQ(templateFields(t.rubyLine)[1], "-100");

    // "[横]ルビ付き" with sizes 48 and 24.
    t = initial();
    t.firstLine = sj(",5,5,48,clRed,,,,,,ＭＳ Ｐゴシック");
    t.rubyLine = ",1,1,24,,c,c,,,,";
    EXPECT_TRUE(setCaptionType(t, 1));
    EXPECT_EQ(t.firstLine, sj(",20,25,48,clRed,,,,,,ＭＳ Ｐゴシック,,,"));
    EXPECT_EQ(t.rubyLine, sj(",o0,o-25,24,,c,c,,,,ＭＳ Ｐゴシック,,,"));
    EXPECT_EQ(t.addedLine, sj(",20,r1.5,48,clRed,,,,,,ＭＳ Ｐゴシック,,,"));

    // Colours: the page's field 2; the first and added lines' field 5, the
    // ruby line left alone.
    t = initial();
    setBackgroundColour(t, "clBlack");
    setTextColour(t, "16711680");
    EXPECT_EQ(t.page, ",clBlack,,0,0,640,480,,,,,,,");
    EXPECT_EQ(templateFields(t.firstLine)[4], "16711680");
    EXPECT_EQ(templateFields(t.addedLine)[4], "16711680");
    EXPECT_EQ(t.rubyLine, initial().rubyLine);

    // A template of fifteen fields loses the fifteenth.
    t = initial();
    t.page = ",a,,0,0,640,480,,,,,,,,15th";
    setBackgroundColour(t, "clWhite");
    EXPECT_EQ(t.page, ",clWhite,,0,0,640,480,,,,,,,");
}

TEST(EasySettings, PositionButtonsPlaceTheSlideWindow)
{
    EXPECT_EQ(slidePosition(PositionButton::RightHalf, 800, 600).x, 400);
    const SlidePosition far = slidePosition(PositionButton::FarRightSixth, 800, 600);
    EXPECT_EQ(far.x, 666);
    EXPECT_EQ(far.width, 133);
    const SlidePosition low = slidePosition(PositionButton::BottomRightSixteenth, 640, 480);
    EXPECT_EQ(low.x, 480);
    EXPECT_EQ(low.y, 360);
    EXPECT_EQ(low.height, 120);

    for (const bool withRuby : {true, false}) {
        EasyTemplates t = initial();
        setCaptionType(t, withRuby ? 3 : 4);
        const SlidePosition p = slidePosition(PositionButton::RightHalf, 800, 600);
        setSlidePosition(t, p);
        recomputeForPosition(t, 800, p.divisor, withRuby);
        EXPECT_EQ(templateFields(t.page)[3], "400");
        EXPECT_EQ(templateFields(t.page)[4], "0");
        EXPECT_EQ(templateFields(t.page)[5], "400");
        EXPECT_EQ(templateFields(t.page)[6], "600");
        EXPECT_EQ(templateFields(t.firstLine)[1], withRuby ? "378" : "399");
    }
}

TEST(EasySettings, AWidthThatIsNoNumberChangesNothing)
{
    EasyTemplates t = initial();
    setCaptionType(t, 3);
    t.page = ",clWhite,,0,0,,480,,,,,,,";
    const EasyTemplates before = t;
    EXPECT_THROW(setTextSize(t, 60, false), text::ConvertError);
    EXPECT_EQ(t, before);
    EXPECT_THROW(setCaptionType(t, 4), text::ConvertError);
    EXPECT_EQ(t, before);
    // The widest width with the largest amount taken off stays exact.
    t.page = ",clWhite,,0,0,-2147483648,480";
    setTextSize(t, 60, false);
    EXPECT_EQ(templateFields(t.firstLine)[1], "-2147483688");
    EXPECT_EQ(commas(t.firstLine), 13u);
}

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
        s.player = &player;
        program = std::make_unique<SlideEditorProgram>(s);
        ASSERT_TRUE(program->start());
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
    }
    TF_slide_editer& e() const { return program->editorWindow(); }
    std::vector<std::string> templates() const
    {
        return {e().Edit22->Text(), e().Edit23->Text(), e().Edit25->Text(), e().Edit43->Text()};
    }
};

TEST(EasySettingsWindow, TheHandlersFrame)
{
    Editor ed;
    ed.start();
    TF_slide_editer& e = ed.e();
    for (const auto& group : e.EasyChoices) {
        for (ui::RadioButton* r : group) {
            if (r) {
                EXPECT_FALSE(r->Checked());
            }
        }
    }

    e.EasyChoices[0][1]->Click(); // "800×600"
    EXPECT_EQ(e.Edit22->Text(), ",clWhite,,0,0,800,600,,,,,,,");
    e.EasyChoices[1][2]->Click(); // "[縦]ルビ付き"
    EXPECT_EQ(e.Edit23->Text(), sj(",778,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,"));
    EXPECT_FALSE(e.HorizontalContinuation);
    e.EasyChoices[2][2]->Click(); // "６０ポ"
    for (ui::Edit* size : e.SymbolSizeEdits) {
        EXPECT_EQ(size->Text(), "60");
    }
    // The right half: the window and, vertical, the first line's x.
    e.PositionButtons[4]->Click();
    EXPECT_EQ(e.Edit22->Text(), ",clWhite,,400,0,400,600,,,,,,,");
    EXPECT_EQ(templateFields(e.Edit23->Text())[1], "360");

    // A checked choice clicked again does nothing.
    e.Edit23->setText("by hand");
    e.EasyChoices[1][2]->Click();
    EXPECT_EQ(e.Edit23->Text(), "by hand");

    // A choice checked while a format is read rewrites nothing.
    const std::vector<std::string> before = ed.templates();
    e.ReadFormatSettings({sj("$設定$,1904,2,"), sj("$設定$,1901,1,")});
    EXPECT_TRUE(e.EasyChoices[3][1]->Checked());
    EXPECT_TRUE(e.EasyChoices[0][0]->Checked());
    EXPECT_EQ(ed.templates(), before);

    // An empty width with "６０ポ" in vertical writing: no template and no
    // symbol size changes; the radio stays checked.
    e.Edit22->setText(",clWhite,,0,0,,480,,,,,,,");
    e.Edit23->setText(sj(",600,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック,,,"));
    e.Edit43->setText(sj(",o20,o0,18,,c,c,j,,,@ＭＳ Ｐゴシック,,,"));
    e.EasyChoices[2][0]->Click(); // "３６ポ"
    const std::vector<std::string> kept = ed.templates();
    for (ui::Edit* size : e.SymbolSizeEdits)
        size->setText("36");
    e.EasyChoices[2][2]->Click();
    EXPECT_TRUE(e.EasyChoices[2][2]->Checked());
    EXPECT_EQ(ed.templates(), kept);
    for (ui::Edit* size : e.SymbolSizeEdits) {
        EXPECT_EQ(size->Text(), "36");
    }

    // "全" with no resolution checked: 640 × 480.
    e.UncheckResolutionChoices();
    e.HorizontalContinuation = true;
    e.Edit22->setText(",clWhite,,1,2,3,4");
    e.PositionButtons[0]->Click();
    EXPECT_EQ(e.Edit22->Text(), ",clWhite,,0,0,640,480,,,,,,,");
}

} // namespace
} // namespace mirelo::testing
