/*
 * Builds a five-page window whose buttons turn box texts, label captions and fixed choices into
 * setting lines for the partner. A press goes through sendBatch, which sends the lines at once or,
 * while a send-all is running, holds them back. The send-all takes the main window's settings as
 * text, checks that the whole batch fits, and lets Timer2 send one line per tick; the last tick
 * also sends the end mark and then the held batches. pacedLines_ and pacedNext_ carry that run, so
 * whatever changes one of them must keep the other in step.
 */
#include "display-edition/tool_windows/remote_settings_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "suite/lan/receive_limits.h"
#include "suite/lan/settings_batch_send.h"
#include "suite/settings/karaoke_batches.h"
#include "suite/settings/remote_batch.h"
#include "suite/settings/setting_line.h"

#include <algorithm>

namespace mirelo::display {

using settings::kBatchEnd;
using settings::kBatchLine;
using settings::kSettingsRequest;
using text::intToStr;
using text::sj;
using ui::place;

namespace {

// Buttons pressed while the send-all runs wait for its end; a spinner held
// down with "連続送信" on must not pile them up without end.
constexpr std::size_t kMaxHeldBatches = 64;

const char* const kNotice = "＜注意＞送信する相手はパートナーのみです。（キャプションに表示）";
// Describes what StartSendAllSettings does while CheckBox42 of the main window is off: it takes
// the lines starting with "807:" out before sending.
const char* const kPassPhraseKeptNote = "暗号化通信がoffの時は、パスワード（807）を送信しません。";

// The argument is the finished text after the prefix, with its own colons, so a fixed setting such
// as "274:true:縁取り表示する" is written in one piece.
std::string batchLine(const char* utf8Line) { return std::string(kBatchLine) + sj(utf8Line); }

// "$set$" + key and colon + a box's text + colon and comment.
std::string batchLine(const char* utf8Key, const std::string& value, const char* utf8Comment)
{
    // Only key and comment are converted; the value goes in as the control holds it and must not
    // contain a colon, which would end it early. With "2" in Edit1, key 171 gives "$set$171:2:"
    // and then the comment.
    return std::string(kBatchLine) + sj(utf8Key) + ":" + value + ":" + sj(utf8Comment);
}

ui::Button* button(ui::Control* parent, const char* name, int left, int top, int width, const char* caption,
                   std::function<void()> onClick)
{
    auto* b = place<ui::Button>(parent, name, left, top, width, 24, sj(caption));
    b->OnClick = std::move(onClick);
    return b;
}

ui::GroupBox* group(ui::Control* parent, const char* name, int left, int top, int width, int height,
                    const char* caption)
{
    return place<ui::GroupBox>(parent, name, left, top, width, height, sj(caption));
}

// A colour value label: its caption the colour in decimal, drawn in it.
ui::Label* colourLabel(ui::Control* parent, const char* name, int left, int top, ui::Color colour)
{
    // The caption is more than a display: the send buttons read the colour back from it as the
    // value of their line. Caption and font colour therefore have to change together, as
    // chooseColourInto does.
    auto* l = place<ui::Label>(parent, name, left, top, 80, 14, intToStr(colour));
    ui::FontSpec f = l->font();
    f.Color = colour;
    l->setFont(f);
    return l;
}

void notice(ui::TabSheet* page, const char* name)
{
    place<ui::Label>(page, name, 4, 4, 520, 14, sj(kNotice));
}

} // namespace

TForm14::TForm14(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form14", "設定送信ウィンド(ctrl+i)")
{
    setFormStyle(Style::StayOnTop);
    // Its button puts it at the screen's corner, as wide as the main window.
    keepsItsOwnPlace();
    setBounds(0, 0, 560, 420);
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, 560, 420);
    // The sheets come before the create functions, since each of those puts its groups on one of
    // these members.
    TabSheet1 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("設定送信１"));
    TabSheet2 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("設定送信２"));
    TabSheet3 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("設定送信３"));
    TabSheet4 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet4", sj("2000・XP"));
    TabSheet5 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet5", sj("位置・行数・保存"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, 556, 392);
    createSendPage1();
    createSendPage2();
    createSendPage3();
    createFadePage();
    createPlacePage();
    PageControl1->setActivePage(TabSheet1);
}

// Lays out one row per box, 26 pixels apart from 18 down, so five boxes stand at 18, 44, 70, 96
// and 122. A step box beside them sets the increment of all their spinners at once. The live
// callback runs on every change of a geometry box, but not on a change of the step box.
void TForm14::geometryBoxes(ui::Control* group, std::initializer_list<GeometryBox> boxes, int boxLeft, int sideLeft,
                            const char* stepLabelName, ui::Edit*& stepBox, const char* stepName,
                            ui::UpDown*& stepSpinner, const char* stepSpinnerName, std::function<void()> live)
{
    // Collected while the rows are made and then copied into the step box's handler, which
    // outlives this call.
    std::vector<ui::UpDown*> spinners;
    int y = 18;
    for (const GeometryBox& b : boxes) {
        // The temporary name string lives until the end of this statement, long enough for the
        // pointer from c_str. Box "Edit15" gets the label name "LabelEdit15".
        place<ui::Label>(group, (std::string("Label") + b.name).c_str(), 8, y + 4, boxLeft - 10, 14, sj(b.label));
        *b.box = numberBox(group, b.name, boxLeft, y, b.text, *b.spinner, b.spinnerName, b.min, 9999, live);
        (*b.spinner)->setIncrement(10);
        spinners.push_back(*b.spinner);
        y += 26;
    }
    place<ui::Label>(group, stepLabelName, sideLeft, 22, 40, 14, sj("増分"));
    // The handler is built before numberBox returns, when stepBox does not yet point to the new
    // box. It therefore keeps the address of the caller's pointer and reads it at each change;
    // that pointer must live as long as the box, as a member of the window does.
    ui::Edit** step = &stepBox;
    stepBox = numberBox(group, stepName, sideLeft + 40, 18, "10", stepSpinner, stepSpinnerName, 1, 999,
                        [step, spinners]() {
                            // A step of 0 or less becomes 1, so the spinners always move, and
                            // upwards on an up click.
                            const int by = std::max(1, text::strToInt((*step)->Text()));
                            for (ui::UpDown* s : spinners)
                                s->setIncrement(by);
                        });
}

// Makes an edit box with its spinner directly to the right and ties them both ways: a click writes
// the position into the box, a change of the text moves the spinner. The handlers are attached
// after the starting text is set, so building the box runs no onChange. The range belongs to the
// spinner; the send buttons read the box's text, not the spinner's position.
ui::Edit* TForm14::numberBox(ui::Control* parent, const char* name, int left, int top, const char* text,
                             ui::UpDown*& spinner, const char* spinnerName, int min, int max,
                             std::function<void()> onChange)
{
    auto* box = place<ui::Edit>(parent, name, left, top, 48, 22, sj(text));
    spinner = place<ui::UpDown>(parent, spinnerName, left + 48, top, 16, 22, min, max, text::strToInt(box->Text()));
    // A copy of the pointer for the handlers; spinner itself is a reference to the caller's
    // variable.
    ui::UpDown* const s = spinner;
    s->OnClick = [s, box]() { ui::writePositionInto(*s, *box); };
    box->OnChange = [s, box, onChange = std::move(onChange)]() {
        ui::followEdit(*s, *box);
        // Boxes that are only read when a button is pressed pass no callback, and calling an empty
        // std::function would throw.
        if (onChange)
            onChange();
    };
    return box;
}

void TForm14::createSendPage1()
{
    ui::TabSheet* p = TabSheet1;
    notice(p, "Label40");

    auto* speed = group(p, "GroupBox1", 4, 22, 270, 80, "スクロール速度");
    place<ui::Label>(speed, "Label41", 8, 22, 60, 14, sj("移動量"));
    Edit1 = numberBox(speed, "Edit1", 70, 18, "2", UpDown1, "UpDown1", 1, 10);
    place<ui::Label>(speed, "Label42", 140, 22, 60, 14, sj("加速行数"));
    Edit2 = numberBox(speed, "Edit2", 200, 18, "5", UpDown2, "UpDown2", 1, 100);
    // Both values travel as one batch. With the starting texts the lines begin "$set$171:2:" and
    // "$set$033:5:".
    Button1 = button(speed, "Button1", 8, 48, 90, "設定送信", [this]() {
        sendBatch({batchLine("171", Edit1->Text(), "スクロール移動量（２度目、パグ対策）"),
                   batchLine("033", Edit2->Text(), "スクロール：加速する未表示行数")});
    });
    Button2 = button(speed, "Button2", 104, 48, 100, "移動量即変更",
                     [this]() { SendOneSetting(batchLine("620", Edit1->Text(), "スクロール速度即変更")); });

    auto* font = group(p, "GroupBox2", 280, 22, 270, 130, "フォントなど");
    Label1 = colourLabel(font, "Label1", 8, 22, ui::clBlack);
    Button3 = button(font, "Button3", 96, 18, 70, "文字色", [this]() { chooseColourInto(*Label1); });
    Label2 = colourLabel(font, "Label2", 8, 48, ui::clWhite);
    Button4 = button(font, "Button4", 96, 44, 70, "背景色", [this]() { chooseColourInto(*Label2); });
    place<ui::Label>(font, "Label43", 8, 74, 60, 14, sj("大きさ"));
    Edit3 = numberBox(font, "Edit3", 70, 70, "36", UpDown3, "UpDown3", 0, 200);
    // The redraw line stands last, behind the colour, background and size it is to show. The
    // warning afterwards appears on this side only and does not depend on what the partner did.
    Button5 = button(font, "Button5", 8, 98, 100, "表示部送信", [this]() {
        sendBatch({batchLine("008", Label1->Caption(), "表示部のフォントの色"),
                   batchLine("010", Label2->Caption(), "表示部の背景色"),
                   batchLine("009", Edit3->Text(), "表示部のフォントサイズ"), batchLine("600:true:再描画")});
        main_.warn(sj("【注意！】\n\n『「`」＋半角文字で表示指定』を指定していると\n"
                      "「元の設定」の「`0」を入力しないと表示に反映されません。"));
    });
    // Sends the same two colours and size as the button before it, under the monitor's own keys,
    // so one set of controls serves both targets.
    Button6 = button(font, "Button6", 116, 98, 100, "８人ﾓﾆﾀ送信", [this]() {
        sendBatch({batchLine("118", Label1->Caption(), "８人モニターのフォント色"),
                   batchLine("120", Label2->Caption(), "８人モニターの背景色"),
                   batchLine("119", Edit3->Text(), "８人モニターのフォントサイズ")});
    });

    auto* edge = group(p, "GroupBox3", 4, 106, 270, 104, "縁取り");
    place<ui::Label>(edge, "Label44", 8, 22, 60, 14, sj("厚さ"));
    Edit4 = numberBox(edge, "Edit4", 70, 18, "1", UpDown4, "UpDown4", 1, 100);
    Label3 = colourLabel(edge, "Label3", 8, 48, ui::clRed);
    Button7 = button(edge, "Button7", 96, 44, 70, "縁取色", [this]() { chooseColourInto(*Label3); });
    Button8 = button(edge, "Button8", 8, 72, 90, "設定送信", [this]() {
        sendBatch({batchLine("274:true:縁取り表示する"), batchLine("275", Edit4->Text(), "縁取り表示の縁取りの厚さ"),
                   batchLine("276", Label3->Caption(), "縁取りする色")});
    });
    Button9 = button(edge, "Button9", 104, 72, 100, "縁取りｏｆｆ",
                     [this]() { SendOneSetting(batchLine("274:false:縁取り表示する")); });

    auto* picture = group(p, "GroupBox4", 280, 156, 270, 104, "背景画");
    Button10 = button(picture, "Button10", 8, 18, 80, "背景画on",
                      [this]() { SendOneSetting(batchLine("605:true:ビットマップ表示ｏｎ／ｏｆｆ")); });
    Button11 = button(picture, "Button11", 96, 18, 60, "off",
                      [this]() { SendOneSetting(batchLine("605:false:ビットマップ表示ｏｆｆ")); });
    Edit5 = place<ui::Edit>(picture, "Edit5", 8, 46, 150, 22, sj("背景.bmp"));
    Button12 = button(picture, "Button12", 164, 46, 100, "ファイル名指定", [this]() {
        chooseFileInto(*Edit5, "bmp", "背景.jpg", "JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*");
    });
    // Only the name in the box is sent, not the picture's contents.
    Button13 = button(picture, "Button13", 8, 74, 100, "ファイル名送信",
                      [this]() { SendOneSetting(batchLine("602", Edit5->Text(), "ビットマップ送信")); });
}

void TForm14::createSendPage2()
{
    ui::TabSheet* p = TabSheet2;
    notice(p, "Label50");
    auto* cover = group(p, "GroupBox5", 4, 22, 546, 360, "デスクトップをカバー");

    auto* picture = group(cover, "GroupBox6", 8, 18, 260, 130, "画カバー");
    Button14 = button(picture, "Button14", 8, 18, 100, "画カバーｏｎ", [this]() {
        // The first line switches the cover off and the second on, so the value passes through
        // false even where it was already true. The order within the batch matters.
        sendBatch({batchLine("272:false:デスクトップを画でカバーする"), batchLine("272:true:デスクトップを画でカバーする")});
        // Tells which button was pressed last, not that anything arrived: sendBatch returns
        // nothing and may only have put the batch on hold.
        Label29->setCaption(sj("画カバーon送信"));
    });
    Button15 = button(picture, "Button15", 116, 18, 60, "off", [this]() {
        SendOneSetting(batchLine("272:false:デスクトップを画でカバーしない"));
        Label29->setCaption(sj("画カバーoff送信"));
    });
    Edit6 = place<ui::Edit>(picture, "Edit6", 8, 46, 140, 22, sj("画カバー.bmp"));
    Button16 = button(picture, "Button16", 152, 46, 100, "ファイル名指定", [this]() {
        chooseFileInto(*Edit6, "bmp", "背景.jpg", "JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*");
    });
    // A build whose display shows a new cover picture at once sends the
    // command for it with the name.
    if (main_.Build.coverSendShows)
        Button17 = button(picture, "Button17", 8, 74, 120, "ファイル名送信＆表示", [this]() {
            sendBatch({batchLine("271", Edit6->Text(), "デスクトップを画でカバーするファイル名セット"),
                       batchLine("626:true:カバー画の更新表示")});
            Label29->setCaption(sj("差替え表示の送信"));
        });
    else
        Button17 = button(picture, "Button17", 8, 74, 100, "ファイル名送信", [this]() {
            SendOneSetting(batchLine("271", Edit6->Text(), "デスクトップを画でカバーするファイル名セット"));
            Label29->setCaption(sj("ファイル名送信"));
        });
    Label29 = place<ui::Label>(picture, "Label29", 8, 104, 240, 14, sj("送信なし"));

    auto* colour = group(cover, "GroupBox7", 276, 18, 260, 80, "単一色カバー");
    Label4 = colourLabel(colour, "Label4", 8, 22, ui::clBlack);
    Button18 = button(colour, "Button18", 96, 18, 80, "カバー色", [this]() { chooseColourInto(*Label4); });
    Button19 = button(colour, "Button19", 8, 48, 100, "色カバーｏｎ", [this]() {
        // The colour goes first, so it is already set when the cover is switched off and on again
        // by the next two lines.
        sendBatch({batchLine("269", Label4->Caption(), "デスクトップを単一色でカバーする色"),
                   batchLine("270:false:デスクトップを単一色でカバーする"), batchLine("270:true:デスクトップを単一色でカバーする")});
    });
    Button20 = button(colour, "Button20", 116, 48, 60, "off",
                      [this]() { SendOneSetting(batchLine("270:false:デスクトップを単一色でカバーしない")); });

    auto* hide = group(cover, "GroupBox8", 276, 104, 260, 52, "表示を隠す");
    Button21 = button(hide, "Button21", 8, 20, 100, "カバーを前面",
                      [this]() { SendOneSetting(batchLine("601:true:背景を前面に")); });
    Button22 = button(hide, "Button22", 116, 20, 100, "表示を前面",
                      [this]() { SendOneSetting(batchLine("601:false:背景を前面にしない")); });

    auto* html = group(cover, "GroupBox9", 8, 160, 528, 110, "htmlでカバー");
    Edit22 = place<ui::Edit>(html, "Edit22", 8, 18, 300, 22, Bytes(Tvesk2e::kDefaultWebCoverAddress));
    Button23 = button(html, "Button23", 316, 18, 100, "ファィル名指定", [this]() {
        chooseFileInto(*Edit22, "html", "背景.html", "htmlファイル(*.htm,*.html)|*.html;*.htm|全てのファイル(*.*)|*.*");
    });
    Button24 = button(html, "Button24", 420, 18, 100, "ファイル名送信", [this]() { sendHtmlCover(); });
    Button25 = button(html, "Button25", 8, 48, 110, "ｈｔｍｌｶﾊﾞｰｏｎ",
                      [this]() { SendOneSetting(batchLine("405:true:デスクトップをhtmlでカバーする")); });
    Button26 = button(html, "Button26", 124, 48, 60, "off",
                      [this]() { SendOneSetting(batchLine("405:false:デスクトップをhtmlでカバーしない")); });
    Button27 = button(html, "Button27", 8, 78, 100, "操作不可に", [this]() {
        SendOneSetting(batchLine("406:true:「表示1」ページの「デスクトップをカバー」の「ｈｔｍｌの操作不可にする」のチェック"));
    });
    Button28 = button(html, "Button28", 116, 78, 100, "操作可", [this]() {
        SendOneSetting(batchLine("406:false:「表示1」ページの「デスクトップをカバー」の「ｈｔｍｌの操作不可にする」のチェック"));
    });
}

// Sends the name or address for the html cover and switches the cover on in the same batch, the
// name first so that the cover opens with it.
void TForm14::sendHtmlCover()
{
    // A value cannot hold a colon: a plain web address travels with "*" in
    // place of its scheme.
    const std::string address = Edit22->Text();
    std::string line;
    // Cuts the scheme off by its length and puts the asterisk before the rest. Any other text goes
    // out unchanged by the second branch.
    if (settings::isHttpAddress(address))
        line = std::string(kBatchLine) + "618:*" + address.substr(settings::kHttpScheme.size()) + ":" +
               sj("urlの背景画名、*はｈｔｔｐ：／／の代わり");
    else
        line = batchLine("618", address, "デスクトップをhtmlでカバーするファイル名セット");
    sendBatch({line, batchLine("405:true:デスクトップをhtmlでカバーする")});
}

void TForm14::createSendPage3()
{
    ui::TabSheet* p = TabSheet3;
    notice(p, "Label60");

    auto* all = group(p, "GroupBox10", 4, 22, 546, 80, "全設定の送受信");
    Button29 = button(all, "Button29", 8, 18, 70, "送信", [this]() {
        // The partner is checked here and not in StartSendAllSettings, so any other caller of that
        // method has to look for one itself.
        if (!main_.MemberTable.HasPartner) {
            main_.warn(sj("パートナーを指名してください。"));
            return;
        }
        StartSendAllSettings();
    });
    Button30 = button(all, "Button30", 84, 18, 70, "受信", [this]() { requestPartnerSettings(); });
    place<ui::Label>(all, "Label61", 168, 22, 150, 14, sj("送信速度(ミリ秒/1設定）"));
    // The spinner goes down to 0, but StartSendAllSettings refuses anything below 1, because an
    // interval of 0 means a stopped timer here.
    Edit7 = numberBox(all, "Edit7", 320, 18, "50", UpDown7, "UpDown7", 0, 1000);
    // The note under the buttons and the speed, the progress below it.
    place<ui::Label>(all, "Label63", 8, 44, 530, 14, sj(kPassPhraseKeptNote));
    Label6 = place<ui::Label>(all, "Label6", 8, 60, 530, 14, sj("送信無し"));
    // Created with interval 0, so it rests until startPacedBatch gives it a pace.
    Timer2 = ui::Control::create<ui::Timer>(this, "Timer2", 0, true);
    Timer2->OnTimer = [this]() { Timer2Timer(); };

    auto* monitor = group(p, "GroupBox11", 4, 106, 270, 136, "８人モニター");
    Button31 = button(monitor, "Button31", 8, 18, 80, "モニタ表示", [this]() {
        SendOneSetting(batchLine("121:８人モニター表示:初期化時間のため先頭に書く（バグ対策）"));
    });
    Button32 = button(monitor, "Button32", 96, 18, 60, "消す", [this]() {
        SendOneSetting(batchLine("121:８人モニター非表示:初期化時間のため先頭に書く（バグ対策）"));
    });
    Button33 = button(monitor, "Button33", 8, 46, 80, "枠を消す",
                      [this]() { SendOneSetting(batchLine("403:true:８人モニターの枠無し表示")); });
    Button34 = button(monitor, "Button34", 96, 46, 60, "あり",
                      [this]() { SendOneSetting(batchLine("403:false:８人モニターの枠あり表示")); });
    Button35 = button(monitor, "Button35", 8, 74, 80, "上から自動", [this]() {
        SendOneSetting(batchLine("800:true:８人モニターの自動的に上から入力するのチェックあり"));
    });
    Button36 = button(monitor, "Button36", 96, 74, 60, "固定", [this]() {
        SendOneSetting(batchLine("800:false:８人モニターの自動的に上から入力するのチェックなし"));
    });
    Button37 = button(monitor, "Button37", 8, 102, 80, "表示なし", [this]() {
        SendOneSetting(batchLine("273:true:８人モニターの●消去●、$改行$表示のチェックあり"));
    });
    Button38 = button(monitor, "Button38", 96, 102, 60, "表示", [this]() {
        SendOneSetting(batchLine("273:false:８人モニターの●消去●、$改行$表示のチェックなし"));
    });

    auto* place8 = group(p, "GroupBox12", 280, 106, 270, 190, "位置・大きさ・名前枠");
    // CheckBox3 is made only after the boxes that use this callback. That works because the
    // callback captures the window and looks the member up when it runs, not while the page is
    // built.
    auto live = [this]() {
        if (CheckBox3->Checked())
            SendMonitorGeometry();
    };
    // Sizes start at 0, while the two positions reach down to -9999, as a window can lie left of
    // or above the screen's origin.
    geometryBoxes(place8,
                  {{"高さ", "Edit15", "285", &Edit15, &UpDown15, "UpDown15", 0},
                   {"幅", "Edit16", "358", &Edit16, &UpDown16, "UpDown16", 0},
                   {"縦", "Edit17", "0", &Edit17, &UpDown17, "UpDown17", -9999},
                   {"横", "Edit18", "0", &Edit18, &UpDown18, "UpDown18", -9999},
                   {"名前枠", "Edit19", "73", &Edit19, &UpDown19, "UpDown19", 0}},
                  60, 140, "Label62", Edit20, "Edit20", UpDown20, "UpDown20", live);
    CheckBox3 = place<ui::CheckBox>(place8, "CheckBox3", 140, 48, 100, 20, sj("連続送信"));
    // Sends the five values once, whether or not continuous sending is checked.
    Button39 = button(place8, "Button39", 140, 76, 90, "設定送信", [this]() { SendMonitorGeometry(); });

    auto* karaoke = group(p, "GroupBox13", 4, 246, 270, 52, "カラオケ");
    Button40 = button(karaoke, "Button40", 8, 20, 100, "カラオケｏｎ", [this]() { SendKaraokeOn(); });
    Button41 = button(karaoke, "Button41", 116, 20, 60, "ｏｆｆ", [this]() { SendKaraokeOff(); });

    auto* front = group(p, "GroupBox14", 4, 302, 270, 52, "PowerPointの前面に表示");
    Button42 = button(front, "Button42", 8, 20, 80, "前面ｏｎ", [this]() {
        SendOneSetting(batchLine("606:true:ＰｏｗｅｒＰｏｉｎｔより前に表示するのｏｎ"));
    });
    Button43 = button(front, "Button43", 96, 20, 80, "前面ｏｆｆ", [this]() {
        SendOneSetting(batchLine("606:false:ＰｏｗｅｒＰｏｉｎｔより前に表示するのｏｆｆ"));
    });

    auto* breaks = group(p, "GroupBox15", 280, 302, 270, 52, "空行のみ改行のチェック");
    Button44 = button(breaks, "Button44", 8, 20, 60, "ｏｎ", [this]() { SendOneSetting(batchLine("038:on:改行の連結の有無")); });
    Button45 = button(breaks, "Button45", 76, 20, 60, "ｏｆｆ",
                      [this]() { SendOneSetting(batchLine("038:off:改行の連結の有無")); });
}

void TForm14::createFadePage()
{
    ui::TabSheet* p = TabSheet4;
    notice(p, "Label70");
    auto* key = group(p, "GroupBox16", 4, 22, 270, 52, "表示部背景色クロマキー");
    Button46 = button(key, "Button46", 8, 20, 100, "クロマキーｏｎ",
                      [this]() { SendOneSetting(batchLine("400:true:背景色クロマキー")); });
    Button47 = button(key, "Button47", 116, 20, 60, "ｏｆｆ",
                      [this]() { SendOneSetting(batchLine("400:false:背景色クロマキー")); });

    auto* fade = group(p, "GroupBox17", 4, 78, 546, 130, "メインウィンド・フェードイン");
    Button48 = button(fade, "Button48", 8, 20, 100, "フェードｏｎ",
                      [this]() { SendOneSetting(batchLine("401:true:フェードｏｎ")); });
    Button49 = button(fade, "Button49", 116, 20, 60, "ｏｆｆ", [this]() { SendOneSetting(batchLine("401:false:フェードoff")); });
    TrackBar1 = place<ui::TrackBar>(fade, "TrackBar1", 8, 52, 300, 30, 0, 10, 10);
    TrackBar1->setFrequency(2);
    // fadeValue is called here before CheckBox1 exists, which is why it tests that pointer.
    // Position 10 gives the starting caption 255.
    Label12 = place<ui::Label>(fade, "Label12", 316, 60, 60, 14, intToStr(fadeValue()));
    CheckBox1 = place<ui::CheckBox>(fade, "CheckBox1", 8, 92, 200, 20, sj("２５５段階にフェード"));
    // Attached once the bar has its range and position, so that building the page sends no fade
    // value to the partner.
    TrackBar1->OnChange = [this]() { TrackBar1Change(); };
    CheckBox1->OnClick = [this]() { CheckBox1Click(); };
}

void TForm14::createPlacePage()
{
    ui::TabSheet* p = TabSheet5;
    notice(p, "Label80");

    auto* window = group(p, "GroupBox18", 4, 22, 270, 164, "ウィンドの位置と大きさ");
    auto live = [this]() {
        if (CheckBox2->Checked())
            SendWindowGeometry();
    };
    // Four rows here, at 18, 44, 70 and 96; each change of a box sends all four values while
    // CheckBox2 is checked.
    geometryBoxes(window,
                  {{"高さ", "Edit8", "480", &Edit8, &UpDown8, "UpDown8", 0},
                   {"幅", "Edit9", "640", &Edit9, &UpDown9, "UpDown9", 0},
                   {"縦", "Edit10", "0", &Edit10, &UpDown10, "UpDown10", -9999},
                   {"横", "Edit11", "0", &Edit11, &UpDown11, "UpDown11", -9999}},
                  50, 130, "Label81", Edit12, "Edit12", UpDown12, "UpDown12", live);
    CheckBox2 = place<ui::CheckBox>(window, "CheckBox2", 130, 48, 100, 20, sj("連続送信"));
    Button50 = button(window, "Button50", 130, 76, 90, "設定送信", [this]() { SendWindowGeometry(); });

    auto* adjust = group(p, "GroupBox19", 280, 22, 270, 52, "行数・行間を自動調整する");
    Button51 = button(adjust, "Button51", 8, 20, 60, "する",
                      [this]() { SendOneSetting(batchLine("277:true:「表示１」ページの行間を調整するのチェック")); });
    Button52 = button(adjust, "Button52", 76, 20, 60, "しない",
                      [this]() { SendOneSetting(batchLine("277:false:「表示１」ページの行間を調整するのチェック")); });

    auto* rows = group(p, "GroupBox20", 280, 78, 270, 80, "表示行数");
    Edit13 = numberBox(rows, "Edit13", 8, 18, "6", UpDown13, "UpDown13", 1, 100);
    Button53 = button(rows, "Button53", 90, 18, 90, "設定送信",
                      [this]() { SendOneSetting(batchLine("004", Edit13->Text(), "表示行数")); });
    Button54 = button(rows, "Button54", 8, 48, 140, "行数から行間を計算", [this]() {
        // Key 608 has the spacing worked out from the rows and 610 follows it, so the order must
        // stay. The manual spacing button below also ends its batch with 610.
        sendBatch({batchLine("608:true:行数から行間を調整するのボタン"), batchLine("610:true:行間を送信する")});
    });

    auto* spacing = group(p, "GroupBox21", 280, 162, 270, 52, "行間");
    Edit14 = numberBox(spacing, "Edit14", 8, 18, "60", UpDown14, "UpDown14", 1, 300);
    Button55 = button(spacing, "Button55", 90, 18, 90, "設定送信", [this]() {
        sendBatch({batchLine("005", Edit14->Text(), "マニュアル調整の行間"), batchLine("610:true:行間を送信する")});
    });

    auto* keys = group(p, "GroupBox22", 4, 190, 270, 52, "表示用画面のＦキー操作");
    Button56 = button(keys, "Button56", 8, 20, 50, "Ｆ１", [this]() { SendOneSetting(batchLine("612:true:表示部Ｆ１キー操作")); });
    Button57 = button(keys, "Button57", 64, 20, 50, "Ｆ２", [this]() { SendOneSetting(batchLine("613:true:表示部Ｆ2キー操作")); });
    Button58 = button(keys, "Button58", 120, 20, 50, "Ｆ３", [this]() { SendOneSetting(batchLine("614:true:表示部Ｆ3キー操作")); });

    auto* files = group(p, "GroupBox23", 4, 246, 546, 80, "設定の保存・読込");
    // Saving and loading both send the name in this box, under keys 615 and 617.
    Edit21 = place<ui::Edit>(files, "Edit21", 8, 18, 200, 22, sj("送信で保存.dp9"));
    Button59 = button(files, "Button59", 214, 18, 100, "ﾌｧｲﾙ名指定", [this]() {
        chooseFileInto(*Edit21, "dp9", "送信で保存.dp9", "設定保存ファイル(*.dp9)|*.dp9|全てのファイル(*.*)|*.*");
    });
    Button60 = button(files, "Button60", 8, 48, 100, "設定を保存",
                      [this]() { SendOneSetting(batchLine("615", Edit21->Text(), "設定の保存を指示")); });
    Button61 = button(files, "Button61", 116, 48, 120, "起動時設定に保存",
                      [this]() { SendOneSetting(batchLine("616:true")); });
    Button62 = button(files, "Button62", 244, 48, 100, "設定を読込",
                      [this]() { SendOneSetting(batchLine("617", Edit21->Text(), "設定の読込を指示")); });
}

// Cancelling leaves the label, and so the value to be sent, as it was. All colour labels share the
// one dialog. After a choice the font colour and the caption are set from the same value, which
// keeps what is seen equal to what is sent.
void TForm14::chooseColourInto(ui::Label& label)
{
    if (!ColorDialog1.Execute(services_.dialogs))
        return;
    ui::FontSpec f = label.font();
    f.Color = ColorDialog1.Color;
    label.setFont(f);
    label.setCaption(intToStr(ColorDialog1.Color));
}

void TForm14::chooseFileInto(ui::Edit& box, const char* ext, const char* fileName, const char* filter)
{
    // The main window's dialog serves other windows too: everything it is
    // opened with is set every time.
    ui::OpenDialog& d = main_.OpenDialog1;
    d.prepare(ext, fileName, filter, main_.Startup.programFolder());
    // A cancelled dialog leaves the box's text untouched.
    if (!d.Execute(services_.dialogs))
        return;
    box.setText(ui::chosenFileName(d.Path));
}

// ---- sending

void TForm14::sendFrame(const std::vector<std::string>& lines) { SendBatchToPartner(main_, lines); }

// Every button's lines pass through here, except those of the send-all itself and the request for
// the partner's settings. During a send-all a batch must not go out between the paced lines, which
// the partner takes as one batch, so it waits for finishSendAll.
void TForm14::sendBatch(std::vector<std::string> lines)
{
    if (sendingAll()) {
        // Once 64 batches are waiting, a further one is dropped without a message; the earlier
        // ones keep their order.
        if (heldBatches_.size() < kMaxHeldBatches)
            heldBatches_.push_back(std::move(lines));
        return;
    }
    sendFrame(lines);
}

void TForm14::SendOneSetting(const std::string& line) { sendBatch({line}); }

// Prepares the whole run before the first line goes: pace, fresh settings text, removal of the
// pass phrase, size check. A failed check returns before startPacedBatch, so a run already in
// progress carries on untouched.
void TForm14::StartSendAllSettings()
{
    // Read before anything changes: a pace that is no integer is reported
    // as every such text is, and one below 1 would never send.
    const int pace = text::strToInt(Edit7->Text());
    if (pace < 1) {
        services_.dialogs.showMessage(sj("送信速度（ミリ秒）は１以上の整数で指定してください。"));
        return;
    }
    // The memo is emptied first so that it holds only the settings as they are now.
    main_.SettingsMemo->clear();
    main_.SaveSettingsToMemo();
    // A copy, so taking the pass phrase out below leaves the memo's own text complete.
    std::vector<std::string> lines = main_.SettingsMemo->lines();
    // Without the cipher every line goes out readable to the whole LAN: the
    // pass phrase then stays here, and the partner keeps its own.
    if (!main_.CheckBox42->Checked())
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("807:"); });
    // The partner applies what arrives as one batch: a line its monitor
    // port would drop must not leave the rest to apply without it, so the
    // whole batch is checked before its first line goes.
    std::vector<std::string> setLines;
    // The prefix is part of what travels, so the check is made on prefixed copies. The lines
    // handed to startPacedBatch stay without it, since Timer2Timer adds it as it sends; passing
    // setLines on would double it.
    setLines.reserve(lines.size());
    for (const std::string& line : lines)
        setLines.push_back(std::string(kBatchLine) + line);
    if (!lan::settingsBatchFits(main_.LanStation, setLines)) {
        lan::tellTooLongToSend(main_);
        return;
    }
    startPacedBatch(std::move(lines), pace);
}

// Takes over the lines and starts the timer. The first line goes after one interval, not at once:
// 100 lines at 50 ms take about five seconds. Batches held during a run that is replaced stay held
// until the new one ends.
void TForm14::startPacedBatch(std::vector<std::string> memoLines, int paceMs)
{
    // An empty run would never reach finishSendAll, and a pace below 1 would leave the timer
    // stopped with lines waiting.
    if (memoLines.empty() || paceMs < 1)
        return;
    // A send-all started again begins from its header.
    pacedLines_ = std::move(memoLines);
    pacedNext_ = 0;
    Label6->setCaption(sj("送信中"));
    // Going through 0 stops a timer that is still running from an earlier start, so the new pace
    // counts from here.
    Timer2->setInterval(0);
    Timer2->setInterval(paceMs);
}

// Sends one line per tick. With three lines, the first tick sends index 0 and shows index 1; the
// third sends index 2, clears the caption and, as nothing is left, finishes the run within the
// same tick.
void TForm14::Timer2Timer()
{
    // A tick without a run only switches the timer off, so the index below is never used past the
    // end.
    if (!sendingAll()) {
        Timer2->setInterval(0);
        return;
    }
    const std::string line = pacedLines_[pacedNext_++];
    // pacedNext_ has already moved on, so the caption shows the line that goes next, and an empty
    // text after the last. It passes through withoutPassPhrase because the caption can be read by
    // anyone at the screen.
    Label6->setCaption(sendingAll() ? settings::withoutPassPhrase(pacedLines_[pacedNext_]) : std::string());
    main_.SendToPartnerMonitor(std::string(kBatchLine) + line);
    if (!sendingAll())
        finishSendAll();
}

void TForm14::finishSendAll()
{
    // The end mark closes the paced batch before any held batch is sent; otherwise their lines
    // would fall into it.
    main_.SendToPartnerMonitor(std::string(kBatchEnd));
    Timer2->setInterval(0);
    // Lines and index are cleared together, so sendingAll reports no run and later presses go out
    // directly.
    pacedLines_.clear();
    pacedNext_ = 0;
    Label6->setCaption(sj("送信終了（設定が反映されるには１分くらいかかる場合があります。）"));
    // What was pressed meanwhile goes now, each batch whole.
    std::deque<std::vector<std::string>> held;
    // The queue is emptied before sending, so a batch held while this loop runs is not added to
    // the deque being walked.
    held.swap(heldBatches_);
    // Oldest first: when the same setting was pressed several times, the last press also arrives
    // last. sendFrame sends directly and cannot put a batch back on hold.
    for (const std::vector<std::string>& batch : held)
        sendFrame(batch);
}

// Only asks: the method returns once the request is sent and waits for no answer, so the caption
// speaks of receiving before anything has come.
void TForm14::requestPartnerSettings()
{
    Label6->setCaption(sj("受信中（２分程度かかる場合があります。）"));
    main_.SendToPartnerMonitor(std::string(kSettingsRequest));
}

// The lines come from the shared karaoke batches, but they still go through sendBatch and so wait
// for a running send-all like other presses.
void TForm14::SendKaraokeOn() { sendBatch(settings::karaokeOnBatch()); }

void TForm14::SendKaraokeOff() { sendBatch(settings::karaokeOffBatch()); }

// Sends all four values even if only one box changed, under keys 000 to 003, taking the texts as
// they stand in the boxes.
void TForm14::SendWindowGeometry()
{
    sendBatch({batchLine("000", Edit8->Text(), "ウィンドウの高さ"), batchLine("001", Edit9->Text(), "メインウィンドの幅"),
               batchLine("002", Edit10->Text(), "メインウィンドの縦位置"), batchLine("003", Edit11->Text(), "メインウィンドの横位置")});
}

void TForm14::SendMonitorGeometry()
{
    // The four geometry keys run from 122 to 125, but the name frame's width has key 167, so the
    // keys cannot be counted up from the first.
    sendBatch({batchLine("122", Edit15->Text(), "８人モニターの高さ"), batchLine("123", Edit16->Text(), "８人モニターの幅"),
               batchLine("124", Edit17->Text(), "８人モニターの縦位置"), batchLine("125", Edit18->Text(), "８人モニターの横位置"),
               batchLine("167", Edit19->Text(), "８人モニターの名前枠の幅")});
}

// ---- fade

int TForm14::fadeValue() const
{
    // Without the 255-step choice the bar has positions 0 to 10, each worth 26: 5 gives 130, 9
    // gives 234, and 10 would give 260 and is cut to 255. With it the position is the value
    // itself.
    const int p = TrackBar1->Position();
    return CheckBox1 && CheckBox1->Checked() ? p : std::min(26 * p, 255);
}

// Runs on every movement of the bar, so dragging it sends a line per change; during a send-all
// those lines count towards the limit of held batches.
void TForm14::TrackBar1Change()
{
    const std::string value = intToStr(fadeValue());
    Label12->setCaption(value);
    SendOneSetting(batchLine("402", value, "フェードの量"));
}

void TForm14::CheckBox1Click()
{
    // The range first, so that the position set after it is the one sent.
    if (CheckBox1->Checked()) {
        // Both ranges end at the same fade value: position 255 here and position 10 in the other
        // branch each make fadeValue return 255. Switching the range therefore puts the fade back
        // to its highest value rather than converting the former position.
        TrackBar1->setMax(255);
        TrackBar1->setFrequency(10);
        TrackBar1->setPosition(255);
    } else {
        TrackBar1->setMax(10);
        TrackBar1->setFrequency(1);
        TrackBar1->setPosition(10);
    }
}

} // namespace mirelo::display
