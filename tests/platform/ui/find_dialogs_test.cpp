// The modeless find and replace dialogs on Qt.
#include "platform/text/cp932.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace mirelo::ui {
namespace {

using text::sj;

// Hidden dialogs are passed over, so a result also shows that the window is really open. Null when
// no title matches.
QDialog* openDialogTitled(const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == title)
            return d;
    return nullptr;
}

// Compares only the start of the caption, so whatever follows it on the button, such as a shortcut
// letter, does not matter. The first match wins.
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
    // Turns null by itself when the dialog is destroyed, which the check after the inner block
    // relies on; a plain pointer would be left dangling there. The block exists to end the life of
    // the component first.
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
        // Flipping each box tests both directions at once: MatchCase went in as true and must come
        // back false, while WholeWord was left alone and must come back true.
        for (QCheckBox* c : window->findChildren<QCheckBox*>())
            c->setChecked(!c->isChecked());
        // The click calls the handler directly, so the count and the fields can be read on the
        // next lines without running an event loop.
        buttonStarting(*window, QStringLiteral("次を検索"))->click();
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(find.FindText, sj("ＡＢ"));
        EXPECT_FALSE(find.Down);
        EXPECT_FALSE(find.MatchCase);
        EXPECT_TRUE(find.WholeWord);

        // Closed by the user, it comes back on Execute at the new place.
        window->hide();
        // Only Left changes. Top is still 45, hence the expected (10, 45), and the same window
        // pointer shows that the dialog is reused.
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
    // The second field holds the replacement, which comes back in ReplaceText.
    edits[1]->setText(QStringLiteral("b"));
    buttonStarting(*r, QStringLiteral("すべて置換"))->click();
    EXPECT_TRUE(replace.ReplaceAll);
    EXPECT_EQ(replace.ReplaceText, "b");
    buttonStarting(*r, QStringLiteral("置換して次に"))->click();
    // The flag is set anew by each click, so the earlier replace-all does not stick.
    EXPECT_FALSE(replace.ReplaceAll);
}

} // namespace
} // namespace mirelo::ui
