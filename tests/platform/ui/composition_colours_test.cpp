// The rich edit's composition colours: kept per box, and entry 2 is the
// look of the text the input method is composing.
#include "platform/canvas/qt_values.h"
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace mirelo::ui {
namespace {

using text::sj;

class CompositionColours : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    Memo* box = Control::create<Memo>(&form, "RichEdit1");
    Memo* other = Control::create<Memo>(&form, "RichEdit2");

    void SetUp() override { form.Show(); }
    QPlainTextEdit* edit(Memo* m) const { return static_cast<QPlainTextEdit*>(m->widget()); }
    // The input method composing text, with its own format over part of
    // it when given.
    void compose(Memo* m, const QString& preedit, std::optional<QTextCharFormat> own = std::nullopt)
    {
        QList<QInputMethodEvent::Attribute> attrs;
        if (own)
            attrs.push_back({QInputMethodEvent::TextFormat, 0, 1, *own});
        QInputMethodEvent e(preedit, attrs);
        QApplication::sendEvent(m->widget(), &e);
    }
    void commit(Memo* m, const QString& text)
    {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(m->widget(), &e);
    }
    // The formats the box draws its preedit with.
    QList<QTextLayout::FormatRange> preeditFormats(Memo* m) const
    {
        const QTextBlock block = edit(m)->textCursor().block();
        return block.layout()->formats();
    }
    // The format of the preedit range that starts at start, length long.
    std::optional<QTextCharFormat> formatAt(Memo* m, int start, int length) const
    {
        const int at = edit(m)->textCursor().position() - edit(m)->textCursor().block().position();
        for (const QTextLayout::FormatRange& r : preeditFormats(m))
            if (r.start == at + start && r.length == length)
                return r.format;
        return std::nullopt;
    }
};

TEST_F(CompositionColours, EntryTwoGivesThePreeditItsLookInThatBoxOnly)
{
    Memo::CompositionColours c = box->compositionColours();
    EXPECT_EQ(c, Memo::CompositionColours{}) << "defaults until set";
    c[1].text = clRed;
    c[1].background = 0x00FF00;
    c[1].effects = Memo::kCompositionBold;
    c[0].text = 0xFF0000; // another entry: not the preedit's
    box->setCompositionColours(c);
    EXPECT_EQ(box->compositionColours(), c);
    EXPECT_EQ(other->compositionColours(), Memo::CompositionColours{});

    compose(box, QStringLiteral("かんじ"));
    const std::optional<QTextCharFormat> f = formatAt(box, 0, 3);
    ASSERT_TRUE(f) << "the whole preedit";
    EXPECT_EQ(f->foreground().color(), toQColor(clRed));
    EXPECT_EQ(f->background().color(), toQColor(0x00FF00));
    EXPECT_EQ(f->fontWeight(), QFont::Bold);
    EXPECT_FALSE(f->fontUnderline());

    // The box that keeps its defaults shows the input method's own look.
    QTextCharFormat own;
    own.setFontUnderline(true);
    compose(other, QStringLiteral("かな"), own);
    ASSERT_TRUE(formatAt(other, 0, 1));
    for (const QTextLayout::FormatRange& r : preeditFormats(other))
        EXPECT_FALSE(r.format.hasProperty(QTextFormat::ForegroundBrush));
}

TEST_F(CompositionColours, TheInputMethodsClauseRangesTakeOurColoursAndTheCommitStaysText)
{
    Memo::CompositionColours c{};
    c[1].text = clRed;
    box->setCompositionColours(c);
    QTextCharFormat own;
    own.setFontUnderline(true);
    compose(box, QStringLiteral("かんじ"), own);
    const std::optional<QTextCharFormat> f = formatAt(box, 0, 1);
    ASSERT_TRUE(f) << "the input method's range kept";
    EXPECT_EQ(f->foreground().color(), toQColor(clRed));
    EXPECT_TRUE(f->fontUnderline());

    // The preedit is no text of the box; the commit is, within MaxLength.
    EXPECT_EQ(box->Text(), "");
    box->setMaxLength(4);
    commit(box, QStringLiteral("漢字です"));
    EXPECT_EQ(box->Text(), sj("漢字"));
    box->setText(sj("漢字ですから長い"));
    EXPECT_EQ(box->Text(), sj("漢字ですから長い")) << "a text set by the program is not held to it";
}

} // namespace
} // namespace mirelo::ui
