// The modeless find and replace dialogs on Qt, and a memo's search and
// caret scrolling.
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace mirelo::ui {
namespace {

using text::sj;

QDialog* openDialogTitled(const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == title)
            return d;
    return nullptr;
}

QPushButton* buttonStarting(QDialog& d, const QString& caption)
{
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text().startsWith(caption))
            return b;
    return nullptr;
}

TEST(QtFindDialogs, OpenWhereToldOnTheirValuesAndWriteTheChoiceBackBeforeTheEvent)
{
    const std::unique_ptr<Dialogs> dialogs = makeQtDialogs();
    QPointer<QDialog> window;
    {
        FindDialog find;
        find.Left = 123;
        find.Top = 45;
        find.FindText = sj("あい");
        find.MatchCase = true;
        int fired = 0;
        find.OnFind = [&] { ++fired; };
        find.Execute(*dialogs);
        window = openDialogTitled(QStringLiteral("検索"));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->pos(), QPoint(123, 45));
        const QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 1);
        EXPECT_EQ(edits[0]->text(), QStringLiteral("あい"));
        edits[0]->setText(QStringLiteral("ＡＢ"));
        for (QRadioButton* r : window->findChildren<QRadioButton*>())
            if (r->text().startsWith(QStringLiteral("上へ")))
                r->setChecked(true);
        for (QCheckBox* c : window->findChildren<QCheckBox*>())
            c->setChecked(!c->isChecked());
        buttonStarting(*window, QStringLiteral("次を検索"))->click();
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(find.FindText, sj("ＡＢ"));
        EXPECT_FALSE(find.Down);
        EXPECT_FALSE(find.MatchCase);
        EXPECT_TRUE(find.WholeWord);

        // Closed by the user, it comes back on Execute at the new place.
        window->hide();
        find.Left = 10;
        find.Execute(*dialogs);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->pos(), QPoint(10, 45));
    }
    EXPECT_FALSE(window) << "the dialog goes with its component";

    ReplaceDialog replace;
    replace.OnReplace = [] {};
    replace.Execute(*dialogs);
    QDialog* r = openDialogTitled(QStringLiteral("置換"));
    ASSERT_TRUE(r);
    const QList<QLineEdit*> edits = r->findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 2);
    EXPECT_TRUE(r->findChildren<QRadioButton*>().isEmpty()) << "no direction of its own";
    edits[0]->setText(QStringLiteral("a"));
    edits[1]->setText(QStringLiteral("b"));
    buttonStarting(*r, QStringLiteral("すべて置換"))->click();
    EXPECT_TRUE(replace.ReplaceAll);
    EXPECT_EQ(replace.ReplaceText, "b");
    buttonStarting(*r, QStringLiteral("置換して次に"))->click();
    EXPECT_FALSE(replace.ReplaceAll);
}

TEST(MemoSearch, FindsWithinAByteRangeAndScrollsTheCaretIntoView)
{
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    Memo* memo = Control::create<Memo>(&form, "RichEdit1");
    form.setBounds(0, 0, 400, 300);
    memo->setBounds(0, 0, 300, 120);
    memo->setWordWrap(false);
    Bytes all;
    for (int i = 0; i < 40; ++i)
        all += "line " + std::to_string(i) + "\r\n";
    memo->setText(all);
    const int at = memo->findText("line 30", 0, 1 << 30, {});
    EXPECT_EQ(memo->line(memo->lineAt(at)), "line 30");
    EXPECT_EQ(memo->findText("line 30", 0, at + 6, {}), -1) << "wholly inside the range";
    EXPECT_EQ(memo->findTextBefore("line 3", at, {true, true}), static_cast<int>(all.find("line 3\r")));

    // Down: the caret's line becomes the last line shown; up: the top one.
    memo->setSelStart(at);
    memo->scrollCaret();
    const int top = memo->TopLine();
    EXPECT_LT(top, 30);
    EXPECT_GT(top, 20);
    memo->setTopLine(top - 1);
    EXPECT_EQ(memo->TopLine(), top - 1) << "one line further up hides it";
    memo->scrollCaret();
    EXPECT_EQ(memo->TopLine(), top) << "as little as it takes";
    memo->setSelStart(memo->findText("line 2\r", 0, 1 << 30, {}));
    memo->scrollCaret();
    EXPECT_EQ(memo->TopLine(), 2);
    memo->scrollCaret();
    EXPECT_EQ(memo->TopLine(), 2) << "a shown line moves nothing";
}

} // namespace
} // namespace mirelo::ui
