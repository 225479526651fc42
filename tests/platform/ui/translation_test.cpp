// Qt's own texts speak the program's language: a question whose text says
// "はい／いいえ" has buttons that say so, and the colour dialog is Japanese.
#include "platform/ui/qt_translation.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>

namespace mirelo::ui {
namespace {

QString yesText()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("はい／いいえ"),
                    QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text() + QLatin1Char('|') + box.button(QMessageBox::No)->text();
}

TEST(QtTranslation, StandardButtonsAndDialogsAreJapaneseWhileInForce)
{
    const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
    if (!QFileInfo::exists(catalogue))
        GTEST_SKIP() << catalogue.toStdString() << " is missing (Debian: qt6-translations-l10n)";
    const QString english = yesText();
    {
        const QtTranslation translation;
        ASSERT_TRUE(translation.loaded());
        const QString buttons = yesText();
        EXPECT_TRUE(buttons.contains(QStringLiteral("はい")) && buttons.contains(QStringLiteral("いいえ")))
            << buttons.toStdString();
        QColorDialog colours;
        EXPECT_NE(colours.windowTitle(), QStringLiteral("Select Color")) << colours.windowTitle().toStdString();
        EXPECT_FALSE(colours.windowTitle().contains(QLatin1String("Color")));
    }
    // Gone with it: the other tests of this process see Qt's own texts.
    EXPECT_EQ(yesText(), english);
}

} // namespace
} // namespace mirelo::ui
