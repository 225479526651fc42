// The caption screen drawn again at rest (an expose, the same frame once
// more): what it shows is the frame drawn afresh, pixel for pixel, and the
// tag state goes on as that drawing takes it, while the work is a copy out
// of what the screen already holds: the frame caches' stacks on a plain
// screen, the last composite over a background picture.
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

#include <optional>
#include <string>

namespace mirelo::caption {
namespace {

constexpr ui::Color kBackground = 0x202020;
constexpr int kWidth = 600;
constexpr int kHeight = 5 * 50;

// What the screen draws here besides the text: a backdrop of bands and a
// red square for the picture tag.
struct RestPictures {
    ui::Bitmap backdrop{kWidth, kHeight};
    ui::Bitmap picture{12, 12};

    RestPictures()
    {
        ui::Canvas& c = backdrop.Canvas();
        for (int y = 0; y < kHeight; y += 10) {
            c.Brush.Color = static_cast<ui::Color>(0x102030 + y * 0x000101);
            c.FillRect(ui::Rect{0, y, kWidth, y + 10});
        }
        picture.Canvas().Brush.Color = ui::clRed;
        picture.Canvas().FillRect(ui::Rect{0, 0, 12, 12});
    }
};

class CaptionScreenRestTest : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form form{app, "Form1", text::sj("表示")};
    ui::Memo* box = ui::Control::create<ui::Memo>(&form, "RichEdit2");
    ui::Timer* timer = ui::Control::create<ui::Timer>(&form, "Timer1", 0, true);
    ui::Image* main = ui::Control::create<ui::Image>(&form, "Image1");
    ui::Image* side = ui::Control::create<ui::Image>(&form, "Image2");
    RestPictures pictures;
    mirelo::testing::FakeScreenView view;
    CaptionScreen screen;

    void start(bool tagged, bool overBackground)
    {
        view.tagged = tagged;
        view.overBackground = overBackground;
        view.main = main;
        view.side = side;
        view.outlined = Outline{true, 2, ui::clBlack};
        view.blanks = 1;
        view.tagSettings.ruby.on = true;
        view.tagSettings.pictures[0] = &pictures.picture;
        view.backdrop = &pictures.backdrop;
        box->setColor(kBackground);
        ui::FontSpec f = box->font();
        f.Name = text::sj("ＭＳ Ｐゴシック");
        f.Size = 20;
        f.Color = ui::clWhite;
        box->setFont(f);
        box->setBounds(0, 0, 3000, kHeight);
        for (ui::Image* image : {main, side}) {
            image->setBounds(0, 0, kWidth, kHeight);
            image->Picture().setSize(kWidth, kHeight);
        }
        screen.attach({box, timer, main, side}, view);
        ScrollState& s = screen.scroll();
        s.DisplayRows = 4;
        s.LineSpacing = s.LineStartSpacing = 50;
        s.Image2Mode = overBackground;
        box->OnChange = [this] { screen.boxChanged(); };
        // A colour and a ruby reading left open at the end of a line carry
        // into the rows below it.
        for (const char* line : {"`2一行目の`rよみ", "`s二行目`a　です", "三行目`1", "四行目`0の字幕", "五行目"})
            screen.append(text::sj(line), false);
        s.restAt(box->lineCount());
        // As a repaint measures and takes them, so that a frame drawn
        // afresh before the first repaint draws what it draws.
        screen.measureTagCells(*main);
        s.TagCarry = screen.lineAboveScreenEndsWithTag();
        screen.tagRows().restart(screen.taggedRowSettings().plainState());
    }

    // The frame as drawing it afresh gives it, from the state given.
    QImage fresh(TagRowState& state)
    {
        ui::Bitmap b(kWidth, kHeight);
        const RowGeometry g = screen.scroll().tickFrame(false);
        const std::vector<std::string> rows = screen.rowTexts(g);
        if (view.overBackground) {
            b.Canvas().StretchDraw(ui::Rect{0, 0, kWidth, kHeight}, pictures.backdrop);
            b.Canvas().Brush.Style = ui::BrushStyle::Clear;
        } else {
            fillFrame(b, kBackground);
        }
        if (view.tagged)
            drawTaggedRows(b, g, rows, screen.scroll().ShownLine, screen.scroll().TagCarry,
                           screen.taggedRowSettings(), state);
        else
            drawRows(b, g, rows, screen.rowStyle());
        return b.image();
    }
};

TEST_F(CaptionScreenRestTest, ARepaintAtRestCopiesTheFrameOutOfTheStacks)
{
    for (const bool tagged : {false, true}) {
        SCOPED_TRACE(tagged ? "tagged" : "outlined");
        start(tagged, false);
        screen.redrawMain();
        TagRowState expected = screen.tagRows();
        const std::size_t renders = screen.scrollFrames().renders() + screen.taggedFrames().renders();
        // Something drawn over the frame meanwhile (an overlay) goes.
        main->Picture().Canvas().Brush = ui::CanvasBrush{ui::clRed, ui::BrushStyle::Solid};
        main->Picture().Canvas().FillRect(ui::Rect{0, 0, 200, 100});
        for (int i = 0; i < 3; ++i) {
            TagRowState before = screen.tagRows();
            const QImage want = fresh(before);
            screen.redrawMain();
            EXPECT_EQ(main->Picture().image(), want) << "repaint " << i;
            expected = before;
            EXPECT_EQ(screen.tagRows().Current, expected.Current);
            EXPECT_EQ(screen.tagRows().TopRowEndState, expected.TopRowEndState);
            EXPECT_EQ(screen.tagRows().CarriedState, expected.CarriedState);
        }
        EXPECT_EQ(screen.scrollFrames().renders() + screen.taggedFrames().renders(), renders)
            << "the stack is drawn once";
        EXPECT_GT(renders, 0u);
    }
}

TEST_F(CaptionScreenRestTest, AFrameComposedOverTheBackgroundIsDrawnAgainOnlyWhenWhatItShowsChanged)
{
    for (const bool tagged : {false, true}) {
        SCOPED_TRACE(tagged ? "tagged" : "outlined");
        view.backgrounds = 0;
        start(tagged, true);
        TagRowState state = screen.tagRows();
        const QImage first = fresh(state);
        screen.redrawMain();
        EXPECT_EQ(main->Picture().image(), first);
        EXPECT_EQ(view.backgrounds, 1);

        // The same frame again, over an overlay drawn on it since: copied
        // back, the background not composed again, the tag state as a
        // fresh drawing leaves it.
        main->Picture().Canvas().Brush = ui::CanvasBrush{ui::clRed, ui::BrushStyle::Solid};
        main->Picture().Canvas().FillRect(ui::Rect{0, 0, 200, 100});
        TagRowState again = screen.tagRows();
        const QImage second = fresh(again);
        screen.redrawMain();
        EXPECT_EQ(main->Picture().image(), second);
        EXPECT_EQ(view.backgrounds, 1);
        EXPECT_EQ(screen.tagRows().Current, again.Current);
        EXPECT_EQ(main->Picture().Canvas().Brush.Style, ui::BrushStyle::Clear);

        // What it shows changes: a new background picture, a new line.
        pictures.backdrop.Canvas().Brush = ui::CanvasBrush{0xFF0000, ui::BrushStyle::Solid};
        pictures.backdrop.Canvas().FillRect(ui::Rect{0, 0, kWidth, 40});
        TagRowState third = screen.tagRows();
        const QImage newBackground = fresh(third);
        screen.redrawMain();
        EXPECT_EQ(main->Picture().image(), newBackground);
        EXPECT_EQ(view.backgrounds, 2);
        screen.scroll().BufferRewriting = true;
        box->addLine(text::sj("六行目"));
        screen.scroll().BufferRewriting = false;
        screen.boxLayoutChanged();
        screen.scroll().restAt(box->lineCount());
        TagRowState fourth = screen.tagRows();
        const QImage newLine = fresh(fourth);
        screen.redrawMain();
        EXPECT_EQ(main->Picture().image(), newLine);
        EXPECT_EQ(view.backgrounds, 3);
        EXPECT_NE(newLine, newBackground);
    }
}

TEST_F(CaptionScreenRestTest, ABackgroundTheFormCannotIdentifyIsComposedEveryTime)
{
    view.knowsBackground = false;
    start(false, true);
    screen.redrawMain();
    screen.redrawMain();
    EXPECT_EQ(view.backgrounds, 2);
    TagRowState state = screen.tagRows();
    EXPECT_EQ(main->Picture().image(), fresh(state));
}

} // namespace
} // namespace mirelo::caption
