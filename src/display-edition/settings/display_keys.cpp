// The display edition's settings keys, in the order the writer puts them
// down. The order is part of the format: the applier sets controls line by
// line and each control's own reaction runs, so a key that another key's
// reaction depends on must come first (121 directly after the header, 006
// before 005, 012 before 011, the remote addresses before 193).
//
// The rows are typed in UTF-8 as the texts read; they become CP932 KeySpecs
// once, on first use.
#include "display-edition/settings/display_keys.h"

#include "suite/caption/scroll_state.h"
#include "suite/settings/key_rows.h"

#include <string_view>

namespace mirelo::display {

using namespace settings;

namespace {

using P = Property;
using F = ValueForm;
using FS = FactoryStep;
using R = Reaction;

// Form class names, as the edition binds them.
constexpr std::string_view kMain = "Tvesk2e";
// Not every row about the monitor belongs to this window: the switch for its traffic (61), the
// line-end choice (169) and the stay-in-front box (238) sit on kMain, so go by the window argument
// and not by the row's comment. Keys 114 to 120 all name Edit1, the first row's box, and rely on
// their reactions to carry the change to the other rows: the font keys restyle, the two colour
// keys 118 and 120 recolour.
constexpr std::string_view kEightMonitor = "TForm2";
// Texts and check boxes pair up nine apart: key 40 is the text for F1 and key 49 its box, and so
// on to 47 and 56 for F8. The last pair, 48 and 57, is F11, as F9 and F10 have no row. Its
// CheckBox5 (key 53) is another control than the main window's CheckBox5 (key 35); only the window
// name in the row tells them apart.
constexpr std::string_view kFunctionKeyMemo = "TForm5";
// RichEdit1 here is the message box of this window, while the main window has an input box of the
// same name under keys 16 to 19 and others. A row that took the wrong window constant would still
// compile and would set the other box. The sender's name shown with messages (key 191) is an edit
// of kMain.
constexpr std::string_view kLiaison = "TForm6";
// The rows of this window lie in three separate runs, 174 to 184, 218 and 219, and 441 to 450. It
// has two colour dialogs: key 184 keeps the colour of ColorDialog1 and key 450 that of
// ColorDialog2, so the two change colours are independent of each other. Its place is reset by the
// edition, but its height and width go back to the fixed 217 and 531.
constexpr std::string_view kKaraokeRemote = "TForm7";
// Visibility (428) stands before the place and size (429 to 432) here, so a file applied from top
// to bottom shows the window first and moves it afterwards. The CheckBox11 of key 427 belongs to
// this window; the main window's CheckBox11 is key 401, the fade.
constexpr std::string_view kSlidePreRoll = "TForm3";
// Size and place (457 to 460) stand before visibility (461), so a file applied from top to bottom
// gives the window its bounds before it is shown. Keep that order when adding a row for this
// window.
constexpr std::string_view kSecondMonitor = "TFsub_disp";
// As with the second monitor, the window's bounds and its palette height (462 to 466) stand before
// visibility (467), so the window is laid out by the time it appears.
constexpr std::string_view kHandwritingPad = "TFpad_input";
// The switches for showing, sending and receiving (258 to 268) stand far ahead of the window's own
// size, place and text (500 to 524). A file applied in order therefore settles visibility with key
// 260 before the bounds arrive with 500 to 503.
constexpr std::string_view kTelop = "TForm15";
// Windows of the later build only.
constexpr std::string_view kRubySender = "TF_rubi";
// The rows on this window are marked LaterBuild and name no factory reset. The feature is not
// confined to them: the box that turns corrections on for sending and receiving is key 818 on
// kMain, placed between this window's rows 817 and 819.
constexpr std::string_view kCorrectionSender = "CorrectionSenderWindow";

// The window's own size, place or visibility.
constexpr std::string_view kSelf = "";

// The telop's runs and tick interval go as far as their up-downs: a file
// or a peer gives no more.
constexpr int kTelopMostCount = 9999;
// Bounds key 509 alone, whose start and reset value of 50 lies well inside it. The run count in
// key 508 has its own limit above, and the distance moved for each tick, key 510, is held to
// caption::kMaxLineSpacing instead.
constexpr int kTelopMostInterval = 1000;

// The words are what the file holds for the switch, so changing the shared pair changes the text
// of keys 108, 114, 129, 132, 147 and 515 together. Files already saved would still hold the old
// words.
constexpr SwitchWords kBold = kBoldStyle;
// Italic follows bold by one key in each of the six font groups: 108 and 109, 114 and 115, 129 and
// 130, 132 and 133, 147 and 148, 515 and 516.
constexpr SwitchWords kItalic = kItalicStyle;
// Underline closes each of those groups, two keys after bold, as 110 does after 108 and 517 after
// 515.
constexpr SwitchWords kUnderline = kUnderlineStyle;

using Row = KeyRow;

// An integer of a control or window (size, place, font size, mode number).
constexpr Row num(int key, std::string_view window, std::string_view control, Property property,
                  std::string_view comment)
{
    // The values fill the row by position. Window, control and comment are all string_views, so
    // two of them swapped would compile and bind the row to a control that does not exist. No
    // start value is set here; a row that needs one adds it, as key 12 does with "47" and key 402
    // with "255".
    return {key, window, control, property, F::Integer, comment};
}

// The property is an argument because a control has more than one colour: on RichEdit2, key 8
// keeps the font colour and key 10 the background. Reset values come in two notations, a decimal
// number such as "16777215" in key 10 or a system colour name behind an "@" such as
// "@clWindowText" in key 8.
constexpr Row colour(int key, std::string_view window, std::string_view control, Property property,
                     std::string_view comment)
{
    // This covers only colours that are a property of a control or window. A colour held by a
    // dialog goes through member() and one held in a label's caption through colourLabel(), both
    // with the same F::Colour form, so the three kinds differ in where the value lives and not in
    // how it is written.
    return {key, window, control, property, F::Colour, comment};
}

// The property is fixed and the value is plain text, so nothing here checks that the named font
// exists. The names in the reset values use full-width letters; retyped in half-width letters they
// would be a different name.
constexpr Row fontName(int key, std::string_view window, std::string_view control, std::string_view comment)
{
    // No start is set. Key 7, the caption screen's font, is the one font row that adds its own,
    // the same name it is reset to.
    return {key, window, control, P::FontName, F::Text, comment};
}

// A text box written as it stands; it starts empty unless told otherwise.
constexpr Row edit(int key, std::string_view window, std::string_view control, std::string_view comment)
{
    // The braces need the type name in front because starts() is called on the finished row. A row
    // may call starts() again to replace the empty text, as key 102 does with its opening bracket.
    // The start and the factory reset are separate values: key 504 starts empty, but a reset puts
    // a prompt into the box.
    return Row{key, window, control, P::Text, F::Text, comment}.starts("");
}

// A text box whose text is a number.
constexpr Row numberBox(int key, std::string_view window, std::string_view control, std::string_view comment,
                        std::string_view start)
{
    // The start is a required argument, since an empty text would be no number. It is independent
    // of the reset value: key 31 starts at "30" and is reset to "15". The limit is not set here
    // either; a row adds counting() where the number sizes something, as key 4 does with
    // caption::kMaxScreenRows, and withSpinner() where an up-down stands beside the box, as key
    // 172 does with UpDown1.
    return Row{key, window, control, P::Text, F::Integer, comment}.starts(start);
}

// A check box; unchecked unless told otherwise.
constexpr Row box(int key, std::string_view window, std::string_view control, SwitchWords words,
                  std::string_view comment, std::string_view offComment = {})
{
    // The call takes the words before the comments, but the row stores them last, after
    // offComment, so the order of the two lists differs on purpose. hidden() sets the switch's
    // start to off, for a check box as for a window, and a row overrides it with checked(), as key
    // 61 does. Start and reset are again separate: key 35 starts unchecked, yet resetOn() makes a
    // factory reset check it.
    return Row{key, window, control, P::Checked, F::Switch, comment, offComment, words}.hidden();
}

// A font style word of a control.
constexpr Row style(int key, std::string_view window, std::string_view control, Property property,
                    SwitchWords words, std::string_view comment, std::string_view offComment = {})
{
    // Unlike box(), this sets no start state. The property and the words must be chosen to fit
    // each other, since nothing compares them: P::FontItalic passed with kBold would compile and
    // write the bold words for the italic style. An offComment is given only where the line should
    // read differently when the style is off, as in keys 147 to 149.
    return {key, window, control, property, F::Switch, comment, offComment, words};
}

// A window shown or hidden.
constexpr Row shown(int key, std::string_view window, SwitchWords words, std::string_view comment,
                    std::string_view offComment = {})
{
    // The empty control name makes the row address the window itself, and P::Visible is fixed. No
    // start is set, so key 121 adds hidden() for itself. The words vary from row to row: 121 and
    // 161 spell out their own pair with the shown word first, 152 uses kOnOff and 260 uses
    // kTrueFalse. Switching a row to another pair changes what its line in the file says.
    return {key, window, kSelf, P::Visible, F::Switch, comment, offComment, words};
}

// The name of a loaded picture, held in a label's caption.
constexpr Row pictureName(int key, std::string_view control, std::string_view comment, std::string_view start)
{
    // The window is always kMain, so a picture name on another window cannot use this helper. The
    // start is the caption that stands while no picture is loaded, and it is not spelled the same
    // everywhere: key 271 has "読み込み無し", while 417 to 420 and 422 to 425 have "読込無し". Code that
    // tests a caption for that state has to use the spelling of its own row.
    return Row{key, kMain, control, P::Caption, F::FileName, comment}.starts(start);
}

// A colour number held in a label's caption.
constexpr Row colourLabel(int key, std::string_view control, std::string_view comment)
{
    // Serves the eight digit colours, keys 409 to 416. They all start at "0", while the reset
    // gives each its own colour, so key 409 goes from "0" to "255" on a factory reset. The label
    // numbers have gaps (Label65, then 69 to 72, 96, 97 and 99), so a label cannot be worked out
    // from its key.
    return Row{key, kMain, control, P::Caption, F::Colour, comment}.starts("0");
}

// A member of the window that is no control.
constexpr Row member(int key, std::string_view window, std::string_view name, ValueForm form,
                     std::string_view comment)
{
    // The member's name travels in the place of the control's name, and P::Member marks that it
    // must not be looked up as a control. The form is an argument because both kinds occur:
    // BaseStep in key 6 is an integer, and ColorDialog1 in key 151 stands for the colour of that
    // dialog. A misspelt name compiles like any other text.
    return {key, window, name, P::Member, form, comment};
}

// The position in this list decides the order in the file, not the key number, so do not sort it.
// Keys are typed without leading zeros even where a comment says 006: a literal such as 010 would
// be octal and mean 8. Keys 810 and 821 bind the same check box, so when a file holds both, the
// line applied last, 821, decides. New rows go above the three appended ones at the end. Rows that
// fit no helper, such as 30, 404 and 822, spell out a Row directly.
constexpr Row kRows[] = {
    // Shown before anything else: the monitor's start-up takes long enough
    // to disturb what follows.
    shown(121, kEightMonitor, {"８人モニター表示", "８人モニター非表示"}, "初期化時間のため先頭に書く（バグ対策）").hidden().resetOff(FS::Options),

    num(0, kMain, kSelf, P::Height, "ウィンドウの高さ").reset(FS::Geometry, "480"),
    num(1, kMain, kSelf, P::Width, "メインウィンドの幅").reset(FS::Geometry, "640"),
    num(2, kMain, kSelf, P::Top, "メインウィンドの縦位置").reset(FS::Geometry, "0"),
    num(3, kMain, kSelf, P::Left, "メインウィンドの横位置").reset(FS::Geometry, "0"),
    numberBox(4, kMain, "Edit8", "マニュアル調整の表示行数", "6").reset(FS::Screen, "6").counting(caption::kMaxScreenRows).reacts(R::NumberAsWritten),
    // The step without acceleration; it lands in the step box, which 005's
    // reaction reads.
    member(6, kMain, "BaseStep", F::Integer, "マニュアル設定のスクロール速度 ＜注意＞００５の前に００６を書く事！").counting(caption::kMaxLineSpacing).reacts(R::NumberAsWritten),
    numberBox(5, kMain, "Edit12", "マニュアル調整の行間", "60").reset(FS::Screen, "60").counting(caption::kMaxLineSpacing).reacts(R::NumberAsWritten),

    // The caption screen's font is the display box's; the applier hands it
    // on to every drawing surface.
    fontName(7, kMain, "RichEdit2", "表示部のフォントの種類").starts("ＭＳ Ｐゴシック").reset(FS::Screen, "ＭＳ Ｐゴシック").reacts(R::DisplayFontFollowed),
    colour(8, kMain, "RichEdit2", P::FontColour, "表示部のフォントの色").reset(FS::Screen, "@clWindowText").reacts(R::DisplayFontFollowed),
    num(9, kMain, "RichEdit2", P::FontSize, "表示部のフォントサイズ").reset(FS::Screen, "36").reacts(R::DisplayFontFollowed),
    colour(10, kMain, "RichEdit2", P::Colour, "表示部の背景色").starts("16777215").reset(FS::Screen, "16777215").reacts(R::ScreensRecoloured),

    num(12, kMain, "Panel1", P::Height, "パネルの大きさ＜注意＞０１１の前に０１２を書く事！").starts("47").reset(FS::Parts, "47").reacts(R::BareScreenOwns),
    member(11, kMain, "InputterCount", F::Integer, "入力・モニター部のせっと・何人入力？").starts("2").reset(FS::Parts, "2").reacts(R::BareScreenOwns).reacts(R::InputPanelLaidOut),
    num(13, kMain, "RichEdit27", P::FontSize, "モニター部のフォントサイズ").reset(FS::Parts, "11"),
    num(14, kMain, "RichEdit27", P::Height, "モニター部の高さ").reset(FS::Parts, "23"),
    num(15, kMain, "RichEdit27", P::Left, "モニター部の左位置").reset(FS::Parts, "50").reacts(R::BareScreenOwns),
    num(16, kMain, "RichEdit1", P::FontSize, "入力部のフォントサイズ").reset(FS::Parts, "11"),
    num(17, kMain, "RichEdit1", P::Height, "入力部の高さ").reset(FS::Parts, "23"),
    num(18, kMain, "RichEdit1", P::Top, "入力部の上下位置").reset(FS::Parts, "26"),
    num(19, kMain, "RichEdit1", P::Left, "入力部の左右位置").reset(FS::Parts, "0"),
    num(20, kMain, "Button12", P::Height, "「ワ」ボタンの高さ").reset(FS::Parts, "26"),
    num(21, kMain, "Button13", P::Height, "「再」ボタンの高さ").reset(FS::Parts, "26"),
    num(22, kMain, "Button14", P::Height, "「送」ボタンの高さ").reset(FS::Parts, "26"),
    colour(23, kMain, "RichEdit1", P::Colour, "入力部の背景色").reset(FS::Parts, "@clWindow"),
    colour(24, kMain, "RichEdit27", P::Colour, "モニター部の背景色").reset(FS::Parts, "@clWindow"),
    member(25, kMain, "ScreenMode", F::Integer, "ワープロ画面かスムーズ画面かのフラッグ").reset(FS::Parts, "0").reacts(R::BareScreenOwns),
    fontName(26, kMain, "RichEdit1", "入力部のフォント").reset(FS::Parts, "ＭＳ Ｐゴシック"),
    colour(27, kMain, "RichEdit1", P::FontColour, "入力部のフォント色").reset(FS::Parts, "@clWindowText"),
    fontName(28, kMain, "RichEdit27", "モニター部のフォント").reset(FS::Parts, "ＭＳ Ｐゴシック"),
    colour(29, kMain, "RichEdit27", P::FontColour, "モニター部のフォント色").reset(FS::Parts, "@clWindowText"),

    // A placeholder: written, never read.
    Row{30, {}, {}, P::Text, F::Unused, {}},

    numberBox(31, kMain, "Edit10", "スクロール：loop停止までの回数", "30").reset(FS::Scroll, "15").counting(caption::kMaxLineSpacing),
    numberBox(32, kMain, "Edit11", "スクロール：スクロールインターバル", "30").reset(FS::Scroll, "30"),
    numberBox(33, kMain, "Edit43", "スクロール：加速する未表示行数", "5").reset(FS::Scroll, "5"),
    numberBox(34, kMain, "Edit44", "スクロール：加速の倍率", "2").reset(FS::Scroll, "2"),
    box(35, kMain, "CheckBox5", kOnOff, "スクロール：加速の有無").resetOn(FS::Scroll),
    box(38, kMain, "CheckBox8", kOnOff, "改行の連結の有無").resetOff(FS::Options),

    edit(40, kFunctionKeyMemo, "Edit45", "ファンクションキー１").reset(FS::Options, ""),
    edit(41, kFunctionKeyMemo, "Edit56", "ファンクションキー２").reset(FS::Options, ""),
    edit(42, kFunctionKeyMemo, "Edit57", "ファンクションキー３").reset(FS::Options, ""),
    edit(43, kFunctionKeyMemo, "Edit58", "ファンクションキー４").reset(FS::Options, ""),
    edit(44, kFunctionKeyMemo, "Edit59", "ファンクションキー５").reset(FS::Options, ""),
    edit(45, kFunctionKeyMemo, "Edit60", "ファンクションキー６").reset(FS::Options, ""),
    edit(46, kFunctionKeyMemo, "Edit61", "ファンクションキー７").reset(FS::Options, ""),
    edit(47, kFunctionKeyMemo, "Edit62", "ファンクションキー８").reset(FS::Options, ""),
    edit(48, kFunctionKeyMemo, "Edit65", "ファンクションキー１１").reset(FS::Options, ""),
    box(49, kFunctionKeyMemo, "CheckBox1", kOnOff, "ファンクションキー１チェックボクックス").resetOff(FS::Options),
    box(50, kFunctionKeyMemo, "CheckBox2", kOnOff, "ファンクションキー2チェックボクックス").resetOff(FS::Options),
    box(51, kFunctionKeyMemo, "CheckBox3", kOnOff, "ファンクションキー3チェックボクックス").resetOff(FS::Options),
    box(52, kFunctionKeyMemo, "CheckBox4", kOnOff, "ファンクションキー4チェックボクックス").resetOff(FS::Options),
    box(53, kFunctionKeyMemo, "CheckBox5", kOnOff, "ファンクションキー5チェックボクックス").resetOff(FS::Options),
    box(54, kFunctionKeyMemo, "CheckBox6", kOnOff, "ファンクションキー6チェックボクックス").resetOff(FS::Options),
    box(55, kFunctionKeyMemo, "CheckBox7", kOnOff, "ファンクションキー7チェックボクックス").resetOff(FS::Options),
    box(56, kFunctionKeyMemo, "CheckBox8", kOnOff, "ファンクションキー8チェックボクックス").resetOff(FS::Options),
    box(57, kFunctionKeyMemo, "CheckBox9", kOnOff, "ファンクションキー11チェックボクックス").resetOff(FS::Options),

    box(61, kMain, "CheckBox12", kOnOff, "8人モニター通信ｏｎ／ｏｆｆ").checked().resetOn(FS::Options),

    box(101, kMain, "CheckBox43", kOnOff, "Ｆ８キーで、入力文をくくる").resetOff(FS::Options),
    edit(102, kMain, "Edit78", "Ｆ８キーで、入力文をくくる時の文字列１").starts("「").reset(FS::Options, "「"),
    edit(103, kMain, "Edit79", "Ｆ８キーで、入力文をくくる時の文字列2").starts("」").reset(FS::Options, "」"),
    box(104, kMain, "CheckBox44", kOnOff, "リサイズ時の行数自動調整の有無").checked().resetOn(FS::Options),

    style(108, kMain, "RichEdit2", P::FontBold, kBold, "表示部のフォントスタイル：ｂｏｌｄ").resetOff(FS::Screen).reacts(R::DisplayFontFollowed),
    style(109, kMain, "RichEdit2", P::FontItalic, kItalic, "表示部のフォントスタイル：Ｉｔａｌｉｃ").resetOff(FS::Screen).reacts(R::DisplayFontFollowed),
    style(110, kMain, "RichEdit2", P::FontUnderline, kUnderline, "表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ").resetOff(FS::Screen).reacts(R::DisplayFontFollowed),

    // The first row's box; the monitor gives its font and colour to every
    // row.
    style(114, kEightMonitor, "Edit1", P::FontBold, kBold, "８人モニターのフォントスタイル：bold").resetOff(FS::Options).reacts(R::MonitorRowsRestyled),
    style(115, kEightMonitor, "Edit1", P::FontItalic, kItalic, "８人モニターのフォントスタイル：Italic").resetOff(FS::Options).reacts(R::MonitorRowsRestyled),
    style(116, kEightMonitor, "Edit1", P::FontUnderline, kUnderline, "８人モニターのフォントスタイル：UnderLine")
        .resetOff(FS::Options).reacts(R::MonitorRowsRestyled),
    fontName(117, kEightMonitor, "Edit1", "８人モニターのフォント名").reset(FS::Options, "ＭＳ Ｐゴシック").reacts(R::MonitorRowsRestyled),
    colour(118, kEightMonitor, "Edit1", P::FontColour, "８人モニターのフォント色").reset(FS::Options, "@clWindowText").reacts(R::MonitorRowsRecoloured),
    num(119, kEightMonitor, "Edit1", P::FontSize, "８人モニターのフォントサイズ").reset(FS::Options, "9").reacts(R::MonitorRowsRestyled),
    colour(120, kEightMonitor, "Edit1", P::Colour, "８人モニターの背景色").reset(FS::Options, "@clWindow").reacts(R::MonitorRowsRecoloured),
    num(122, kEightMonitor, kSelf, P::Height, "８人モニターの高さ").reset(FS::Options, "285"),
    num(123, kEightMonitor, kSelf, P::Width, "８人モニターの幅").reset(FS::Options, "361"),
    num(124, kEightMonitor, kSelf, P::Top, "８人モニターの縦位置").reset(FS::Options, "0"),
    num(125, kEightMonitor, kSelf, P::Left, "８人モニターの横位置").reset(FS::Options, "0"),

    style(129, kMain, "RichEdit1", P::FontBold, kBold, "入力部のフォントスタイル：ｂｏｌｄ").resetOff(FS::Parts),
    style(130, kMain, "RichEdit1", P::FontItalic, kItalic, "入力部のフォントスタイル：Ｉｔａｌｉｃ").resetOff(FS::Parts),
    style(131, kMain, "RichEdit1", P::FontUnderline, kUnderline, "入力部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ").resetOff(FS::Parts),
    style(132, kMain, "RichEdit27", P::FontBold, kBold, "モニター部のフォントスタイル：ｂｏｌｄ").resetOff(FS::Parts),
    style(133, kMain, "RichEdit27", P::FontItalic, kItalic, "モニター部のフォントスタイル：Ｉｔａｌｉｃ").resetOff(FS::Parts),
    style(134, kMain, "RichEdit27", P::FontUnderline, kUnderline, "モニター部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ").resetOff(FS::Parts),
    colour(135, kMain, kSelf, P::Colour, "ページの背景色").reset(FS::Options, "@clBtnFace").reacts(R::PagesRecoloured),
    colour(136, kMain, kSelf, P::FontColour, "項目文字色").reset(FS::Options, "@clWindowText").reacts(R::PageTextsRecoloured),
    colour(144, kMain, "Label34", P::FontColour, "説明文字色").reset(FS::Options, "32768").reacts(R::ExplanationsRecoloured),
    box(140, kMain, "CheckBox52", kOnOff, "Ｆ７キーを訂正キーにする。", "Ｆ７キーを訂正キーにしない。").resetOff(FS::Options),
    edit(141, kMain, "Edit94", "Ｆ７訂正キーの囲う文字列（前半）。").starts("訂正：↑の「").reset(FS::Options, "訂正：↑の「"),
    edit(142, kMain, "Edit95", "Ｆ７訂正キーの囲う文字列（後半）。").starts("」は「」です。").reset(FS::Options, "」は「」です。"),

    // The message box and the log share one font and background.
    style(147, kLiaison, "RichEdit1", P::FontBold, kBold, "連絡窓のフォントスタイル：ｂｏｌｄ",
          "連絡窓のフォントスタイル：！ｂｏｌｄ").resetOff(FS::Options),
    style(148, kLiaison, "RichEdit1", P::FontItalic, kItalic, "連絡窓のフォントスタイル：Ｉｔａｌｉｃ",
          "連絡窓のフォントスタイル：！Ｉｔａｌｉｃ").resetOff(FS::Options),
    style(149, kLiaison, "RichEdit1", P::FontUnderline, kUnderline, "連絡窓のフォントスタイル：ＵｎｄｅｒＬｉｎｅ",
          "連絡窓のフォントスタイル：！ＵｎｄｅｒＬｉｎｅ").resetOff(FS::Options),
    colour(150, kLiaison, "RichEdit1", P::Colour, "連絡窓の背景色").reset(FS::Options, "@clWindow"),
    member(151, kLiaison, "ColorDialog1", F::Colour, "連絡窓の連絡受信時の背景色").reset(FS::Options, "255"),
    shown(152, kLiaison, kOnOff, "連絡窓表示", "連絡窓非表示").resetOff(FS::Options),
    fontName(153, kLiaison, "RichEdit1", "連絡窓のフォント名").reset(FS::Options, "ＭＳ Ｐゴシック"),
    colour(154, kLiaison, "RichEdit1", P::FontColour, "連絡窓のフォント色").reset(FS::Options, "0"),
    num(155, kLiaison, "RichEdit1", P::FontSize, "連絡窓のフォントサイズ").reset(FS::Options, "12"),
    num(156, kLiaison, kSelf, P::Height, "連絡窓の高さ").reset(FS::Options, "150"),
    num(157, kLiaison, kSelf, P::Width, "連絡窓の幅").reset(FS::Options, "200"),
    num(158, kLiaison, kSelf, P::Top, "連絡窓の縦位置").reset(FS::Options, "0"),
    num(159, kLiaison, kSelf, P::Left, "連絡窓の横位置").reset(FS::Options, "0"),
    num(160, kLiaison, "Panel1", P::Height, "連絡窓の入力部の高さ").reset(FS::Options, "38"),

    shown(161, kFunctionKeyMemo, {"Ｆキーメモ表示", "Ｆキーメモ非表示"}, "表示有無").resetOff(FS::Options),
    // This window's place goes top, left, width, height.
    num(162, kFunctionKeyMemo, kSelf, P::Top, "Ｆキーメモの縦位置").resetByEdition(FS::Options),
    num(163, kFunctionKeyMemo, kSelf, P::Left, "Ｆキーメモの横位置").resetByEdition(FS::Options),
    num(164, kFunctionKeyMemo, kSelf, P::Width, "Ｆキーメモの横幅").reset(FS::Options, "205"),
    num(165, kFunctionKeyMemo, kSelf, P::Height, "Ｆキーメモの縦長さ").reset(FS::Options, "303"),

    num(167, kEightMonitor, "Panel1", P::Width, "８人モニターの名前枠の幅").reset(FS::Options, "65"),
    box(168, kMain, "CheckBox55", kOnOff, "行末表示モニター部", "行頭表示モニター部").resetOff(FS::Options),
    box(169, kMain, "CheckBox56", kOnOff, "行末表示８人モニター", "行頭表示８人モニター").resetOff(FS::Options),

    // The step box once more, after 005 and 006 have had their say.
    numberBox(171, kMain, "Edit9", "スクロール移動量（２度目、パグ対策）", "2").reset(FS::Screen, "2").counting(caption::kMaxLineSpacing).withSpinner("UpDown4").reacts(R::OneStepPerLine),
    numberBox(172, kMain, "Edit6", "モニター部の行数", "1").reset(FS::PartRows, "1").counting(caption::kMaxScreenRows).withSpinner("UpDown1"),
    numberBox(173, kMain, "Edit96", "入力部の行数", "1").reset(FS::PartRows, "1").counting(caption::kMaxScreenRows).withSpinner("UpDown2"),

    box(174, kKaraokeRemote, "CheckBox58", kOnOff, "「色変わり」表示する。", "「色変わり」表示しない").resetOff(FS::Options),
    box(175, kKaraokeRemote, "CheckBox59", kOnOff, "「色変わり」送信する。", "「色変わり」送信しない").resetOff(FS::Options),
    box(176, kKaraokeRemote, "CheckBox60", kOnOff, "「色変わり」受信する。", "「色変わり」受信しない").resetOff(FS::Options),
    shown(177, kKaraokeRemote, kOnOff, "「カラオケ・リモンコ」表示。", "「カラオケ・リモコン」非表示").resetOff(FS::Options),
    // This window's place goes top, left, height, width.
    num(178, kKaraokeRemote, kSelf, P::Top, "カラオケリモコン縦位置").resetByEdition(FS::Options),
    num(179, kKaraokeRemote, kSelf, P::Left, "カラオケリモコン横位置").resetByEdition(FS::Options),
    num(180, kKaraokeRemote, kSelf, P::Height, "カラオケリモコン高さ").reset(FS::Options, "217"),
    num(181, kKaraokeRemote, kSelf, P::Width, "カラオケリモコン幅").reset(FS::Options, "531"),
    num(182, kKaraokeRemote, "Panel2", P::Height, "カラオケリモコン仕切位置").reset(FS::Options, "89"),
    member(184, kKaraokeRemote, "ColorDialog1", F::Colour, "変化色").reset(FS::Options, "255"),

    edit(191, kMain, "Edit97", "連絡窓の送信者名").reset(FS::Options, ""),
    box(192, kMain, "CheckBox68", kOnOff, "マウスカーソル非表示", "マウスカーソル非表示なし").resetOff(FS::Options),
    box(194, kMain, "CheckBox72", kOnOff, "VPNルーター・ブロードキャストする", "VPNルーター・そのままのＩＰを流す").resetOff(FS::Options),
    edit(195, kMain, "Edit98", "VPNルーター・インターネットアドレス１").reset(FS::Options, ""),
    edit(196, kMain, "Edit99", "VPNルーター・インターネットアドレス２").reset(FS::Options, ""),
    edit(197, kMain, "Edit100", "VPNルーター・インターネットアドレス３").reset(FS::Options, ""),
    // Its reaction searches the addresses above, so they must be in place.
    box(193, kMain, "CheckBox71", kOnOff, "VPNルーター・インターネットで使う（アドレスの後に書く事）",
        "VPNルーター・インターネットで使わない").resetOff(FS::Options),

    edit(216, kMain, "Edit5", "SHIFT+Ｆ８キーで、入力文をくくる時の文字列１").starts("♪").reset(FS::Options, "♪"),
    edit(217, kMain, "Edit7", "SHIFT+Ｆ８キーで、入力文をくくる時の文字列2").starts("♪").reset(FS::Options, "♪"),
    numberBox(218, kKaraokeRemote, "Edit2", "カラオケリモコンの矢印キーの移動量", "4").reset(FS::Options, "4"),
    numberBox(219, kKaraokeRemote, "Edit3", "カラオケリモコンのShift+矢印キーの移動量", "10").reset(FS::Options, "10"),
    // The monitor's check box lives on the main window's page "補助Ｗ".
    box(238, kMain, "CheckBox14", kOnOff, "８人モニターを常に前面にする", "８人モニターを常に前面にしない").checked().resetOn(FS::Options),

    box(258, kTelop, "CheckBox7", kTrueFalse, "お知らせＷの設定も送信する", "お知らせＷの設定も送信しない").checked().resetOn(FS::Options),
    shown(260, kTelop, kTrueFalse, "お知らせＷの表示", "お知らせＷの非表示").resetOff(FS::Options),
    box(267, kTelop, "CheckBox12", kTrueFalse, "お知らせＷを受信しない", "お知らせＷを受信する").resetOff(FS::Options),
    box(268, kTelop, "CheckBox13", kTrueFalse, "お知らせＷを設定受信しない", "お知らせＷを設定受信する").resetOff(FS::Options),

    member(269, kMain, "ColorDialog6", F::Colour, "デスクトップを単一色でカバーする色").reset(FS::Options, "0"),
    box(270, kMain, "CheckBox30", kTrueFalse, "デスクトップを単一色でカバーする", "デスクトップを単一色でカバーしない").resetOff(FS::Covers),
    pictureName(271, "Label6", "デスクトップをカバーする画のファイル名", "読み込み無し").reset(FS::Options, "読み込み無し"),
    box(272, kMain, "CheckBox31", kTrueFalse, "デスクトップを画でカバーする", "デスクトップを画でカバーしない").resetOff(FS::Covers),
    box(273, kEightMonitor, "CheckBox1", kTrueFalse, "８人モニターで・消去・、$改行$を表示しない",
        "８人モニターで・消去・、$改行$を表示する").resetOff(FS::Options),
    box(274, kMain, "CheckBox9", kTrueFalse, "縁取り表示する", "縁取り表示しない").resetOff(FS::Options),
    numberBox(275, kMain, "Edit21", "縁取り表示の縁取りの厚さ", "2").reset(FS::Options, "2").withSpinner("UpDown3"),
    member(276, kMain, "ColorDialog8", F::Colour, "縁取りする色").reset(FS::Options, "16776960"),
    box(277, kMain, "CheckBox67", kTrueFalse, "「表示１」ページの行間を調整するのチェック").checked().resetOn(FS::Options),

    box(400, kMain, "CheckBox10", kTrueFalse, "「表示2」ページの表示部背景色でクロマキーする",
        "「表示2」ページの表示部背景色でクロマキーしない").resetOff(FS::Options),
    box(401, kMain, "CheckBox11", kTrueFalse, "「表示2」ページのフェードイン・アウトする",
        "「表示2」ページのフェードイン・アウトしない").resetOff(FS::Options),
    num(402, kMain, "TrackBar1", P::Position, "フェードイン・アウトの透明度（０～２５５）").starts("255").reset(FS::Options, "255"),
    box(403, kEightMonitor, "CheckBox3", kTrueFalse, "８人モニター」の「枠なし」のチェックあり",
        "８人モニター」の「枠なし」のチェックなし").resetOff(FS::Options),
    // The comment tells a reader whether the "*" stands for the scheme.
    Row{404, kMain, "Edit16", P::Text, F::WebAddress, "urlの背景画名、*はｈｔｔｐ：／／の代わり", "ｈｔｍｌの背景画名"}
        .starts("").resetByEdition(FS::Options),
    box(405, kMain, "CheckBox20", kTrueFalse, "ｈｔｍｌの背景画のチェックあり", "ｈｔｍｌの背景画のチェックなし").resetOff(FS::Covers),
    box(406, kMain, "CheckBox21", kTrueFalse, "「表示1」ページの「デスクトップをカバー」の「ｈｔｍｌの操作不可にする」").resetOff(FS::Options),
    box(407, kMain, "CheckBox19", kTrueFalse, "「表示2」ページの「ppより手前に表示」のチェック").resetOff(FS::Options),
    box(408, kMain, "CheckBox32", kTrueFalse, "「表示3」ページの「数字に文字色を割り当てる」のチェック").resetOff(FS::Options),
    colourLabel(409, "Label65", "文字色数字1").reset(FS::Options, "255"),
    colourLabel(410, "Label69", "文字色数字2").reset(FS::Options, "16711680"),
    colourLabel(411, "Label70", "文字色数字3").reset(FS::Options, "65535"),
    colourLabel(412, "Label71", "文字色数字4").reset(FS::Options, "16777215"),
    colourLabel(413, "Label72", "文字色数字5").reset(FS::Options, "32768"),
    colourLabel(414, "Label96", "文字色数字6").reset(FS::Options, "4227327"),
    colourLabel(415, "Label97", "文字色数字7").reset(FS::Options, "16776960"),
    colourLabel(416, "Label99", "文字色数字8").reset(FS::Options, "16711935"),
    pictureName(417, "Label80", "画a", "読込無し").resetByEdition(FS::Options),
    pictureName(418, "Label90", "画b", "読込無し").resetByEdition(FS::Options),
    pictureName(419, "Label91", "画c", "読込無し").resetByEdition(FS::Options),
    pictureName(420, "Label92", "画d", "読込無し").resetByEdition(FS::Options),
    numberBox(421, kMain, "Edit19", "画幅", "2").reset(FS::Options, "2").withSpinner("UpDown10"),
    pictureName(422, "Label103", "画e", "読込無し").resetByEdition(FS::Options),
    pictureName(423, "Label104", "画f", "読込無し").resetByEdition(FS::Options),
    pictureName(424, "Label105", "画g", "読込無し").resetByEdition(FS::Options),
    pictureName(425, "Label108", "画h", "読込無し").resetByEdition(FS::Options),
    box(426, kMain, "CheckBox33", kTrueFalse, "「補助ウインド」ページの「スライドを受信しない」のチェック").resetOff(FS::Options),

    box(427, kSlidePreRoll, "CheckBox11", kTrueFalse, "「スライド前ロール」ウインドの「自分に表示する」のチェック").checked().resetOn(FS::Options),
    shown(428, kSlidePreRoll, kTrueFalse, "「スライド前ロール」ウインドの表示有無").resetOff(FS::Options),
    // This window's place goes top, left, width, height.
    num(429, kSlidePreRoll, kSelf, P::Top, "「スライド前ロール」の縦位置").resetByEdition(FS::Options),
    num(430, kSlidePreRoll, kSelf, P::Left, "「スライド前ロール」の横位置").resetByEdition(FS::Options),
    num(431, kSlidePreRoll, kSelf, P::Width, "「スライド前ロール」の横幅").reset(FS::Options, "640"),
    num(432, kSlidePreRoll, kSelf, P::Height, "「スライド前ロール」の縦長さ").reset(FS::Options, "460"),
    box(433, kSlidePreRoll, "CheckBox1", kTrueFalse, "「スライド前ロール」ウインドの「送信する」のチェック").checked().resetOn(FS::Options),
    box(434, kSlidePreRoll, "CheckBox3", kTrueFalse, "「スライド前ロール」ウインドの「目次ページに表示」のチェック").resetOff(FS::Options),
    box(435, kSlidePreRoll, "CheckBox6", kTrueFalse, "「スライド前ロール」ウインドの「動画を枠で表示」のチェック").resetOff(FS::Options),
    box(436, kSlidePreRoll, "CheckBox5", kTrueFalse, "「スライド前ロール」ウインドの「連動スクロール」のチェック").checked().resetOn(FS::Options),

    box(441, kKaraokeRemote, "CheckBox2", kTrueFalse, "「文字カラオケ」ウインドの「自分の色を変える」のチェック").resetOff(FS::Options),
    box(442, kKaraokeRemote, "CheckBox3", kTrueFalse, "「文字カラオケ」ウインドの「パートナーに送信」のチェック").resetOff(FS::Options),
    box(443, kKaraokeRemote, "CheckBox4", kTrueFalse, "「文字カラオケ」ウインドの「受信する」のチェック").resetOff(FS::Options),
    numberBox(444, kKaraokeRemote, "Edit4", "キー移動量", "1").reset(FS::Options, "1").withSpinner("UpDown4"),
    numberBox(445, kKaraokeRemote, "Edit5", "シフト移動量", "2").reset(FS::Options, "2").withSpinner("UpDown5"),
    numberBox(446, kKaraokeRemote, "Edit7", "右端の桁", "20").reset(FS::Options, "20").counting(caption::kMaxScreenColumns).withSpinner("UpDown6"),
    num(448, kKaraokeRemote, "Panel4", P::Height, "「文字カラオケ」の上部パネル高さ").reset(FS::Options, "90"),
    member(450, kKaraokeRemote, "ColorDialog2", F::Colour, "「文字カラオケ」ウインドの変化色").reset(FS::Options, "255"),

    box(451, kMain, "CheckBox34", kTrueFalse, "「`r」でルビ開始の「ルビを使う」のチェック").resetOff(FS::Options),
    numberBox(452, kMain, "Edit18", "「`r」でルビ開始の「フォント大きさ」", "18").reset(FS::Options, "18").withSpinner("UpDown13"),
    numberBox(453, kMain, "Edit31", "「`r」でルビ開始の「ルビ横位置」", "5").reset(FS::Options, "5").withSpinner("UpDown11"),
    numberBox(454, kMain, "Edit22", "「`r」でルビ開始の「 ルビ縦位置」", "20").reset(FS::Options, "20").withSpinner("UpDown12"),
    box(455, kMain, "CheckBox37", kTrueFalse, "「`x」で右端で折り返ししないのチェック").resetOff(FS::Options),
    box(456, kMain, "CheckBox41", kTrueFalse, "「全員に送信｣時に自分に表示されない時」のチェック").resetOff(FS::Options),

    num(457, kSecondMonitor, kSelf, P::Height, "「2ndモニター用表示」ウィンドウの高さ").reset(FS::Options, "480"),
    num(458, kSecondMonitor, kSelf, P::Width, "「2ndモニター用表示」ウィンドの幅").reset(FS::Options, "640"),
    num(459, kSecondMonitor, kSelf, P::Top, "「2ndモニター用表示」ウィンドの縦位置").reset(FS::Options, "100"),
    num(460, kSecondMonitor, kSelf, P::Left, "「2ndモニター用表示」ウィンドの横位置").reset(FS::Options, "100"),
    shown(461, kSecondMonitor, kTrueFalse, "「2ndモニター用表示」ウィンドの表示有無").resetOff(FS::Options),

    num(462, kHandwritingPad, kSelf, P::Height, "「手書き」ウィンドウの高さ").reset(FS::Options, "260"),
    num(463, kHandwritingPad, kSelf, P::Width, "「手書き」ウィンドの幅").reset(FS::Options, "470"),
    num(464, kHandwritingPad, kSelf, P::Top, "「手書き」ウィンドの縦位置").reset(FS::Options, "0"),
    num(465, kHandwritingPad, kSelf, P::Left, "「手書き」ウィンドの横位置").reset(FS::Options, "0"),
    num(466, kHandwritingPad, "Panel1", P::Height, "「手書き」ウィンドの上部パレット高さ").reset(FS::Options, "100"),
    shown(467, kHandwritingPad, kTrueFalse, "「手書き」ウィンドの表示有無").resetOff(FS::Options),
    box(468, kHandwritingPad, "CheckBox1", kTrueFalse, "「手書き」ウィンドの「受信する」のチェック").resetOff(FS::Options),
    box(469, kHandwritingPad, "CheckBox4", kTrueFalse, "「手書き」ウィンドの「表示に合成する」のチェック").resetOff(FS::Options),
    box(470, kHandwritingPad, "CheckBox2", kTrueFalse, "「カットシートを固定の大きさ」のチェック").resetOff(FS::Options),

    box(471, kMain, "CheckBox15", kTrueFalse, "「表示２」ページの「背景表示」のチェック").resetOff(FS::Options),

    num(472, kRubySender, kSelf, P::Height, "ルビ送信Ｗのウィンドウの高さ").as(Written::LaterBuild),
    num(473, kRubySender, kSelf, P::Width, "ルビ送信Ｗのウィンドの幅").as(Written::LaterBuild),
    num(474, kRubySender, kSelf, P::Top, "ルビ送信Ｗのウィンドの縦位置").as(Written::LaterBuild),
    num(475, kRubySender, kSelf, P::Left, "ルビ送信Ｗのウィンドの横位置").as(Written::LaterBuild),
    shown(476, kRubySender, kOnOff, "ルビ送信ウィンド表示", "ルビ送信ウィンド非表示").as(Written::LaterBuild),

    num(500, kTelop, kSelf, P::Height, "お知らせＷのウィンドウの高さ").reset(FS::Options, "330"),
    num(501, kTelop, kSelf, P::Width, "お知らせＷのウィンドの幅").reset(FS::Options, "640"),
    num(502, kTelop, kSelf, P::Top, "お知らせＷのウィンドの縦位置").reset(FS::Options, "0"),
    num(503, kTelop, kSelf, P::Left, "お知らせＷのウィンドの横位置").reset(FS::Options, "0"),
    edit(504, kTelop, "Edit1", "お知らせＷの表示文字列").reset(FS::Options, "ここにお知らせを入力します。（最大５００文字）"),
    box(505, kTelop, "CheckBox5", kTrueFalse, "お知らせＷの終了時消す", "お知らせＷの終了時消さない").checked().resetOn(FS::Options),
    box(506, kTelop, "CheckBox1", kTrueFalse, "お知らせＷのloopする", "お知らせＷのloopしない").resetOff(FS::Options),
    box(507, kTelop, "CheckBox2", kTrueFalse, "お知らせＷの前面表示する", "お知らせＷの前面表示しない").checked().resetOn(FS::Options),
    numberBox(508, kTelop, "Edit4", "お知らせＷのループ", "0").reset(FS::Options, "0").counting(kTelopMostCount),
    numberBox(509, kTelop, "Edit2", "お知らせＷのスクロール間隔", "50").reset(FS::Options, "50").counting(kTelopMostInterval),
    numberBox(510, kTelop, "Edit3", "お知らせＷのスクロール移動量", "3").reset(FS::Options, "3").counting(caption::kMaxLineSpacing),
    // The telop is drawn on the window's image.
    fontName(511, kTelop, "Image2", "お知らせＷの表示のフォントの種類").reset(FS::Options, "ＭＳ Ｐゴシック"),
    colour(512, kTelop, "Image2", P::FontColour, "お知らせＷの表示のフォントの色").reset(FS::Options, "@clWindowText"),
    num(513, kTelop, "Image2", P::FontSize, "お知らせＷの表示のフォントサイズ").reset(FS::Options, "36"),
    member(514, kTelop, "ColorDialog1", F::Colour, "お知らせＷの背景色").reset(FS::Options, "16777215"),
    style(515, kTelop, "Image2", P::FontBold, kBold, "お知らせＷの表示部のフォントスタイル：ｂｏｌｄ").resetOff(FS::Options),
    style(516, kTelop, "Image2", P::FontItalic, kItalic, "お知らせＷの表示部のフォントスタイル：Ｉｔａｌｉｃ").resetOff(FS::Options),
    style(517, kTelop, "Image2", P::FontUnderline, kUnderline, "お知らせＷの表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ").resetOff(FS::Options),
    box(518, kTelop, "CheckBox4", kTrueFalse, "お知らせＷのメインウィンドの上に表示", "お知らせＷのメインウィンドの上ではない")
        .checked().resetOn(FS::Options),
    box(519, kTelop, "CheckBox9", kTrueFalse, "お知らせＷの表示後元位置に戻る", "お知らせＷの表示後そ元位置に戻らない")
        .checked().resetOn(FS::Options),
    box(520, kTelop, "CheckBox8", kTrueFalse, "お知らせＷの表示後設定画面に戻る", "お知らせＷの表示後設定画面に戻らない")
        .checked().resetOn(FS::Options),
    box(521, kTelop, "CheckBox11", kTrueFalse, "お知らせＷの左端で止める", "お知らせＷの左端で止めない").resetOff(FS::Options),
    box(522, kTelop, "CheckBox3", kTrueFalse, "お知らせＷの表示高さの自動設定する", "お知らせＷの表示高さの自動設定しない")
        .checked().resetOn(FS::Options),
    box(523, kTelop, "CheckBox10", kTrueFalse, "お知らせＷの戻った時に高さを初期値にする",
        "お知らせＷの戻った時に高さを初期値にしない")
        .checked().resetOn(FS::Options),
    box(524, kTelop, "CheckBox14", kTrueFalse, "お知らせＷのメインウィンドの下に表示", "お知らせＷのメインウィンドの下ではない"),

    box(800, kEightMonitor, "CheckBox2", kTrueFalse, "８人モニターの自動的に上から入力するのチェックあり",
        "８人モニターの自動的に上から入力するのチェックなし").resetOff(FS::Options),
    box(803, kMain, "CheckBox23", kTrueFalse, "メッセージを表示", "メッセージを抑制").checked().resetOn(FS::Options),
    box(804, kMain, "CheckBox35", kTrueFalse, "入力部内で改行する").resetOff(FS::Options),
    box(805, kMain, "CheckBox36", kTrueFalse, "「空行のみ改行」を指定").resetOff(FS::Options),
    box(806, kMain, "CheckBox42", kTrueFalse, "「暗号化通信」の指定").resetOff(FS::Cipher),
    edit(807, kMain, "Edit1", "「暗号化通信」のパスワード").resetByEdition(FS::Cipher),
    box(808, kMain, "CheckBox50", kTrueFalse, "Ｆ１１をＤｅｌ／Ｃｌｓにする").resetOff(FS::Options),
    box(809, kMain, "CheckBox46", kTrueFalse, "ルビ送信。").resetOff(FS::Options),

    box(810, kMain, "CheckBox51", kTrueFalse, "禁則処理").as(Written::LaterBuild),
    num(811, kCorrectionSender, kSelf, P::Height, "訂正送信Ｗのウィンドウの高さ").as(Written::LaterBuild),
    num(812, kCorrectionSender, kSelf, P::Width, "訂正送信Ｗのウィンドの幅").as(Written::LaterBuild),
    num(813, kCorrectionSender, kSelf, P::Top, "訂正送信Ｗのウィンドの縦位置").as(Written::LaterBuild),
    num(814, kCorrectionSender, kSelf, P::Left, "訂正送信Ｗのウィンドの横位置").as(Written::LaterBuild),
    box(815, kCorrectionSender, "CheckBox1", kTrueFalse, "訂正送信でテロップ").as(Written::LaterBuild),
    // The index of the checked one of a group of radio buttons; written
    // only while one of them is checked. Positions: "全部", "最後", then
    // the second to fifth; colours: the tag colours 1 to 8, then none.
    member(816, kCorrectionSender, "PositionChoice", F::Integer, "訂正送信の位置指定")
        .starts("1")
        .as(Written::LaterBuild),
    member(817, kCorrectionSender, "ColourChoice", F::Integer, "訂正送信の色の指定")
        .starts("0")
        .as(Written::LaterBuild),
    box(818, kMain, "CheckBox57", kTrueFalse, "訂正送信を送受信する").as(Written::LaterBuild),
    shown(819, kCorrectionSender, kOnOff, "訂正送信ウィンド表示", "訂正送信ウィンド非表示").as(Written::LaterBuild),
    box(820, kMain, "CheckBox45", kTrueFalse, "１行の桁数指定").as(Written::LaterBuild),
    // The same check box as 810.
    box(821, kMain, "CheckBox51", kTrueFalse, "禁則の指定").as(Written::LaterBuild),
    // Taken as it comes, a number or not: the fold reads the box at each
    // line and folds with the last good count while it holds no integer.
    Row{822, kMain, "Edit20", P::Text, F::Text, "１行の桁数"}
        .starts("20")
        .as(Written::LaterBuild)
        .counting(caption::kMaxScreenColumns),

    // Read but never written.
    Row{64, kMain, "CheckBox22", P::Checked, F::Switch, {}, {}, kOnOff}.checked().as(Written::Never),

    // Put down by the saving operations after the memo; the own name is
    // last so that a reader scanning from the end finds it first.
    // ChannelIndex is the item index of the channel box ComboBox2.
    member(801, kMain, "ChannelIndex", F::Integer, "チャンネル").as(Written::Appended).reset(FS::Channel, "0").reacts(R::ChannelChosen),
    member(802, kMain, "InputGroup", F::Integer, "班").as(Written::Appended).reset(FS::Channel, "1").reacts(R::GroupChosen),
    Row{166, kMain, "Edit30", P::Text, F::Text, "自分のパソコンのホスト名（最後に書く）"}.as(Written::Appended).reacts(R::OwnNameWarning),
};

} // namespace

// Returns a reference to a table that lives until the program ends, so callers may keep it, and
// calls with the same variant give the same object. Both tables come from the one row list, so a
// row is added once and a key cannot drift apart between the variants. Nothing is filtered here: a
// row's Written mark is the only thing that sets it apart.
const KeyTable& displayKeys(settings::KeyVariant variant)
{
    // Built on the first call and never again; the language guarantees this even when two threads
    // arrive together. The call leaves the variant to keyTableOf's default.
    static const KeyTable keys = keyTableOf(kRows);
    // Also built on the first call, whichever variant was asked for, so the cost of both
    // conversions falls there and later calls only choose.
    static const KeyTable later = keyTableOf(kRows, settings::KeyVariant::LaterBuild);
    // Only LaterBuild is tested. Every other value gets the first table, so a variant added to the
    // enumeration would quietly be served the standard keys until it is handled here.
    return variant == settings::KeyVariant::LaterBuild ? later : keys;
}

} // namespace mirelo::display
