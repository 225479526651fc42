/*
 * Turns Qt key events into virtual-key codes as a Japanese keyboard would give them. virtualKeyOf
 * hands the event's key and modifiers to toVirtualKey, which tries the numeric pad, ASCII, kana
 * and named keys in that order. A lookup answers 0 for a key it does not place, which passes the
 * key on to the next, so the order decides which code wins. virtualKeyOf then settles the one case
 * that needs the hardware code. No state is kept between events.
 */
#include "platform/ui/virtual_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace mirelo::ui {

namespace {

// Printable ASCII on the Japanese keyboard: the key each character is typed
// with, shifted or not. Letters and digits are their own codes.
int asciiKey(int c)
{
    // A letter's virtual-key code is its capital's ASCII code, so 'q' gives 'Q'.
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return c;
    switch (c) {
    case ' ': return kVkSpace;
    // Shifted 1 to 9 type '!' to ')' in ASCII order on this layout, each 0x10 below its digit: '!'
    // is 0x21 and '1' is 0x31.
    case '!': return '1';
    case '"': return '2';
    case '#': return '3';
    case '$': return '4';
    case '%': return '5';
    case '&': return '6';
    case '\'': return '7';
    case '(': return '8';
    case ')': return '9';
    case '-':
    case '=': return kVkOemMinus;
    case '^':
    case '~': return kVkOem7;
    case '\\':
    case '|': return kVkOem5;
    case '@':
    case '`': return kVkOem3;
    case '[':
    case '{': return kVkOem4;
    case ';':
    case '+': return kVkOemPlus;
    case ':':
    case '*': return kVkOem1;
    case ']':
    case '}': return kVkOem6;
    case ',':
    case '<': return kVkOemComma;
    case '.':
    case '>': return kVkOemPeriod;
    case '/':
    case '?': return kVkOem2;
    // The underscore is the shifted "ro" key, so it names that key without the hardware code that
    // a backslash needs.
    case '_': return kVkOem102;
    default: return 0;
    }
}

// Half-width kana (U+FF61 to U+FF9F) on the kana layout of the Japanese
// keyboard, as a key typed with kana lock on names them.
int kanaKey(int c)
{
    // The rows follow the keyboard from the digits down. A small kana shares the key of its large
    // one, as both forms of "a" give '3', so the caller needs the shift state to tell them apart.
    static constexpr struct {
        char16_t kana;
        int key;
    } kTable[] = {
        {u'ﾇ', '1'}, {u'ﾌ', '2'}, {u'ｱ', '3'}, {u'ｧ', '3'}, {u'ｳ', '4'}, {u'ｩ', '4'}, {u'ｴ', '5'}, {u'ｪ', '5'},
        {u'ｵ', '6'}, {u'ｫ', '6'}, {u'ﾔ', '7'}, {u'ｬ', '7'}, {u'ﾕ', '8'}, {u'ｭ', '8'}, {u'ﾖ', '9'}, {u'ｮ', '9'},
        {u'ﾜ', '0'}, {u'ｦ', '0'}, {u'ﾎ', kVkOemMinus}, {u'ﾍ', kVkOem7}, {u'ｰ', kVkOem5},
        {u'ﾀ', 'Q'}, {u'ﾃ', 'W'}, {u'ｲ', 'E'}, {u'ｨ', 'E'}, {u'ｽ', 'R'}, {u'ｶ', 'T'}, {u'ﾝ', 'Y'}, {u'ﾅ', 'U'},
        {u'ﾆ', 'I'}, {u'ﾗ', 'O'}, {u'ｾ', 'P'}, {u'ﾞ', kVkOem3}, {u'ﾟ', kVkOem4}, {u'｢', kVkOem4},
        {u'ﾁ', 'A'}, {u'ﾄ', 'S'}, {u'ｼ', 'D'}, {u'ﾊ', 'F'}, {u'ｷ', 'G'}, {u'ｸ', 'H'}, {u'ﾏ', 'J'}, {u'ﾉ', 'K'},
        {u'ﾘ', 'L'}, {u'ﾚ', kVkOemPlus}, {u'ｹ', kVkOem1}, {u'ﾑ', kVkOem6}, {u'｣', kVkOem6},
        {u'ﾂ', 'Z'}, {u'ｯ', 'Z'}, {u'ｻ', 'X'}, {u'ｿ', 'C'}, {u'ﾋ', 'V'}, {u'ｺ', 'B'}, {u'ﾐ', 'N'}, {u'ﾓ', 'M'},
        {u'ﾈ', kVkOemComma}, {u'､', kVkOemComma}, {u'ﾙ', kVkOemPeriod}, {u'｡', kVkOemPeriod},
        {u'ﾒ', kVkOem2}, {u'･', kVkOem2}, {u'ﾛ', kVkOem102},
    };
    for (const auto& e : kTable)
        if (e.kana == c)
            return e.key;
    return 0;
}

int keypadKey(int qtKey)
{
    // Both sets of digits are consecutive, so Key_5 gives kVkNumpad0 + 5.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return kVkNumpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return kVkMultiply;
    case Qt::Key_Plus: return kVkAdd;
    case Qt::Key_Minus: return kVkSubtract;
    // Some layouts type a comma with the pad's decimal key, so both signs name the same key.
    case Qt::Key_Period:
    case Qt::Key_Comma: return kVkDecimal;
    case Qt::Key_Slash: return kVkDivide;
    case Qt::Key_Equal: return kVkOemNecEqual;
    default: return 0; // the pad's arrows, Home, Enter ... as the main keys
    }
}

int namedKey(int qtKey)
{
    // F5 gives kVkF1 + 4. Keys above F24 find no case below either and end as kVkUnassigned.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return kVkF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Cancel: return kVkCancel;
    case Qt::Key_Backspace: return kVkBack;
    // Qt reports Shift+Tab as Key_Backtab. Both give kVkTab, so a handler must look at the shift
    // state for the direction.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kVkTab;
    case Qt::Key_Clear: return kVkClear;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kVkReturn;
    case Qt::Key_Shift: return kVkShift;
    case Qt::Key_Control: return kVkControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return kVkMenu;
    case Qt::Key_Pause: return kVkPause;
    case Qt::Key_CapsLock: return kVkCapital;
    case Qt::Key_Hiragana_Katakana:
    case Qt::Key_Hiragana:
    case Qt::Key_Katakana:
    case Qt::Key_Kana_Lock:
    case Qt::Key_Kana_Shift: return kVkKana;
    case Qt::Key_Kanji:
    case Qt::Key_Zenkaku_Hankaku:
    case Qt::Key_Zenkaku:
    case Qt::Key_Hankaku: return kVkKanji;
    case Qt::Key_Escape: return kVkEscape;
    case Qt::Key_Henkan: return kVkConvert;
    case Qt::Key_Muhenkan: return kVkNonConvert;
    case Qt::Key_PageUp: return kVkPrior;
    case Qt::Key_PageDown: return kVkNext;
    case Qt::Key_End: return kVkEnd;
    case Qt::Key_Home: return kVkHome;
    case Qt::Key_Left: return kVkLeft;
    case Qt::Key_Up: return kVkUp;
    case Qt::Key_Right: return kVkRight;
    case Qt::Key_Down: return kVkDown;
    case Qt::Key_Select: return kVkSelect;
    case Qt::Key_Printer: return kVkPrint;
    case Qt::Key_Execute: return kVkExecute;
    // Qt's Key_Print is the Print Screen key, hence the snapshot code; kVkPrint belongs to
    // Key_Printer.
    case Qt::Key_Print: return kVkSnapshot;
    case Qt::Key_Insert: return kVkInsert;
    case Qt::Key_Delete: return kVkDelete;
    case Qt::Key_Help: return kVkHelp;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return kVkLWin;
    case Qt::Key_Super_R: return kVkRWin;
    case Qt::Key_Menu: return kVkApps;
    case Qt::Key_Sleep: return kVkSleep;
    case Qt::Key_NumLock: return kVkNumLock;
    case Qt::Key_ScrollLock: return kVkScroll;
    // Key_Back is the browser's Back key, not Backspace, which has its own case above.
    case Qt::Key_Back: return kVkBrowserBack;
    case Qt::Key_Forward: return kVkBrowserForward;
    case Qt::Key_Refresh: return kVkBrowserRefresh;
    case Qt::Key_Stop: return kVkBrowserStop;
    case Qt::Key_Search: return kVkBrowserSearch;
    case Qt::Key_Favorites: return kVkBrowserFavorites;
    case Qt::Key_HomePage: return kVkBrowserHome;
    case Qt::Key_VolumeMute: return kVkVolumeMute;
    case Qt::Key_VolumeDown: return kVkVolumeDown;
    case Qt::Key_VolumeUp: return kVkVolumeUp;
    case Qt::Key_MediaNext: return kVkMediaNextTrack;
    case Qt::Key_MediaPrevious: return kVkMediaPrevTrack;
    case Qt::Key_MediaStop: return kVkMediaStop;
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause: return kVkMediaPlayPause;
    case Qt::Key_LaunchMail: return kVkLaunchMail;
    // The yen sign's key code lies outside the ASCII and kana ranges, so it is placed here, with
    // the code a backslash gets.
    case Qt::Key_yen: return kVkOem5;
    case Qt::Key_Eisu_toggle:
    case Qt::Key_Eisu_Shift: return kVkOemAttn;
    case Qt::Key_Romaji: return kVkOemBackTab;
    default: return 0;
    }
}

} // namespace

int toVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Must come first: no lookup places these two values, and they would otherwise end as
    // kVkUnassigned.
    if (qtKey == 0 || qtKey == Qt::Key_unknown)
        return kVkProcessKey;
    // Qt gives a pad key the same key code as the main one and differs only in the modifier. Tried
    // after ASCII, the pad's 5 would come out as '5' and its asterisk as kVkOem1.
    if (modifiers.testFlag(Qt::KeypadModifier))
        if (const int k = keypadKey(qtKey))
            return k;
    if (qtKey >= 0x20 && qtKey < 0x7F)
        if (const int k = asciiKey(qtKey))
            return k;
    // For a character without a named key, Qt's key code is its Unicode value, so half-width kana
    // can be recognised by range.
    if (qtKey >= 0xFF61 && qtKey <= 0xFF9F)
        if (const int k = kanaKey(qtKey))
            return k;
    if (const int k = namedKey(qtKey))
        return k;
    // Not 0, because a key of 0 in a handler such as the track bar's OnKeyDown means that the key
    // is withheld from the control.
    return kVkUnassigned;
}

// Only a key that Qt itself reports as a backslash is looked at again; Key_yen and '|' keep
// kVkOem5. The "ro" key is evdev code 89, so X reports 97. Other platforms number their scan codes
// differently, so there a backslash stays kVkOem5.
int virtualKeyOf(const QKeyEvent& e)
{
    const int key = toVirtualKey(e.key(), e.modifiers());
    // Both the yen key and the "ro" key type a backslash; the X server's key
    // codes tell them apart (evdev codes plus 8).
    if (key == kVkOem5 && e.key() == Qt::Key_Backslash && e.nativeScanCode() == 97 &&
        QGuiApplication::platformName() == QLatin1String("xcb"))
        return kVkOem102;
    return key;
}

} // namespace mirelo::ui
