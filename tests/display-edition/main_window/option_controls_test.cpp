// The controls that the settings keys name, as a fresh display edition has
// them: name, caption and start value, and the page or group they sit on.
// The settings writer and applier find them by these names.
#include "fixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace mirelo::testing {
namespace {

using ui::Control;

using OptionControls = SettledDisplay;

// What a control shows as its caption and its value: a check box's caption
// and "checked" or "unchecked", an edit's or memo's text, a label's or a
// button's caption.
std::pair<std::string, std::string> shown(const Control* c)
{
    // The casts are tried in order and the first match decides, so a class derived from two of
    // these kinds, or one of them from another, is read by the earlier branch. A null pointer
    // fails each cast and falls through to the last return.
    if (auto* b = dynamic_cast<const ui::CheckBox*>(c))
        return {b->Caption(), b->Checked() ? "checked" : "unchecked"};
    // An edit has no caption of its own here, so the first half stays empty and its rows in the
    // table carry "" as caption.
    if (auto* e = dynamic_cast<const ui::Edit*>(c))
        return {"", e->Text()};
    if (auto* m = dynamic_cast<const ui::Memo*>(c))
        return {"", m->Text()};
    // The reverse of an edit: the text counts as caption and the start value stays empty, as in
    // the rows of Label6 and Button18.
    if (auto* l = dynamic_cast<const ui::Label*>(c))
        return {l->Caption(), ""};
    if (auto* b = dynamic_cast<const ui::Button*>(c))
        return {b->Caption(), ""};
    // Any other kind of control yields two empty strings, so its state has to be compared through
    // its own members, as the first test does with the range and position of TrackBar1.
    return {"", ""};
}

// The nearest group box or page above a control: its caption.
std::string containerCaption(const Control* c)
{
    // The walk begins at the parent, so a group box passed in is not its own container. The
    // control must not be null, since it is dereferenced before the first check; the loop ends at
    // a control without a parent.
    for (c = c->Parent(); c; c = c->Parent()) {
        // The nearest container wins. CheckBox30 sits in a group on TabDisplay1, so the group's
        // caption is returned and the page is not reached; a page's caption comes back only when
        // no group box lies between.
        if (auto* g = dynamic_cast<const ui::GroupBox*>(c))
            return g->Caption();
        if (auto* t = dynamic_cast<const ui::TabSheet*>(c))
            return t->Caption();
    }
    // Without a group or page above it the control gets an empty string, which fails against each
    // caption listed in the second test.
    return {};
}

// Walks the tree depth first and adds the root's own name too, so a child named like its window
// counts as a duplicate. The multiset keeps repeated names, which a set would hide; the caller
// supplies an empty one.
void collectNames(const Control& c, std::multiset<std::string>& names)
{
    names.insert(c.Name());
    for (const auto& child : c.children())
        collectNames(*child, names);
}

TEST_F(OptionControls, EachStartsWithItsCaptionAndValue)
{
    auto& m = w();
    auto& monitor = p().eightPersonMonitorWindow();
    auto& liaison = p().liaisonWindow();
    auto& karaoke = p().karaokeRemoteWindow();
    auto& slide = p().slidePreRollWindow();
    auto& pad = p().handwritingPadWindow();
    auto& telop = p().telopWindow();
    const char* on = "checked";
    const char* off = "unchecked";
    struct Row {
        const Control* control;
        const char* name;
        // Caption and start value go through sj() before they are compared, while the name is
        // compared as it stands.
        const char* caption; // UTF-8
        const char* start;   // UTF-8
    };
    // Names repeat between windows: CheckBox3 occurs in four of them. Each row therefore pairs the
    // control's pointer with its name instead of looking it up by name.
    const Row rows[] = {
        // main window
        {m.CheckBox30, "CheckBox30", "単一色でカバー", off},
        {m.CheckBox31, "CheckBox31", "画でカバー(JPEG可)", off},
        {m.Label6, "Label6", "読み込み無し", ""},
        {m.CheckBox20, "CheckBox20", "URLやhtmlﾌｧｲﾙでｶﾊﾞｰ", off},
        {m.Edit16, "Edit16", "", display::Tvesk2e::kDefaultWebCoverAddress},
        {m.CheckBox21, "CheckBox21", "htmlを操作不可に", off},
        {m.Button18, "Button18", "合わせる", ""},
        {m.CheckBox10, "CheckBox10", "表示部背景色でクロマキーする", off},
        {m.CheckBox11, "CheckBox11", "フェードアウト／イン", off},
        {m.CheckBox19, "CheckBox19", "表示部とﾃﾛｯﾌﾟを前面にする", off},
        {m.CheckBox68, "CheckBox68", "クリックすると消える", off},
        {m.CheckBox15, "CheckBox15", "背景表示(JPG可）", off},
        {m.CheckBox14, "CheckBox14", "常に前面にする", on},
        {m.Edit97, "Edit97", "", ""},
        // eight-person monitor
        {monitor.CheckBox2, "CheckBox2", "自動的に上から入力順に表示する。", off},
        {monitor.CheckBox3, "CheckBox3", "枠無し", off},
        {monitor.Edit1, "Edit1", "", ""},
        // liaison window
        {liaison.RichEdit1, "RichEdit1", "", ""},
        {liaison.RichEdit2, "RichEdit2", "", ""},
        // karaoke remote
        {karaoke.CheckBox58, "CheckBox58", "自分に表示", off},
        {karaoke.CheckBox59, "CheckBox59", "ﾊﾟｰﾄﾅｰに送信", off},
        {karaoke.CheckBox60, "CheckBox60", "受信する", off},
        {karaoke.Edit2, "Edit2", "", "4"},
        {karaoke.Edit3, "Edit3", "", "10"},
        {karaoke.CheckBox3, "CheckBox3", "ﾊﾟｰﾄﾅｰに送信", off},
        {karaoke.CheckBox4, "CheckBox4", "受信する", off},
        {karaoke.Edit4, "Edit4", "", "1"},
        {karaoke.Edit5, "Edit5", "", "2"},
        {karaoke.Edit7, "Edit7", "", "20"},
        // slide pre-roll
        {slide.CheckBox11, "CheckBox11", "自分に表示する", on},
        {slide.CheckBox1, "CheckBox1", "送信する", on},
        {slide.CheckBox3, "CheckBox3", "読込み時、目次に「ページ全体」指定も表示する", off},
        {slide.CheckBox6, "CheckBox6", "動画の再生指示の時、枠のみ表示", off},
        {slide.CheckBox5, "CheckBox5", "連動スクロール", on},
        // handwriting pad
        {pad.CheckBox1, "CheckBox1", "パートナーから受信する。", off},
        {pad.CheckBox4, "CheckBox4", "メインウィンドの「枠なし」画面に表示する。", off},
        {pad.CheckBox2, "CheckBox2", "カットシートを固定の大きさにする。", off},
        // telop window
        {telop.CheckBox7, "CheckBox7", "この枠内の基本設定も送信する", on},
        {telop.CheckBox12, "CheckBox12", "テロップを受信しない", off},
        {telop.CheckBox13, "CheckBox13", "設定を受信しない", off},
        {telop.Edit1, "Edit1", "", ""},
        {telop.CheckBox5, "CheckBox5", "テロップウィンドを消す（*)", on},
        {telop.CheckBox1, "CheckBox1", "繰り返す", off},
        {telop.CheckBox2, "CheckBox2", "前面に表示", on},
        {telop.Edit4, "Edit4", "", "0"},
        {telop.Edit2, "Edit2", "", "50"},
        {telop.Edit3, "Edit3", "", "3"},
        {telop.CheckBox4, "CheckBox4", "表示上部に同じ幅で重ねて表示", on},
        {telop.CheckBox9, "CheckBox9", "上で指定した位置に移動する", on},
        {telop.CheckBox8, "CheckBox8", "設定画面を表示する（*)", on},
        {telop.CheckBox11, "CheckBox11", "スクロールを左端で止める（*を外すこと）", off},
        {telop.CheckBox3, "CheckBox3", "高さを文字大きさで自動調整する", on},
        {telop.CheckBox10, "CheckBox10", "その時、高さを初期値に戻す", on},
        {telop.CheckBox14, "CheckBox14", "表示下部に同じ幅で重ねて表示", off},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A null pointer ends the test here, before Name() would dereference it. The checks below
        // only record a failure, so the remaining rows still run.
        ASSERT_NE(r.control, nullptr);
        EXPECT_EQ(r.control->Name(), r.name);
        const auto [caption, start] = shown(r.control);
        EXPECT_EQ(caption, sj(r.caption));
        EXPECT_EQ(start, sj(r.start));
    }

    // What is no caption or text.
    EXPECT_EQ(m.TrackBar1->Name(), "TrackBar1");
    EXPECT_EQ(m.TrackBar1->Min(), 0);
    EXPECT_EQ(m.TrackBar1->Max(), 255);
    // The start position is the upper end of the range, not zero.
    EXPECT_EQ(m.TrackBar1->Position(), 255);
    EXPECT_EQ(m.Label34->Name(), "Label34");
    EXPECT_EQ(m.ColorDialog6.Color, ui::clBlack);
    EXPECT_EQ(liaison.ColorDialog1.Color, ui::clRed);
    EXPECT_EQ(karaoke.ColorDialog1.Color, ui::clRed);
    EXPECT_EQ(telop.Image2->Name(), "Image2");
    EXPECT_EQ(telop.Edit1->MaxLength(), 1000);
    EXPECT_EQ(liaison.RichEdit1->MaxLength(), 254);
    // Both must point to the same object, so what the table checks for Edit1 also holds for the
    // first text cell.
    EXPECT_EQ(monitor.Edit1, monitor.textCells[0]) << "the first row's text cell";
}

TEST_F(OptionControls, EachSitsOnItsPageOrGroupAndEveryNameOfAWindowIsItsOwn)
{
    auto& m = w();
    const struct {
        const Control* control;
        const char* container; // the group's caption, or the page's
    } places[] = {
        {m.CheckBox30, "デスクトップをカバー"},
        {m.CheckBox31, "デスクトップをカバー"},
        {m.Label6, "デスクトップをカバー"},
        {m.CheckBox20, "デスクトップをカバー"},
        {m.Edit16, "デスクトップをカバー"},
        {m.CheckBox21, "デスクトップをカバー"},
        {m.Button18, "パートナーと位置・大きさ・行数を合わせる"},
        {m.CheckBox10, "透明"},
        {m.CheckBox11, "透明"},
        {m.TrackBar1, "透明"},
        {m.CheckBox19, "PowerPointの前面に表示"},
        {m.CheckBox68, "マウスカーソルの非表示"},
        {m.CheckBox15, "背景のビットマップ"},
        {m.CheckBox14, "８人モニター"},
        {m.Edit97, "連絡用ウィンド"},
        {p().karaokeRemoteWindow().CheckBox58, "カラオケ"},
        {p().karaokeRemoteWindow().Edit2, "カラオケ"},
        {p().karaokeRemoteWindow().CheckBox2, "文字ｶﾗｵｹ"},
        {p().karaokeRemoteWindow().Edit6, "文字ｶﾗｵｹ"},
        {p().karaokeRemoteWindow().Edit7, "文字ｶﾗｵｹ"},
    };
    for (const auto& pl : places)
        EXPECT_EQ(containerCaption(pl.control), sj(pl.container)) << pl.control->Name();
    // The display pages of these groups.
    EXPECT_EQ(m.CheckBox30->Parent()->Parent(), m.TabDisplay1);
    // Control, then group, then page: the depth is fixed at two steps. A panel put between them
    // would fail here, though containerCaption() would still find the group.
    EXPECT_EQ(m.Button18->Parent()->Parent(), m.TabDisplay1);
    EXPECT_EQ(m.TrackBar1->Parent()->Parent(), m.TabDisplay2);
    EXPECT_EQ(m.Edit97->Parent()->Parent(), m.TabAux);

    // The panels whose sizes are settings hold their windows' parts.
    auto& monitor = p().eightPersonMonitorWindow();
    for (const ui::Edit* cell : monitor.nameCells)
        EXPECT_EQ(cell->Parent(), monitor.Panel1) << cell->Name();
    EXPECT_EQ(p().liaisonWindow().RichEdit1->Parent(), p().liaisonWindow().Panel1);
    EXPECT_EQ(p().karaokeRemoteWindow().CheckBox59->Parent(), p().karaokeRemoteWindow().Panel2);
    EXPECT_EQ(p().karaokeRemoteWindow().CheckBox3->Parent(), p().karaokeRemoteWindow().Panel4);
    EXPECT_EQ(p().handwritingPadWindow().CheckBox4->Parent(), p().handwritingPadWindow().Panel1);

    // The settings find a window's controls by name: no name twice.
    for (display::ToolWindow* window : p().toolWindows()) {
        // A fresh set for each window, because a name may recur in another window but not within
        // one.
        std::multiset<std::string> names;
        collectNames(*window, names);
        // A repeated name is visited once per occurrence, so a name used twice reports two
        // failures. Two controls with an empty name fail as well.
        for (const std::string& n : names)
            EXPECT_EQ(names.count(n), 1u) << window->Name() << " " << n;
    }
}

} // namespace
} // namespace mirelo::testing
