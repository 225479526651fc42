// The older generation's settings keys, in the order the writer puts them
// down. The order is part of the format: the applier sets controls line by
// line and each control's own reaction runs, so a key that another key's
// reaction depends on must come first (121 directly after the header, 006
// before 005, 012 before 011, the remote addresses before 193).
//
// The rows are typed in UTF-8 as the texts read; they become CP932 KeySpecs
// once, on first use. Both builds (mirelo-corin, mirelo-dessa) write the
// same lines.
#include "older-generation/settings/older_keys.h"

#include "suite/caption/scroll_state.h"
#include "suite/settings/key_rows.h"

#include <string_view>

namespace mirelo::older {

using namespace settings;

namespace {

using P = Property;
using F = ValueForm;
using FS = FactoryStep;
using R = Reaction;

// Form class names, as this program binds them.
constexpr std::string_view kMain = "Tvesk2e";
// Key 121 at the head of the table shows this window; the rest are 114 to 120, 122 to 125, 167 and
// 273. Font and colour are set on Edit1, and each of those rows chains a reaction:
// MonitorRowsRestyled for style, name and size, MonitorRowsRecoloured for the two colours. A row
// added for Edit1 has to pick between them in the same way.
constexpr std::string_view kEightMonitor = "TForm2";
// Keys 62, 63, 80 to 83, 85 to 100, 111 to 113 and 239 belong to this window. Its size and place
// (80 to 83) and the width of RichEdit2 (94) use resetByEdition(), so no factory number stands in
// those rows. Control names repeat between windows: Edit78 is a speed here at key 62, but a
// bracketing text of the main window at key 102, so a row with the wrong window constant still
// compiles and names another box.
constexpr std::string_view kPracticeRemote = "TForm4";
// Keys 40 to 57 and 161 to 165. The control numbers follow the function keys just part of the way:
// F1 is Edit45, F2 to F8 are Edit56 to Edit62, and F11 is Edit65. CheckBox1 to CheckBox8 match F1
// to F8, but CheckBox9 belongs to F11. The place (162, 163) is reset by edition, while width and
// height have fixed factory values, 205 and 303.
constexpr std::string_view kFunctionKeyMemo = "TForm5";
// Keys 147 to 160, without a gap. Key 152 shows the window before 156 to 159 size and place it, so
// lines read in this order can move a window that is already visible. The sender's name used with
// this window is not among them: key 191 keeps it in Edit97 of the main window.
constexpr std::string_view kLiaison = "TForm6";
// Keys 177 to 184, then 218 and 219 for the distances of the arrow keys, plain and with Shift. Key
// 177 shows or hides the window ahead of its place and size. The place (178, 179) is reset by
// edition, the size to 425 by 176.
constexpr std::string_view kKaraokeRemote = "TForm7";
// Four rows, keys 263 to 266, keep height, width, top and left. There is no row for visibility, so
// a settings file written from this table does not say whether the window was open.
constexpr std::string_view kCheckPalette = "TForm8";
// Keys 199 to 215, 261 and 262. Place, size and panel sizes (199 to 207) stand before key 208,
// which shows the window, so a file read in this order has laid it out by the time it appears. The
// box that keeps it in front sits on the main window, as CheckBox9 at key 198.
constexpr std::string_view kManuscriptPreRoll = "TForm10";
// Keys 221 to 237. As with the manuscript window, the layout (221 to 225) comes before the row
// that shows the window (226), and the box that keeps it in front is on the main window,
// CheckBox10 at key 220. Font, style and background all go to RichEdit1.
constexpr std::string_view kTemplatePreRoll = "TForm11";
// Keys 240 to 248. Unlike the two pre-roll windows, this one holds its own box for staying in
// front, so key 240 names CheckBox9 of this window and not the CheckBox9 of the main window that
// key 198 sets. Place, size and panels (241 to 247) come before it is shown at 248.
constexpr std::string_view kInputStatus = "TForm13";
// Keys 249 to 257 and 274 to 276. The heights of both input boxes (253, 254) are set before key
// 255 shows the window; the two marker positions (256, 257) follow it. The last three rows are
// about the outline: whether it is drawn, its thickness and its colour.
constexpr std::string_view kSubInput = "TForm14";
// Keys 258 to 260, 267, 268 and 500 to 523. Every switch of this window is written with
// kTrueFalse, whereas the older rows of other windows use kOnOff; a new row here should follow its
// neighbours so that the file's words stay uniform. The display's font and background are set on
// Image2, which the rows treat like any control with a font.
constexpr std::string_view kTelop = "TForm15";

// The window's own size, place or visibility.
constexpr std::string_view kSelf = "";

// The words a bold row writes for on and off. The style rows come in threes, bold, italic and
// underline, with consecutive keys, such as 108, 109 and 110 for the display. Each word pair has
// to go with its own property: style() takes both separately, so a mismatch compiles and puts the
// wrong word in the file.
constexpr SwitchWords kBold = kBoldStyle;
// Goes with P::FontItalic, the middle row of each group of three, for example key 109 for the
// display or 516 for the notice window.
constexpr SwitchWords kItalic = kItalicStyle;
// Goes with P::FontUnderline, the last row of each group of three. Like the bold and italic rows,
// each underline row is chained with resetOff(), so a factory reset leaves plain text.
constexpr SwitchWords kUnderline = kUnderlineStyle;

using Row = KeyRow;

// An integer of a control or window (size, place, font size).
constexpr Row num(int key, std::string_view window, std::string_view control, Property property,
                  std::string_view comment)
{
    // The values go into KeyRow by position: key, window, control, property, form, comment. The
    // off comment and the switch words that follow keep their defaults, as an integer has no
    // second state. Numbers held in a text box use numberBox() instead, since there the property
    // is the text and not a measure.
    return {key, window, control, property, F::Integer, comment};
}

// A colour of a control, either its font's (P::FontColour) or its background (P::Colour). Factory
// values may be negative, for example -2147483640 at key 8, so the text has to be taken as a
// signed number. The composition colours at keys 36 and 37 have the separate form UnsignedColour
// and therefore go through member().
constexpr Row colour(int key, std::string_view window, std::string_view control, Property property,
                     std::string_view comment)
{
    // The form is fixed to Colour while the property stays the caller's choice. Colours held in a
    // colour dialog (keys 151, 184, 269 and 276) have the same form but are bound as P::Member, so
    // they cannot be made here.
    return {key, window, control, property, F::Colour, comment};
}

// The name of a control's font. All the rows made here reset to the same font, spelled with
// full-width letters and a full-width space between the words. It has to stay in exactly that
// spelling, because a half-width variant is a different name to Windows.
constexpr Row fontName(int key, std::string_view window, std::string_view control, std::string_view comment)
{
    // The name is plain text, without a list to check it against. Where other controls must follow
    // the font, the row itself chains a reaction, as key 7 does for the display and key 117 for
    // the eight-person monitor; the remaining font rows have none.
    return {key, window, control, P::FontName, F::Text, comment};
}

// A text box written as it stands.
constexpr Row edit(int key, std::string_view window, std::string_view control, std::string_view comment)
{
    // The form is Text even where the box holds a figure. Keys 31 to 34, the scroll settings,
    // carry "15", "30", "5" and "2" this way, so these rows set no upper bound and no number form.
    // A box whose value must be bounded belongs in numberBox() with counting().
    return {key, window, control, P::Text, F::Text, comment};
}

// A text box whose text is a number.
constexpr Row numberBox(int key, std::string_view window, std::string_view control, std::string_view comment,
                        std::string_view start)
{
    // starts() gives the row its start text, and the table then chains further settings onto the
    // result. The start and the reset value are two separate strings: key 5 has "70" in both, and
    // whoever changes one has to change the other. Each row made here also chains counting() with
    // a limit, kMaxScreenRows for numbers of lines on a screen (4, 172, 173) and kMaxLineSpacing
    // for spacing and scroll amounts (5, 171, 137).
    return Row{key, window, control, P::Text, F::Integer, comment}.starts(start);
}

// A check box.
constexpr Row box(int key, std::string_view window, std::string_view control, SwitchWords words,
                  std::string_view comment, std::string_view offComment = {})
{
    // The argument order differs from the row's: callers give the words before the comments, while
    // KeyRow takes them last, after both comments. The first comment describes the ticked state,
    // which can itself be a negative. At key 267 ticked means that notices are not received, so
    // its resetOff() leaves receiving on. The second comment may be left out, as at key 35; key
    // 126 gives both.
    return {key, window, control, P::Checked, F::Switch, comment, offComment, words};
}

// A font style word of a control.
constexpr Row style(int key, std::string_view window, std::string_view control, Property property,
                    SwitchWords words, std::string_view comment, std::string_view offComment = {})
{
    // Same layout as box(), but with the property passed in, since one control has three style
    // rows. The control is the one whose font changes, so keys 108 to 110 all name RichEdit2 and
    // differ in property and words. Those three also chain DisplayFontFollowed, like the display's
    // font name, colour and size at keys 7 to 9.
    return {key, window, control, property, F::Switch, comment, offComment, words};
}

// A window shown or hidden.
constexpr Row shown(int key, std::string_view window, SwitchWords words, std::string_view comment,
                    std::string_view offComment = {})
{
    // The control is fixed to kSelf, so the row acts on the window itself. The word pair differs
    // by window: keys 121 and 161 have words of their own, 260 uses kTrueFalse and the others
    // kOnOff. All of these rows chain resetOff(), so a factory reset hides the windows. Key 100
    // also uses P::Visible, but for a button, and is therefore spelled out as a plain Row in the
    // table.
    return {key, window, kSelf, P::Visible, F::Switch, comment, offComment, words};
}

// The name of a loaded picture, held in a label's caption.
constexpr Row pictureName(int key, std::string_view control, std::string_view comment, std::string_view start)
{
    // The window is fixed to the main window. Its one use is key 271, the picture that covers the
    // desktop. Having no picture is not an empty caption there but a phrase saying that nothing is
    // loaded, given both as the start text and as the reset value; the two have to stay the same.
    // Whether the picture is used at all is a separate switch, key 272.
    return Row{key, kMain, control, P::Caption, F::FileName, comment}.starts(start);
}

// A member of the window that is no control (a mode number, a dialog's
// colour, the input box's composition colours).
constexpr Row member(int key, std::string_view window, std::string_view name, ValueForm form,
                     std::string_view comment)
{
    // The name is a string, so a misspelled one still compiles. The caller also chooses the form,
    // because members differ: InputterMode is an Integer, CompositionText an UnsignedColour and
    // ColorDialog1 a Colour. ColorDialog1 exists in three windows (keys 151, 184 and 276), so the
    // window decides which colour is meant. Key 6 shows that a member can be bounded and chained
    // with a reaction just like a number box.
    return {key, window, name, P::Member, form, comment};
}

// Keys 0 to 277 and 500 to 523 appear once each, but not in numerical order, so do not sort them.
// Key 30 keeps its number with the form Unused and no control. Keys 139 and 137 both set Edit93:
// the first is written as text, the second is read as a bounded number. A new row needs an unused
// number and a place after everything its reaction relies on. The chained calls add factory value,
// limit, reaction and spinner to the row.
constexpr Row kRows[] = {
    shown(121, kEightMonitor, {"８人モニター表示", "８人モニター非表示"}, "初期化時間のため先頭に書く（バグ対策）").resetOff(FS::None),
    num(0, kMain, kSelf, P::Height, "ウィンドウの高さ").reset(FS::None, "480"),
    num(1, kMain, kSelf, P::Width, "メインウィンドの幅").reset(FS::None, "640"),
    num(2, kMain, kSelf, P::Top, "メインウィンドの縦位置").reset(FS::None, "0"),
    num(3, kMain, kSelf, P::Left, "メインウィンドの横位置").reset(FS::None, "0"),
    numberBox(4, kMain, "Edit8", "マニュアル調整の表示桁数", "5").reset(FS::None, "5").counting(caption::kMaxScreenRows).reacts(R::NumberAsWritten),
    member(6, kMain, "BaseScrollStep", F::Integer, "マニュアル設定のスクロール速度 ＜注意＞００５の前に００６を書く事！").counting(caption::kMaxLineSpacing).reacts(R::NumberAsWritten),
    numberBox(5, kMain, "Edit12", "マニュアル調整の行間", "70").reset(FS::None, "70").counting(caption::kMaxLineSpacing).reacts(R::NumberAsWritten),
    fontName(7, kMain, "RichEdit2", "表示部のフォントの種類").reset(FS::None, "ＭＳ Ｐゴシック").reacts(R::DisplayFontFollowed),
    colour(8, kMain, "RichEdit2", P::FontColour, "表示部のフォントの色").reset(FS::None, "-2147483640").reacts(R::DisplayFontFollowed),
    num(9, kMain, "RichEdit2", P::FontSize, "表示部のフォントサイズ").reset(FS::None, "36").reacts(R::DisplayFontFollowed),
    colour(10, kMain, "RichEdit2", P::Colour, "表示部の背景色").reset(FS::None, "16777215").reacts(R::ScreensRecoloured),
    num(12, kMain, "Panel1", P::Height, "パネルの大きさ＜注意＞０１１の前に０１２を書く事！").reset(FS::None, "49").reacts(R::BareScreenOwns),
    member(11, kMain, "InputterMode", F::Integer, "入力・モニター部のせっと・何人入力？").reset(FS::None, "2").reacts(R::BareScreenOwns),
    num(13, kMain, "RichEdit27", P::FontSize, "モニター部のフォントサイズ").reset(FS::None, "11"),
    num(14, kMain, "RichEdit27", P::Height, "モニター部の高さ").reset(FS::None, "23"),
    num(15, kMain, "RichEdit27", P::Left, "モニター部の左位置").reset(FS::None, "50").reacts(R::BareScreenOwns),
    num(16, kMain, "RichEdit1", P::FontSize, "入力部のフォントサイズ").reset(FS::None, "11"),
    num(17, kMain, "RichEdit1", P::Height, "入力部の高さ").reset(FS::None, "23"),
    num(18, kMain, "RichEdit1", P::Top, "入力部の上下位置").reset(FS::None, "26"),
    num(19, kMain, "RichEdit1", P::Left, "入力部の左右位置").reset(FS::None, "0"),
    num(20, kMain, "Button12", P::Height, "「ワ」ボタンの高さ").reset(FS::None, "26"),
    num(21, kMain, "Button13", P::Height, "「再」ボタンの高さ").reset(FS::None, "26"),
    num(22, kMain, "Button14", P::Height, "「送」ボタンの高さ").reset(FS::None, "26"),
    colour(23, kMain, "RichEdit1", P::Colour, "入力部の背景色").reset(FS::None, "-2147483643"),
    colour(24, kMain, "RichEdit27", P::Colour, "モニター部の背景色").reset(FS::None, "-2147483643"),
    member(25, kMain, "ScreenMode", F::Integer, "ワープロ画面かスムーズ画面かのフラッグ").reset(FS::None, "0").reacts(R::BareScreenOwns),
    fontName(26, kMain, "RichEdit1", "入力部のフォント").reset(FS::None, "ＭＳ Ｐゴシック"),
    colour(27, kMain, "RichEdit1", P::FontColour, "入力部のフォント色").reset(FS::None, "-2147483640"),
    fontName(28, kMain, "RichEdit27", "モニター部のフォント").reset(FS::None, "ＭＳ Ｐゴシック"),
    colour(29, kMain, "RichEdit27", P::FontColour, "モニター部のフォント色").reset(FS::None, "-2147483640"),
    Row{30, {}, {}, P::Text, F::Unused, {}},
    edit(31, kMain, "Edit10", "スクロール：loop停止までの回数").reset(FS::None, "15"),
    edit(32, kMain, "Edit11", "スクロール：スクロールインターバル").reset(FS::None, "30"),
    edit(33, kMain, "Edit43", "スクロール：加速する未表示行数").reset(FS::None, "5"),
    edit(34, kMain, "Edit44", "スクロール：加速の倍率").reset(FS::None, "2"),
    box(35, kMain, "CheckBox5", kOnOff, "スクロール：加速の有無").resetOn(FS::None),
    member(36, kMain, "CompositionText", F::UnsignedColour, "変換中文字色").reset(FS::None, "16711680"),
    member(37, kMain, "CompositionBack", F::UnsignedColour, "変換中文字色（背景色）").reset(FS::None, "16777215"),
    box(38, kMain, "CheckBox8", kOnOff, "改行の連結の有無").resetOff(FS::None),
    edit(39, kMain, "Edit31", "発言者名").reset(FS::None, ""),
    edit(40, kFunctionKeyMemo, "Edit45", "ファンクションキー１").reset(FS::None, ""),
    edit(41, kFunctionKeyMemo, "Edit56", "ファンクションキー２").reset(FS::None, ""),
    edit(42, kFunctionKeyMemo, "Edit57", "ファンクションキー３").reset(FS::None, ""),
    edit(43, kFunctionKeyMemo, "Edit58", "ファンクションキー４").reset(FS::None, ""),
    edit(44, kFunctionKeyMemo, "Edit59", "ファンクションキー５").reset(FS::None, ""),
    edit(45, kFunctionKeyMemo, "Edit60", "ファンクションキー６").reset(FS::None, ""),
    edit(46, kFunctionKeyMemo, "Edit61", "ファンクションキー７").reset(FS::None, ""),
    edit(47, kFunctionKeyMemo, "Edit62", "ファンクションキー８").reset(FS::None, ""),
    edit(48, kFunctionKeyMemo, "Edit65", "ファンクションキー１１").reset(FS::None, ""),
    box(49, kFunctionKeyMemo, "CheckBox1", kOnOff, "ファンクションキー１チェックボクックス").resetOff(FS::None),
    box(50, kFunctionKeyMemo, "CheckBox2", kOnOff, "ファンクションキー2チェックボクックス").resetOff(FS::None),
    box(51, kFunctionKeyMemo, "CheckBox3", kOnOff, "ファンクションキー3チェックボクックス").resetOff(FS::None),
    box(52, kFunctionKeyMemo, "CheckBox4", kOnOff, "ファンクションキー4チェックボクックス").resetOff(FS::None),
    box(53, kFunctionKeyMemo, "CheckBox5", kOnOff, "ファンクションキー5チェックボクックス").resetOff(FS::None),
    box(54, kFunctionKeyMemo, "CheckBox6", kOnOff, "ファンクションキー6チェックボクックス").resetOff(FS::None),
    box(55, kFunctionKeyMemo, "CheckBox7", kOnOff, "ファンクションキー7チェックボクックス").resetOff(FS::None),
    box(56, kFunctionKeyMemo, "CheckBox8", kOnOff, "ファンクションキー8チェックボクックス").resetOff(FS::None),
    box(57, kFunctionKeyMemo, "CheckBox9", kOnOff, "ファンクションキー11チェックボクックス").resetOff(FS::None),
    box(58, kMain, "CheckBox13", kOnOff, "Ｆ１２後ろにも空行を入れるチェックボックス").resetOff(FS::None),
    edit(59, kMain, "Edit66", "入力途中クリアメッセージ").reset(FS::None, "・"),
    edit(60, kMain, "Edit68", "入力途中クリアメッセージ表示時間").reset(FS::None, "500"),
    box(61, kMain, "CheckBox12", kOnOff, "8人モニター通信ｏｎ／ｏｆｆ").resetOn(FS::None),
    edit(62, kPracticeRemote, "Edit78", "練習リモコンのお手本流し速度").reset(FS::None, "100"),
    edit(63, kPracticeRemote, "Edit79", "練習リモコンの空行流し時間").reset(FS::None, "2"),
    box(64, kMain, "CheckBox22", kOnOff, "入力をＬＡＮに流すか？のチェック").resetOn(FS::None),
    box(65, kMain, "CheckBox23", kOnOff, "ワープロ画面にスクロールバー表示").resetOn(FS::None),
    box(66, kMain, "CheckBox24", kOnOff, "ワープロ画面で入力があったら最新行に移動").resetOn(FS::None),
    member(67, kMain, "MarkerHeight", F::Integer, "スライドマーカーの高さ").reset(FS::None, "3"),
    member(68, kMain, "MarkerButtonHeight", F::Integer, "ボタンの元の高さ（スライドマーカーの高さを変える時に使用）").reset(FS::None, "26"),
    edit(69, kMain, "Edit89", "スライドマーカー高さ").reset(FS::None, "3"),
    edit(70, kMain, "Edit90", "スライドマーカー幅").reset(FS::None, "15"),
    colour(71, kMain, "Splitter1", P::Colour, "マーカー１の色").reset(FS::None, "32768"),
    colour(72, kMain, "Splitter2", P::Colour, "マーカー２の色").reset(FS::None, "32896"),
    edit(73, kMain, "Edit91", "表示文の自動保存の行数").reset(FS::None, "1000"),
    edit(74, kMain, "Edit92", "表示文の自動保存の時間間隔").reset(FS::None, "10"),
    box(75, kMain, "CheckBox39", kOnOff, "表示文の自動保存をするか？").resetOn(FS::None),
    box(76, kMain, "CheckBox40", kOnOff, "ＣＰＵの負担を軽くする：Ｕｎｄｏを使う").resetOn(FS::None),
    box(77, kMain, "CheckBox41", kOnOff, "ＣＰＵの負担を軽くする：「送」修正をする。").resetOn(FS::None),
    num(78, kMain, "Panel22", P::Width, "スライドマーカー1位置").reset(FS::None, "200"),
    num(79, kMain, "Panel23", P::Width, "スライドマーカー2位置").reset(FS::None, "200"),
    num(80, kPracticeRemote, kSelf, P::Height, "練習リモコンの高さ").resetByEdition(FS::None),
    num(81, kPracticeRemote, kSelf, P::Width, "練習リモコンの幅").resetByEdition(FS::None),
    num(82, kPracticeRemote, kSelf, P::Top, "練習リモコンの上下位置").resetByEdition(FS::None),
    num(83, kPracticeRemote, kSelf, P::Left, "練習リモコンの左右位置").resetByEdition(FS::None),
    box(84, kMain, "CheckBox42", kOnOff, "リモコン表示時の自動保存").resetOff(FS::None),
    edit(85, kPracticeRemote, "Edit1", "練習リモコンの残り時間音開始秒数").reset(FS::None, "3"),
    box(86, kPracticeRemote, "CheckBox3", kOnOff, "練習リモコンのＬＡＮに流すかのチェック").resetOn(FS::None),
    box(87, kPracticeRemote, "CheckBox1", kOnOff, "入力練習リモコンのお手本表示先：表示部へ").resetOff(FS::None),
    box(88, kPracticeRemote, "CheckBox2", kOnOff, "入力練習リモコンのお手本表示先：リモコンへ").resetOn(FS::None),
    box(89, kPracticeRemote, "CheckBox4", kOnOff, "入力練習リモコンのお手本表を送信するかのチェック").resetOff(FS::None),
    fontName(90, kPracticeRemote, "RichEdit1", "お手本のフォント").reset(FS::None, "ＭＳ Ｐゴシック"),
    colour(91, kPracticeRemote, "RichEdit1", P::FontColour, "お手本のフォント色").reset(FS::None, "-2147483640"),
    fontName(92, kPracticeRemote, "RichEdit2", "チェック部のフォント").reset(FS::None, "ＭＳ Ｐゴシック"),
    colour(93, kPracticeRemote, "RichEdit2", P::FontColour, "チェック部のフォント色").reset(FS::None, "-2147483640"),
    num(94, kPracticeRemote, "RichEdit2", P::Width, "練習リモコンのチェック画面の仕切の位置").resetByEdition(FS::None),
    colour(95, kPracticeRemote, "RichEdit1", P::Colour, "お手本画面の背景色").reset(FS::None, "-2147483643"),
    colour(96, kPracticeRemote, "RichEdit2", P::Colour, "チェック画面の背景色").reset(FS::None, "-2147483643"),
    num(97, kPracticeRemote, "RichEdit1", P::FontSize, "お手本のフォントサイズ").reset(FS::None, "12"),
    num(98, kPracticeRemote, "RichEdit2", P::FontSize, "チェック画面のフォントサイズ").reset(FS::None, "16"),
    member(99, kPracticeRemote, "ExamplePageHeight", F::Integer, "練習ページのお手本ページの大きさを保存").reset(FS::None, "183"),
    Row{100, kPracticeRemote, "Button1", P::Visible, F::Switch, "練習ページのボタンの表示・非表示 と　お手本の受信", {}, kTrueFalse}.resetOn(FS::None),
    box(101, kMain, "CheckBox43", kOnOff, "Ｆ８キーで、入力文をくくる").resetOff(FS::None),
    edit(102, kMain, "Edit78", "Ｆ８キーで、入力文をくくる時の文字列１").reset(FS::None, "「"),
    edit(103, kMain, "Edit79", "Ｆ８キーで、入力文をくくる時の文字列2").reset(FS::None, "」"),
    box(104, kMain, "CheckBox44", kOnOff, "リサイズ時の行数自動調整の有無").resetOn(FS::None),
    box(105, kMain, "CheckBox45", kOnOff, "メインウィンドにスクロールバーを出す").resetOff(FS::None),
    box(106, kMain, "CheckBox46", kOnOff, "入力班を「再」ボタンに表示").resetOff(FS::None),
    box(107, kMain, "CheckBox47", kOnOff, "送信を「ワ」ボタンに表示").resetOff(FS::None),
    style(108, kMain, "RichEdit2", P::FontBold, kBold, "表示部のフォントスタイル：ｂｏｌｄ").resetOff(FS::None).reacts(R::DisplayFontFollowed),
    style(109, kMain, "RichEdit2", P::FontItalic, kItalic, "表示部のフォントスタイル：Ｉｔａｌｉｃ").resetOff(FS::None).reacts(R::DisplayFontFollowed),
    style(110, kMain, "RichEdit2", P::FontUnderline, kUnderline, "表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ").resetOff(FS::None).reacts(R::DisplayFontFollowed),
    style(111, kPracticeRemote, "RichEdit1", P::FontBold, kBold, "お手本ページのフォントスタイル：bold").resetOff(FS::None),
    style(112, kPracticeRemote, "RichEdit1", P::FontItalic, kItalic, "お手本ページのフォントスタイル：Italic").resetOff(FS::None),
    style(113, kPracticeRemote, "RichEdit1", P::FontUnderline, kUnderline, "お手本ページのフォントスタイル：UnderLine").resetOff(FS::None),
    style(114, kEightMonitor, "Edit1", P::FontBold, kBold, "８人モニターのフォントスタイル：bold").resetOff(FS::None).reacts(R::MonitorRowsRestyled),
    style(115, kEightMonitor, "Edit1", P::FontItalic, kItalic, "８人モニターのフォントスタイル：Italic").resetOff(FS::None).reacts(R::MonitorRowsRestyled),
    style(116, kEightMonitor, "Edit1", P::FontUnderline, kUnderline, "８人モニターのフォントスタイル：UnderLine").resetOff(FS::None).reacts(R::MonitorRowsRestyled),
    fontName(117, kEightMonitor, "Edit1", "８人モニターのフォント名").reset(FS::None, "ＭＳ Ｐゴシック").reacts(R::MonitorRowsRestyled),
    colour(118, kEightMonitor, "Edit1", P::FontColour, "８人モニターのフォント色").reset(FS::None, "-2147483640").reacts(R::MonitorRowsRecoloured),
    num(119, kEightMonitor, "Edit1", P::FontSize, "８人モニターのフォントサイズ").reset(FS::None, "9").reacts(R::MonitorRowsRestyled),
    colour(120, kEightMonitor, "Edit1", P::Colour, "８人モニターの背景色").reset(FS::None, "-2147483643").reacts(R::MonitorRowsRecoloured),
    num(122, kEightMonitor, kSelf, P::Height, "８人モニターの高さ").reset(FS::None, "268"),
    num(123, kEightMonitor, kSelf, P::Width, "８人モニターの幅").reset(FS::None, "361"),
    num(124, kEightMonitor, kSelf, P::Top, "８人モニターの縦位置").reset(FS::None, "0"),
    num(125, kEightMonitor, kSelf, P::Left, "８人モニターの横位置").reset(FS::None, "0"),
    box(126, kMain, "CheckBox48", kOnOff, "他の人の入力もＵｎｄｏの対象にする", "他の人の入力もＵｎｄｏの対象にしない").resetOff(FS::None),
    box(127, kMain, "CheckBox49", kOnOff, "転送文書を受信する", "転送文書を受信しない").resetOff(FS::None),
    box(128, kMain, "CheckBox50", kOnOff, "入力文の表示位置の表示する", "入力文の表示位置の表示しない").resetOff(FS::None).reacts(R::BareScreenOwns),
    style(129, kMain, "RichEdit1", P::FontBold, kBold, "入力部のフォントスタイル：ｂｏｌｄ").resetOff(FS::None),
    style(130, kMain, "RichEdit1", P::FontItalic, kItalic, "入力部のフォントスタイル：Ｉｔａｌｉｃ").resetOff(FS::None),
    style(131, kMain, "RichEdit1", P::FontUnderline, kUnderline, "入力部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ").resetOff(FS::None),
    style(132, kMain, "RichEdit27", P::FontBold, kBold, "モニター部のフォントスタイル：ｂｏｌｄ").resetOff(FS::None),
    style(133, kMain, "RichEdit27", P::FontItalic, kItalic, "モニター部のフォントスタイル：Ｉｔａｌｉｃ").resetOff(FS::None),
    style(134, kMain, "RichEdit27", P::FontUnderline, kUnderline, "モニター部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ").resetOff(FS::None),
    colour(135, kMain, kSelf, P::Colour, "ページの背景色").reset(FS::None, "-2147483633").reacts(R::PagesRecoloured),
    colour(136, kMain, kSelf, P::FontColour, "項目文字色").reset(FS::None, "-2147483640").reacts(R::PageTextsRecoloured),
    box(138, kMain, "CheckBox51", kOnOff, "スクロール速度加速のＦ１１増速有", "スクロール速度加速のＦ１１増速無し").resetOff(FS::None),
    edit(139, kMain, "Edit93", "スクロール速度加速のＦ１１増速の倍率").reset(FS::None, "4"),
    box(140, kMain, "CheckBox52", kOnOff, "Ｆ７キーを訂正キーにする。", "Ｆ７キーを訂正キーにしない。").resetOff(FS::None),
    edit(141, kMain, "Edit94", "Ｆ７訂正キーの囲う文字列（前半）。").reset(FS::None, "訂正：↑の「"),
    edit(142, kMain, "Edit95", "Ｆ７訂正キーの囲う文字列（後半）。").reset(FS::None, "」は「」です。"),
    box(143, kMain, "CheckBox53", kOnOff, "カーソルより前を送る。", "入力部の全部を送る").resetOff(FS::None),
    colour(144, kMain, "Label34", P::FontColour, "説明文字色").reset(FS::None, "32768").reacts(R::ExplanationsRecoloured),
    box(145, kMain, "CheckBox54", kOnOff, "ＩＭＥの制御する。", "ＩＭＥの制御しない").resetOn(FS::None),
    box(146, kMain, "CheckBox29", kOnOff, "「送」修正のコメントを入れる", "「送」修正のコメント無し").resetOn(FS::None),
    style(147, kLiaison, "RichEdit1", P::FontBold, kBold, "連絡窓のフォントスタイル：ｂｏｌｄ", "連絡窓のフォントスタイル：！ｂｏｌｄ").resetOff(FS::None),
    style(148, kLiaison, "RichEdit1", P::FontItalic, kItalic, "連絡窓のフォントスタイル：Ｉｔａｌｉｃ", "連絡窓のフォントスタイル：！Ｉｔａｌｉｃ").resetOff(FS::None),
    style(149, kLiaison, "RichEdit1", P::FontUnderline, kUnderline, "連絡窓のフォントスタイル：ＵｎｄｅｒＬｉｎｅ", "連絡窓のフォントスタイル：！ＵｎｄｅｒＬｉｎｅ").resetOff(FS::None),
    colour(150, kLiaison, "RichEdit1", P::Colour, "連絡窓の背景色").reset(FS::None, "-2147483643"),
    member(151, kLiaison, "ColorDialog1", F::Colour, "連絡窓の連絡受信時の背景色").reset(FS::None, "255"),
    shown(152, kLiaison, kOnOff, "連絡窓表示", "連絡窓非表示").resetOff(FS::None),
    fontName(153, kLiaison, "RichEdit1", "連絡窓のフォント名").reset(FS::None, "ＭＳ Ｐゴシック"),
    colour(154, kLiaison, "RichEdit1", P::FontColour, "連絡窓のフォント色").reset(FS::None, "0"),
    num(155, kLiaison, "RichEdit1", P::FontSize, "連絡窓のフォントサイズ").reset(FS::None, "12"),
    num(156, kLiaison, kSelf, P::Height, "連絡窓の高さ").reset(FS::None, "150"),
    num(157, kLiaison, kSelf, P::Width, "連絡窓の幅").reset(FS::None, "200"),
    num(158, kLiaison, kSelf, P::Top, "連絡窓の縦位置").reset(FS::None, "0"),
    num(159, kLiaison, kSelf, P::Left, "連絡窓の横位置").reset(FS::None, "0"),
    num(160, kLiaison, "Panel1", P::Height, "連絡窓の入力部の高さ").reset(FS::None, "38"),
    shown(161, kFunctionKeyMemo, {"Ｆキーメモ表示", "Ｆキーメモ非表示"}, "表示有無").resetOff(FS::None),
    num(162, kFunctionKeyMemo, kSelf, P::Top, "Ｆキーメモの縦位置").resetByEdition(FS::None),
    num(163, kFunctionKeyMemo, kSelf, P::Left, "Ｆキーメモの横位置").resetByEdition(FS::None),
    num(164, kFunctionKeyMemo, kSelf, P::Width, "Ｆキーメモの横幅").reset(FS::None, "205"),
    num(165, kFunctionKeyMemo, kSelf, P::Height, "Ｆキーメモの縦長さ").reset(FS::None, "303"),
    num(167, kEightMonitor, "Panel1", P::Width, "８人モニターの名前枠の幅").reset(FS::None, "65"),
    box(168, kMain, "CheckBox55", kOnOff, "行末表示モニター部", "行頭表示モニター部").resetOff(FS::None),
    box(169, kMain, "CheckBox56", kOnOff, "行末表示８人モニター", "行頭表示８人モニター").resetOff(FS::None),
    box(170, kMain, "CheckBox57", kOnOff, "「名前」を保存する。", "「名前」を保存しない").resetOn(FS::None),
    numberBox(171, kMain, "Edit9", "スクロール移動量（２度目、パグ対策）", "2").reset(FS::None, "2").counting(caption::kMaxLineSpacing),
    numberBox(172, kMain, "Edit6", "モニター部の行数", "1").reset(FS::None, "1").counting(caption::kMaxScreenRows).withSpinner("UpDown1"),
    numberBox(173, kMain, "Edit96", "入力部の行数", "1").reset(FS::None, "1").counting(caption::kMaxScreenRows).withSpinner("UpDown2"),
    box(174, kMain, "CheckBox58", kOnOff, "「色変わり」表示する。", "「色変わり」表示しない").resetOff(FS::None),
    box(175, kMain, "CheckBox59", kOnOff, "「色変わり」送信する。", "「色変わり」送信しない").resetOff(FS::None),
    box(176, kMain, "CheckBox60", kOnOff, "「色変わり」受信する。", "「色変わり」受信しない").resetOff(FS::None),
    shown(177, kKaraokeRemote, kOnOff, "「カラオケ・リモンコ」表示。", "「カラオケ・リモコン」非表示").resetOff(FS::None),
    num(178, kKaraokeRemote, kSelf, P::Top, "カラオケリモコン縦位置").resetByEdition(FS::None),
    num(179, kKaraokeRemote, kSelf, P::Left, "カラオケリモコン横位置").resetByEdition(FS::None),
    num(180, kKaraokeRemote, kSelf, P::Height, "カラオケリモコン高さ").reset(FS::None, "176"),
    num(181, kKaraokeRemote, kSelf, P::Width, "カラオケリモコン幅").reset(FS::None, "425"),
    num(182, kKaraokeRemote, "Panel2", P::Height, "カラオケリモコン仕切位置").reset(FS::None, "89"),
    edit(183, kKaraokeRemote, "Edit1", "カラオケリモコンつまみ大きさ").reset(FS::None, "40"),
    member(184, kKaraokeRemote, "ColorDialog1", F::Colour, "変化色").reset(FS::None, "255"),
    box(185, kMain, "CheckBox65", kOnOff, "「お節介連携」Ｕｎｄｏする", "「お節介連携」Ｕｎｄｏしない").resetOff(FS::None),
    box(186, kMain, "CheckBox64", kOnOff, "「お節介連携」割り込みする", "「お節介連携」割り込みしない").resetOff(FS::None),
    box(187, kMain, "CheckBox62", kOnOff, "「お節介連携」クリアする", "「お節介連携」クリアしない").resetOff(FS::None),
    box(188, kMain, "CheckBox61", kOnOff, "「お節介連携」流す", "「お節介連携」流さない").resetOff(FS::None),
    box(189, kMain, "CheckBox63", kOnOff, "「お節介連携」奪う", "「お節介連携」奪わない").resetOff(FS::None),
    box(190, kMain, "CheckBox66", kOnOff, "「聞き溜めリレー入力」に参加", "「聞き溜めリレー入力」に不参加").resetOff(FS::None),
    edit(191, kMain, "Edit97", "連絡窓の送信者名").reset(FS::None, ""),
    box(192, kMain, "CheckBox68", kOnOff, "マウスカーソル非表示", "マウスカーソル非表示なし").resetOff(FS::None),
    box(194, kMain, "CheckBox72", kOnOff, "ブロードキャストする", "そのままのＩＰを流す").resetOn(FS::None),
    edit(195, kMain, "Edit98", "インターネットアドレス１").reset(FS::None, ""),
    edit(196, kMain, "Edit99", "インターネットアドレス２").reset(FS::None, ""),
    edit(197, kMain, "Edit100", "インターネットアドレス３").reset(FS::None, ""),
    box(193, kMain, "CheckBox71", kOnOff, "インターネットで使う（アドレスの後に書く事）", "インターネットで使わない").resetOff(FS::None),
    box(198, kMain, "CheckBox9", kOnOff, "前ロールウィンド前面", "前ロールウィンド前面ではない").resetOn(FS::None),
    num(199, kManuscriptPreRoll, kSelf, P::Top, "前ロールウィンド縦位置").reset(FS::None, "40"),
    num(200, kManuscriptPreRoll, kSelf, P::Left, "前ロールウィンド横位置").reset(FS::None, "0"),
    num(201, kManuscriptPreRoll, kSelf, P::Width, "前ロールウィンド横幅").reset(FS::None, "640"),
    num(202, kManuscriptPreRoll, kSelf, P::Height, "前ロールウィンド高さ").reset(FS::None, "350"),
    num(203, kManuscriptPreRoll, "Panel7", P::Height, "前ロールウィンド上部操作部高さ").reset(FS::None, "41"),
    num(204, kManuscriptPreRoll, "Panel5", P::Width, "前ロールウィンド左操作部幅").reset(FS::None, "225"),
    num(205, kManuscriptPreRoll, "Panel8", P::Height, "前ロールA中央部高さ").reset(FS::None, "51"),
    num(206, kManuscriptPreRoll, "Panel15", P::Height, "前ロールB中央部高さ").reset(FS::None, "51"),
    num(207, kManuscriptPreRoll, "Panel19", P::Height, "前ロールC中央部高さ").reset(FS::None, "51"),
    shown(208, kManuscriptPreRoll, kOnOff, "前ロールウィンド表示", "前ロールウィンド表示ない").resetOff(FS::None),
    fontName(209, kManuscriptPreRoll, "Memo4", "前ロールのフォントの種類").reset(FS::None, "ＭＳ Ｐゴシック"),
    colour(210, kManuscriptPreRoll, "Memo4", P::FontColour, "前ロールのフォントの色").reset(FS::None, "-2147483640"),
    num(211, kManuscriptPreRoll, "Memo4", P::FontSize, "前ロールのフォントサイズ").reset(FS::None, "10"),
    style(212, kManuscriptPreRoll, "Memo4", P::FontBold, kBold, "前ロールのフォントスタイル：bold").resetOff(FS::None),
    style(213, kManuscriptPreRoll, "Memo4", P::FontItalic, kItalic, "前ロールのフォントスタイル：Italic").resetOff(FS::None),
    style(214, kManuscriptPreRoll, "Memo4", P::FontUnderline, kUnderline, "前ロールのフォントスタイル：UnderLine").resetOff(FS::None),
    colour(215, kManuscriptPreRoll, "Memo4", P::Colour, "前ロールの背景色").reset(FS::None, "-2147483643"),
    edit(216, kMain, "Edit5", "SHIFT+Ｆ８キーで、入力文をくくる時の文字列１").reset(FS::None, "♪"),
    edit(217, kMain, "Edit7", "SHIFT+Ｆ８キーで、入力文をくくる時の文字列2").reset(FS::None, "♪"),
    edit(218, kKaraokeRemote, "Edit2", "カラオケリモコンの矢印キーの移動量").reset(FS::None, "2"),
    edit(219, kKaraokeRemote, "Edit3", "カラオケリモコンのShift+矢印キーの移動量").reset(FS::None, "10"),
    box(220, kMain, "CheckBox10", kOnOff, "テンプレート前ロールウィンド前面", "テンプレート前ロールウィンド前面ではない").resetOn(FS::None),
    num(221, kTemplatePreRoll, kSelf, P::Top, "テンプレート前ロールウィンド縦位置").reset(FS::None, "40"),
    num(222, kTemplatePreRoll, kSelf, P::Left, "テンプレート前ロールウィンド横位置").reset(FS::None, "0"),
    num(223, kTemplatePreRoll, kSelf, P::Width, "テンプレート前ロールウィンド横幅").reset(FS::None, "640"),
    num(224, kTemplatePreRoll, kSelf, P::Height, "テンプレート前ロールウィンド高さ").reset(FS::None, "350"),
    num(225, kTemplatePreRoll, "Panel1", P::Height, "テンプレート前ロールウィンド上部操作部高さ").reset(FS::None, "121"),
    shown(226, kTemplatePreRoll, kOnOff, "テンプレート前ロールウィンド表示", "テンプレート前ロールウィンド表示ない").resetOff(FS::None),
    fontName(227, kTemplatePreRoll, "RichEdit1", "テンプレート前ロールのフォントの種類").reset(FS::None, "ＭＳ Ｐゴシック"),
    colour(228, kTemplatePreRoll, "RichEdit1", P::FontColour, "テンプレート前ロールのフォントの色").reset(FS::None, "-2147483640"),
    num(229, kTemplatePreRoll, "RichEdit1", P::FontSize, "テンプレート前ロールのフォントサイズ").reset(FS::None, "9"),
    style(230, kTemplatePreRoll, "RichEdit1", P::FontBold, kBold, "テンプレート前ロールのフォントスタイル：bold").resetOff(FS::None),
    style(231, kTemplatePreRoll, "RichEdit1", P::FontItalic, kItalic, "テンプレート前ロールのフォントスタイル：Italic").resetOff(FS::None),
    style(232, kTemplatePreRoll, "RichEdit1", P::FontUnderline, kUnderline, "テンプレート前ロールのフォントスタイル：UnderLine").resetOff(FS::None),
    colour(233, kTemplatePreRoll, "RichEdit1", P::Colour, "テンプレート前ロールの背景色").reset(FS::None, "-2147483643"),
    box(234, kTemplatePreRoll, "CheckBox1", kOnOff, "テンプレート前ロール読込追加", "テンプレート前ロール読込追加なし").resetOff(FS::None),
    box(235, kTemplatePreRoll, "CheckBox2", kOnOff, "テンプレート前ロール送った部分は消す", "テンプレート前ロール送った部分を消さない").resetOff(FS::None),
    box(236, kTemplatePreRoll, "CheckBox3", kOnOff, "テンプレート前ロールカーソルより前を送る", "テンプレート前ロールカーソル前を送るはなし").resetOff(FS::None),
    edit(237, kTemplatePreRoll, "Edit1", "テンプレート前ロール自動で進める量").reset(FS::None, "1"),
    box(238, kMain, "CheckBox14", kOnOff, "８人モニターを常に前面にする", "８人モニターを常に前面にしない").resetOn(FS::None),
    box(239, kPracticeRemote, "CheckBox5", kOnOff, "練習リモコン・クリップボードへ送る", "練習リモコン・クリップボードへ送らない").resetOff(FS::None),
    box(240, kInputStatus, "CheckBox9", kOnOff, "入力状況／スクロール調整ウィンド前面", "入力状況／スクロール調整ウィンド前面ではない").resetOff(FS::None),
    num(241, kInputStatus, kSelf, P::Top, "入力状況／スクロール調整ウィンド縦位置").reset(FS::None, "0"),
    num(242, kInputStatus, kSelf, P::Left, "入力状況／スクロール調整ウィンド横位置").reset(FS::None, "0"),
    num(243, kInputStatus, kSelf, P::Width, "入力状況／スクロール調整ウィンド横幅").reset(FS::None, "301"),
    num(244, kInputStatus, kSelf, P::Height, "入力状況／スクロール調整ウィンド高さ").reset(FS::None, "419"),
    num(245, kInputStatus, "Panel2", P::Height, "入力状況操作部パネル高さ").reset(FS::None, "105"),
    num(246, kInputStatus, "Panel5", P::Height, "履歴上部操作部パネル高さ").reset(FS::None, "49"),
    num(247, kInputStatus, "Panel1", P::Width, "履歴右操作部パネル幅").reset(FS::None, "49"),
    shown(248, kInputStatus, kOnOff, "入力状況／スクロール調整ウィンド表示", "入力状況／スクロール調整ウィンド非表示").resetOff(FS::None),
    num(249, kSubInput, kSelf, P::Top, "入力ウィンド縦位置").reset(FS::None, "372"),
    num(250, kSubInput, kSelf, P::Left, "入力ウィンド横位置").reset(FS::None, "238"),
    num(251, kSubInput, kSelf, P::Width, "入力ウィンド横幅").reset(FS::None, "544"),
    num(252, kSubInput, kSelf, P::Height, "入力ウィンド高さ").reset(FS::None, "153"),
    num(253, kSubInput, "RichEdit1", P::Height, "入力枠１高さ").reset(FS::None, "63"),
    num(254, kSubInput, "RichEdit2", P::Height, "入力枠2高さ").reset(FS::None, "63"),
    shown(255, kSubInput, kOnOff, "入力ウィンド表示", "入力ウィンド非表示").resetOff(FS::None),
    num(256, kSubInput, "Panel2", P::Width, "入力ウィンドスライドマーカー1位置").reset(FS::None, "200"),
    num(257, kSubInput, "Panel3", P::Width, "入力ウィンドスライドマーカー2位置").reset(FS::None, "200"),
    box(258, kTelop, "CheckBox7", kTrueFalse, "お知らせＷの設定も送信する", "お知らせＷの設定も送信しない").resetOn(FS::None),
    box(259, kTelop, "CheckBox6", kTrueFalse, "お知らせＷの位置も送信する", "お知らせＷの位置も送信しない").resetOff(FS::None),
    shown(260, kTelop, kTrueFalse, "お知らせＷの表示", "お知らせＷの非表示").resetOff(FS::None),
    num(261, kManuscriptPreRoll, "Panel1", P::Height, "原稿前ロール、設定部上パネル高さ").reset(FS::None, "256"),
    edit(262, kManuscriptPreRoll, "Edit3", "原稿前ロール時間流し、伸縮秒数262").reset(FS::None, "0"),
    num(263, kCheckPalette, kSelf, P::Height, "確認修正ウィンドウのウィンドウの高さ").reset(FS::None, "356"),
    num(264, kCheckPalette, kSelf, P::Width, "確認修正ウィンドウのウィンドの幅").reset(FS::None, "410"),
    num(265, kCheckPalette, kSelf, P::Top, "確認修正ウィンドウのウィンドの縦位置").reset(FS::None, "0"),
    num(266, kCheckPalette, kSelf, P::Left, "確認修正ウィンドウのウィンドの横位置").reset(FS::None, "0"),
    box(267, kTelop, "CheckBox12", kTrueFalse, "お知らせＷを受信しない", "お知らせＷを受信する").resetOff(FS::None),
    box(268, kTelop, "CheckBox13", kTrueFalse, "お知らせＷを設定受信しない", "お知らせＷを設定受信する").resetOff(FS::None),
    member(269, kMain, "ColorDialog6", F::Colour, "デスクトップを単一色でカバーする色").reset(FS::None, "0"),
    box(270, kMain, "CheckBox30", kTrueFalse, "デスクトップを単一色でカバーする", "デスクトップを単一色でカバーしない").resetOff(FS::None),
    pictureName(271, "Label6", "デスクトップをカバーする画のファイル名", "読み込み無し").reset(FS::None, "読み込み無し"),
    box(272, kMain, "CheckBox31", kTrueFalse, "デスクトップを画でカバーする", "デスクトップを画でカバーしない").resetOff(FS::None),
    box(273, kEightMonitor, "CheckBox1", kTrueFalse, "８人モニターで●消去●、$改行$を表示しない", "８人モニターで●消去●、$改行$を表示する").resetOff(FS::None),
    box(274, kSubInput, "CheckBox1", kTrueFalse, "縁取り表示する", "縁取り表示しない").resetOff(FS::None),
    edit(275, kSubInput, "Edit2", "縁取り表示の縁取りの厚さ").reset(FS::None, "2"),
    member(276, kSubInput, "ColorDialog1", F::Colour, "縁取りする色").reset(FS::None, "16776960"),
    box(277, kMain, "CheckBox67", kTrueFalse, "「表示１」ページの行間を調整するのチェック").resetOn(FS::None),
    num(500, kTelop, kSelf, P::Height, "お知らせＷのウィンドウの高さ").reset(FS::None, "200"),
    num(501, kTelop, kSelf, P::Width, "お知らせＷのウィンドの幅").reset(FS::None, "640"),
    num(502, kTelop, kSelf, P::Top, "お知らせＷのウィンドの縦位置").reset(FS::None, "0"),
    num(503, kTelop, kSelf, P::Left, "お知らせＷのウィンドの横位置").reset(FS::None, "0"),
    edit(504, kTelop, "Edit1", "お知らせＷの表示文字列").reset(FS::None, "ここにお知らせを入力します。（最大２００文字）"),
    box(505, kTelop, "CheckBox5", kTrueFalse, "お知らせＷの終了時消す", "お知らせＷの終了時消さない").resetOff(FS::None),
    box(506, kTelop, "CheckBox1", kTrueFalse, "お知らせＷのloopする", "お知らせＷのloopしない").resetOff(FS::None),
    box(507, kTelop, "CheckBox2", kTrueFalse, "お知らせＷの前面表示する", "お知らせＷの前面表示しない").resetOn(FS::None),
    edit(508, kTelop, "Edit4", "お知らせＷのループ").reset(FS::None, "0"),
    edit(509, kTelop, "Edit2", "お知らせＷのスクロール間隔").reset(FS::None, "50"),
    edit(510, kTelop, "Edit3", "お知らせＷのスクロール移動量").reset(FS::None, "3"),
    fontName(511, kTelop, "Image2", "お知らせＷの表示のフォントの種類").reset(FS::None, "ＭＳ Ｐゴシック"),
    colour(512, kTelop, "Image2", P::FontColour, "お知らせＷの表示のフォントの色").reset(FS::None, "-2147483640"),
    num(513, kTelop, "Image2", P::FontSize, "お知らせＷの表示のフォントサイズ").reset(FS::None, "36"),
    colour(514, kTelop, "Image2", P::Colour, "お知らせＷの背景色").reset(FS::None, "16777215"),
    style(515, kTelop, "Image2", P::FontBold, kBold, "お知らせＷの表示部のフォントスタイル：ｂｏｌｄ").resetOff(FS::None),
    style(516, kTelop, "Image2", P::FontItalic, kItalic, "お知らせＷの表示部のフォントスタイル：Ｉｔａｌｉｃ").resetOff(FS::None),
    style(517, kTelop, "Image2", P::FontUnderline, kUnderline, "お知らせＷの表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ").resetOff(FS::None),
    box(518, kTelop, "CheckBox4", kTrueFalse, "お知らせＷのメインウィンドの上に表示", "お知らせＷのメインウィンドの上ではない").resetOn(FS::None),
    box(519, kTelop, "CheckBox9", kTrueFalse, "お知らせＷの表示後元位置に戻る", "お知らせＷの表示後そ元位置に戻らない").resetOn(FS::None),
    box(520, kTelop, "CheckBox8", kTrueFalse, "お知らせＷの表示後設定画面に戻る", "お知らせＷの表示後設定画面に戻らない").resetOn(FS::None),
    box(521, kTelop, "CheckBox11", kTrueFalse, "お知らせＷの左端で止める", "お知らせＷの左端で止めない").resetOff(FS::None),
    box(522, kTelop, "CheckBox3", kTrueFalse, "お知らせＷの表示高さの自動設定する", "お知らせＷの表示高さの自動設定しない").resetOn(FS::None),
    box(523, kTelop, "CheckBox10", kTrueFalse, "お知らせＷの戻った時に高さを初期値にする", "お知らせＷの戻った時に高さを初期値にしない").resetOn(FS::None),
    // Read, never written: the F11 boost's factor from a partner's batch.
    numberBox(137, kMain, "Edit93", "Ｆ１１キースクロール加速増速", "4").counting(caption::kMaxLineSpacing).as(Written::Never),
    // The own name, which the file-saving operations append last.
    edit(166, kMain, "Edit30", "自分のパソコンのホスト名（最後に書く）").as(Written::Appended),
};

} // namespace

// Gives every caller the same read-only table, so a reference to it may be kept for as long as the
// program runs. Both builds share it, which means that a change to a row changes the settings
// lines of mirelo-corin and mirelo-dessa alike. Differences between the builds belong in
// OlderBuild instead.
const settings::KeyTable& olderKeys()
{
    // Being local, the table is built by the first call and not during static initialisation, so
    // it does not depend on the order in which other source files set up their globals. C++ lets
    // one thread build it while others that call at the same moment wait. If the conversion
    // throws, nothing is kept and the next call tries again.
    static const settings::KeyTable table = keyTableOf(kRows);
    return table;
}

} // namespace mirelo::older
