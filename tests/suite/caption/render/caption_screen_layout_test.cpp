// The caption screen against a display box whose rows break anew after the
// screen took them: a resize, a wrap switch or a font change (size or
// colour) in the middle of a scrolling line. The box's layout notice makes
// the very next frame draw the box as it now breaks, in its font; and the
// ticks draw from what the screen took, never from the widget, so that
// without the notices a frame stays what it was.
#include "suite/caption/caption_screen.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "../../../fixtures/fake_screen_view.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

constexpr ui::Color kBackground = ui::clWhite;
constexpr int kWidth = 600;
constexpr int kHeight = 7 * 60;
constexpr int kWideBox = 2000;
constexpr int kNarrowBox = 150;

// What is done to the box once a line is partway in: the width it starts
// with and the change.
struct LayoutCase {
    const char* name;
    int startWidth;
    std::function<void(ui::Memo&)> change;
};

void setSize(ui::Memo& box, int size)
{
    ui::FontSpec f = box.font();
    f.Size = size;
    box.setFont(f);
}

void setColour(ui::Memo& box, ui::Color colour)
{
    ui::FontSpec f = box.font();
    f.Color = colour;
    box.setFont(f);
}

const std::vector<LayoutCase>& layoutCases()
{
    static const std::vector<LayoutCase> cases{
        {"narrower", kWideBox, [](ui::Memo& b) { b.setWidth(kNarrowBox); }},
        {"wider", kNarrowBox, [](ui::Memo& b) { b.setBounds(0, 0, kWideBox, kHeight); }},
        {"wrap off", kNarrowBox, [](ui::Memo& b) { b.setWordWrap(false); }},
        {"smaller font", kNarrowBox, [](ui::Memo& b) { setSize(b, 12); }},
        {"font colour", kWideBox, [](ui::Memo& b) { setColour(b, ui::clRed); }},
    };
    return cases;
}

// A screen on a bare form, a line partway in.
class Rig {
public:
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form form{app, "Form1", text::sj("表示")};
    ui::Memo* box = ui::Control::create<ui::Memo>(&form, "RichEdit2");
    ui::Timer* timer = ui::Control::create<ui::Timer>(&form, "Timer1", 0, true);
    ui::Image* main = ui::Control::create<ui::Image>(&form, "Image1");
    ui::Image* side = ui::Control::create<ui::Image>(&form, "Image2");
    mirelo::testing::FakeScreenView view;
    CaptionScreen screen;

    // Lines that break into several rows in the narrow box and stay whole
    // in the wide one, the newest a few ticks in.
    explicit Rig(int boxWidth)
    {
        box->setColor(kBackground);
        ui::FontSpec f = box->font();
        f.Size = 24;
        f.Color = ui::clBlack;
        box->setFont(f);
        box->setBounds(0, 0, boxWidth, kHeight);
        for (ui::Image* image : {main, side}) {
            image->setBounds(0, 0, kWidth, kHeight);
            image->Picture().setSize(kWidth, kHeight);
        }
        view.side = side;
        screen.attach({box, timer, main, side}, view);
        box->OnChange = [this] { screen.boxChanged(); };
        for (const char* line : {"一行目の字幕です", "二行目", "三行目の長い字幕の行です", "四行目の字幕"})
            box->addLine(text::sj(line));
        screen.scroll().restAt(box->lineCount());
        box->addLine(text::sj("五行目は入ってくる途中の行"));
        for (int i = 0; i < 5; ++i)
            screen.tick();
    }

    // The frame the next tick draws, drawn afresh from the given rows and
    // font.
    QImage frameOf(const std::vector<std::string>& rows, const ui::FontSpec& font) const
    {
        ui::Bitmap b(kWidth, kHeight);
        fillFrame(b, kBackground);
        drawRows(b, screen.scroll().tickFrame(false), rows, RowStyle{font, view.outline()});
        return b.image();
    }
    // The box's rows at the screen's rows now, as the box breaks them.
    std::vector<std::string> boxRows() const
    {
        const ScrollState& s = screen.scroll();
        std::vector<std::string> rows;
        for (int i = 0; i <= s.DisplayRows; ++i) {
            const int line = s.lineOfRow(i);
            rows.push_back(line >= 0 && line < box->lineCount() ? box->line(line) : std::string());
        }
        return rows;
    }
};

TEST(CaptionScreenLayoutTest, TheNextFrameDrawsTheBoxAsItBreaksAfterALayoutChange)
{
    for (const LayoutCase& c : layoutCases()) {
        SCOPED_TRACE(c.name);
        Rig r(c.startWidth);
        ASSERT_GT(r.screen.scroll().SubStep, 0);
        const QImage unchanged = r.frameOf(r.boxRows(), r.box->font());
        c.change(*r.box);
        const QImage want = r.frameOf(r.boxRows(), r.box->font());
        ASSERT_NE(want, unchanged) << "the change shows on the screen";
        r.screen.tick();
        EXPECT_EQ(r.main->Picture().image(), want);
    }
}

TEST(CaptionScreenLayoutTest, ATickDrawsFromWhatTheScreenTookAndReadsNothingOfTheBox)
{
    // Without the box's notices a tick learns of no change: its frame is
    // the one it would have drawn had nothing happened, however the box
    // now breaks or reads.
    std::vector<LayoutCase> cases = layoutCases();
    cases.push_back({"text", kWideBox, [](ui::Memo& b) { b.setLine(b.lineCount() - 2, text::sj("差し替え")); }});
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r(c.startWidth);
        const std::vector<std::string> taken = r.boxRows();
        const ui::FontSpec font = r.box->font();
        r.box->OnLayoutChange = nullptr;
        r.box->OnChange = nullptr;
        c.change(*r.box);
        ASSERT_TRUE(r.boxRows() != taken || !(r.box->font() == font)) << "the box changed";
        const QImage want = r.frameOf(taken, font);
        r.screen.tick();
        EXPECT_EQ(r.main->Picture().image(), want);
    }
}

} // namespace
} // namespace mirelo::caption
