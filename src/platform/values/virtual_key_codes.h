#pragma once
// Key codes as the key handlers of the forms test them: the Windows
// virtual-key numbers, named once here. Letters and digits are their upper
// case ASCII codes ('A' 65 to 'Z' 90, '0' 48 to '9' 57).
//
// Plain numbers, no Qt: the suite's monitor texts name keys too, and
// build on no widgets. They keep the windows' namespace, whose key events
// (platform/ui/virtual_keys.h) turn Qt's keys into them.

namespace mirelo::ui {

constexpr int kVkCancel = 0x03;
constexpr int kVkBack = 0x08;
constexpr int kVkTab = 0x09;
constexpr int kVkClear = 0x0C;
constexpr int kVkReturn = 0x0D;
constexpr int kVkShift = 0x10;
constexpr int kVkControl = 0x11;
constexpr int kVkMenu = 0x12; // Alt
constexpr int kVkPause = 0x13;
constexpr int kVkCapital = 0x14;
constexpr int kVkKana = 0x15;
constexpr int kVkKanji = 0x19;
constexpr int kVkEscape = 0x1B;
constexpr int kVkConvert = 0x1C;
constexpr int kVkNonConvert = 0x1D;
constexpr int kVkSpace = 0x20;
constexpr int kVkPrior = 0x21; // Page Up
constexpr int kVkNext = 0x22;  // Page Down
constexpr int kVkEnd = 0x23;
constexpr int kVkHome = 0x24;
constexpr int kVkLeft = 0x25;
constexpr int kVkUp = 0x26;
constexpr int kVkRight = 0x27;
constexpr int kVkDown = 0x28;
constexpr int kVkSelect = 0x29;
constexpr int kVkPrint = 0x2A;
constexpr int kVkExecute = 0x2B;
constexpr int kVkSnapshot = 0x2C; // Print Screen
constexpr int kVkInsert = 0x2D;
constexpr int kVkDelete = 0x2E;
constexpr int kVkHelp = 0x2F;
constexpr int kVkLWin = 0x5B;
constexpr int kVkRWin = 0x5C;
constexpr int kVkApps = 0x5D;
constexpr int kVkSleep = 0x5F;
constexpr int kVkNumpad0 = 0x60; // to kVkNumpad0 + 9
constexpr int kVkMultiply = 0x6A;
constexpr int kVkAdd = 0x6B;
constexpr int kVkSeparator = 0x6C;
constexpr int kVkSubtract = 0x6D;
constexpr int kVkDecimal = 0x6E;
constexpr int kVkDivide = 0x6F;
constexpr int kVkF1 = 0x70;
constexpr int kVkF2 = 0x71;
constexpr int kVkF3 = 0x72;
constexpr int kVkF4 = 0x73;
constexpr int kVkF5 = 0x74;
constexpr int kVkF6 = 0x75;
constexpr int kVkF7 = 0x76;
constexpr int kVkF8 = 0x77;
constexpr int kVkF9 = 0x78;
constexpr int kVkF10 = 0x79;
constexpr int kVkF11 = 0x7A;
constexpr int kVkF12 = 0x7B;
constexpr int kVkF24 = 0x87; // F13 to F24 follow F12
constexpr int kVkNumLock = 0x90;
constexpr int kVkScroll = 0x91;
constexpr int kVkOemNecEqual = 0x92; // "=" of the numeric pad
constexpr int kVkBrowserBack = 0xA6;
constexpr int kVkBrowserForward = 0xA7;
constexpr int kVkBrowserRefresh = 0xA8;
constexpr int kVkBrowserStop = 0xA9;
constexpr int kVkBrowserSearch = 0xAA;
constexpr int kVkBrowserFavorites = 0xAB;
constexpr int kVkBrowserHome = 0xAC;
constexpr int kVkVolumeMute = 0xAD;
constexpr int kVkVolumeDown = 0xAE;
constexpr int kVkVolumeUp = 0xAF;
constexpr int kVkMediaNextTrack = 0xB0;
constexpr int kVkMediaPrevTrack = 0xB1;
constexpr int kVkMediaStop = 0xB2;
constexpr int kVkMediaPlayPause = 0xB3;
constexpr int kVkLaunchMail = 0xB4;
// The punctuation keys, by their place on the Japanese 106/109 keyboard.
constexpr int kVkOem1 = 0xBA;      // : *
constexpr int kVkOemPlus = 0xBB;   // ; +
constexpr int kVkOemComma = 0xBC;  // , <
constexpr int kVkOemMinus = 0xBD;  // - =
constexpr int kVkOemPeriod = 0xBE; // . >
constexpr int kVkOem2 = 0xBF;      // / ?
constexpr int kVkOem3 = 0xC0;      // @ `
constexpr int kVkOem4 = 0xDB;      // [ {
constexpr int kVkOem5 = 0xDC;      // yen (backslash) |
constexpr int kVkOem6 = 0xDD;      // ] }
constexpr int kVkOem7 = 0xDE;      // ^ ~
constexpr int kVkOem102 = 0xE2;    // the "ro" key: backslash _
// A key the input method took (while it composes).
constexpr int kVkProcessKey = 0xE5;
constexpr int kVkOemAttn = 0xF0;    // eisu (alphanumeric)
constexpr int kVkOemBackTab = 0xF5; // romaji
// Any other key: one code, never 0, so that every key reaches the handlers.
constexpr int kVkUnassigned = 0xFF;

} // namespace mirelo::ui
