#pragma once
// Key events as the keyboard delivers them to a widget, in QTest's order
// (modifiers down, the key down and up, modifiers up), sent through the
// application so that the controls' event filters see them.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <vector>

namespace mirelo::testing {

inline void sendKey(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers m, const QString& text = {})
{
    QKeyEvent e(type, key, m, text);
    QApplication::sendEvent(w, &e);
}

inline void keyRelease(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    sendKey(w, QEvent::KeyRelease, key, m);
}

// A click of key with modifiers; text is what the key types (empty for
// keys that type nothing, and whenever Ctrl or Alt is held).
inline void keyClick(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {})
{
    std::vector<int> held;
    Qt::KeyboardModifiers down = Qt::NoModifier;
    const std::pair<Qt::KeyboardModifier, int> modifierKeys[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    for (const auto& [flag, k] : modifierKeys) {
        if (m.testFlag(flag)) {
            down |= flag;
            sendKey(w, QEvent::KeyPress, k, down);
            held.push_back(k);
        }
    }
    // As QTest does: shortcuts get their look at the key first.
    sendKey(w, QEvent::ShortcutOverride, key, m, text);
    sendKey(w, QEvent::KeyPress, key, m, text);
    sendKey(w, QEvent::KeyRelease, key, m, text);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        sendKey(w, QEvent::KeyRelease, *it, m);
}

// Characters typed one key each, as QTest::keyClicks does.
inline void keyClicks(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        keyClick(w, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

} // namespace mirelo::testing
