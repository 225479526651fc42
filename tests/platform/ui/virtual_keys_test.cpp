/*
 * Checks how Qt key codes and modifiers become Windows virtual-key codes, at two levels. A table
 * goes straight through toVirtualKey, then key releases sent to a Memo's widget show what its
 * OnKeyUp handler receives. Keys without a Windows counterpart are expected as kVkUnassigned and
 * unidentified ones as kVkProcessKey, so a handler is told of these too.
 */
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/virtual_keys.h"

#include <gtest/gtest.h>

#include "key_events.h"

#include <vector>

namespace mirelo::ui {
namespace {

TEST(VirtualKeys, EveryKeyGetsItsWindowsCodeOrANonZeroOne)
{
    // The modifiers belong to the input because one Qt key can stand for several physical keys:
    // Key_Plus with Shift is kVkOemPlus, but with KeypadModifier it is kVkAdd. Qt also names a
    // shifted key by the character it produces, so Key_Exclam has to lead back to the '1' key.
    const struct {
        // A plain int rather than Qt::Key, so that raw codes such as 0xFF71 and 0 can stand in the
        // table beside the named keys.
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        // Letters and digits are expected as their ASCII capitals and digits, which are their
        // Windows codes: 'A' is 65 with or without Ctrl.
        int vk;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 'A'},
        {Qt::Key_A, Qt::ControlModifier, 'A'},
        {Qt::Key_7, Qt::NoModifier, '7'},
        {Qt::Key_Backspace, Qt::NoModifier, kVkBack},
        {Qt::Key_Return, Qt::NoModifier, kVkReturn},
        {Qt::Key_Enter, Qt::KeypadModifier, kVkReturn},
        {Qt::Key_Escape, Qt::NoModifier, kVkEscape},
        {Qt::Key_F1, Qt::NoModifier, kVkF1},
        {Qt::Key_F12, Qt::ShiftModifier, kVkF12},
        {Qt::Key_Shift, Qt::ShiftModifier, kVkShift},
        {Qt::Key_Meta, Qt::MetaModifier, kVkLWin},
        // Punctuation by its key on the Japanese keyboard, shifted or not.
        {Qt::Key_Colon, Qt::NoModifier, kVkOem1},
        {Qt::Key_Asterisk, Qt::ShiftModifier, kVkOem1},
        {Qt::Key_Semicolon, Qt::NoModifier, kVkOemPlus},
        {Qt::Key_Plus, Qt::ShiftModifier, kVkOemPlus},
        {Qt::Key_Comma, Qt::NoModifier, kVkOemComma},
        {Qt::Key_Minus, Qt::NoModifier, kVkOemMinus},
        {Qt::Key_Equal, Qt::ShiftModifier, kVkOemMinus},
        {Qt::Key_Period, Qt::NoModifier, kVkOemPeriod},
        {Qt::Key_Question, Qt::ShiftModifier, kVkOem2},
        {Qt::Key_At, Qt::NoModifier, kVkOem3},
        {Qt::Key_BracketLeft, Qt::NoModifier, kVkOem4},
        {Qt::Key_Backslash, Qt::NoModifier, kVkOem5},
        {Qt::Key_yen, Qt::NoModifier, kVkOem5},
        {Qt::Key_BraceRight, Qt::ShiftModifier, kVkOem6},
        {Qt::Key_AsciiCircum, Qt::NoModifier, kVkOem7},
        {Qt::Key_Underscore, Qt::ShiftModifier, kVkOem102},
        {Qt::Key_Exclam, Qt::ShiftModifier, '1'},
        {Qt::Key_ParenRight, Qt::ShiftModifier, '9'},
        // The numeric pad.
        {Qt::Key_0, Qt::KeypadModifier, kVkNumpad0},
        {Qt::Key_9, Qt::KeypadModifier, kVkNumpad0 + 9},
        {Qt::Key_Plus, Qt::KeypadModifier, kVkAdd},
        {Qt::Key_Minus, Qt::KeypadModifier, kVkSubtract},
        {Qt::Key_Asterisk, Qt::KeypadModifier, kVkMultiply},
        {Qt::Key_Slash, Qt::KeypadModifier, kVkDivide},
        {Qt::Key_Period, Qt::KeypadModifier, kVkDecimal},
        {Qt::Key_Home, Qt::KeypadModifier, kVkHome},
        // Kana keys and the input method's.
        {0xFF71, Qt::NoModifier, '3'},          // the "a" of the kana layout
        {0xFF9B, Qt::NoModifier, kVkOem102},    // "ro"
        {0xFF6F, Qt::ShiftModifier, 'Z'},       // small "tsu"
        {Qt::Key_Zenkaku_Hankaku, Qt::NoModifier, kVkKanji},
        {Qt::Key_Henkan, Qt::NoModifier, kVkConvert},
        {Qt::Key_Muhenkan, Qt::NoModifier, kVkNonConvert},
        {Qt::Key_Hiragana_Katakana, Qt::NoModifier, kVkKana},
        {Qt::Key_Eisu_toggle, Qt::NoModifier, kVkOemAttn},
        {Qt::Key_unknown, Qt::NoModifier, kVkProcessKey},
        {0, Qt::NoModifier, kVkProcessKey},
        // No Windows code: the generic one.
        {Qt::Key_Eacute, Qt::NoModifier, kVkUnassigned},
        {0x3042, Qt::NoModifier, kVkUnassigned}, // a full-width hiragana
        {Qt::Key_Launch0, Qt::NoModifier, kVkUnassigned},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the key is
    // printed in hex to match codes written like 0xFF9B.
    for (const auto& c : cases)
        EXPECT_EQ(toVirtualKey(c.qtKey, c.modifiers), c.vk) << std::hex << "Qt key 0x" << c.qtKey;
}

TEST(VirtualKeys, MemoReportsTheReleaseOfEveryKey)
{
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", text::sj("テスト")};
    Memo* memo = Control::create<Memo>(&form, "RichEdit1");
    form.Show();
    std::vector<int> ups;
    memo->OnKeyUp = [&](int key) { ups.push_back(key); };
    QWidget* w = memo->widget();
    // No press is sent before these releases, so the report must not depend on having seen the key
    // go down.
    testing::keyRelease(w, Qt::Key_Comma);
    testing::keyRelease(w, Qt::Key_Exclam, Qt::ShiftModifier);
    testing::keyRelease(w, Qt::Key_Z, Qt::ControlModifier);
    testing::keyRelease(w, Qt::Key_Minus, Qt::KeypadModifier);
    testing::keyRelease(w, Qt::Key_Henkan);
    testing::keyRelease(w, Qt::Key_unknown);
    testing::keyRelease(w, 0xFF81); // kana "chi"
    testing::keyRelease(w, Qt::Key_Launch0);
    // Comparing the whole list checks the order and that each release is reported exactly once.
    // The handler gets key codes, not characters: Shift with the exclamation mark arrives as '1',
    // and Ctrl+Z as a plain 'Z'.
    EXPECT_EQ(ups, (std::vector<int>{kVkOemComma, '1', 'Z', kVkSubtract, kVkConvert, kVkProcessKey, 'A',
                                     kVkUnassigned}));
}

} // namespace
} // namespace mirelo::ui
