#include "display-edition/tool_windows/karaoke_remote_window.h"

#include "display-edition/main_window/main_window.h"
#include "suite/lan/text_line.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>

namespace mirelo::display {

using text::sj;

namespace {

// The window as it is designed, 531 by 217: the two pages on top, the
// recorder below them.
constexpr int kDesignWidth = 531;
constexpr int kDesignHeight = 217;
constexpr int kPagesHeight = 120;
constexpr int kRecorderTop = kPagesHeight + 4;
constexpr int kRecorderListTop = kRecorderTop + 24;

} // namespace

TForm7::TForm7(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form7", "カラオケ・リモコン(ctrl+k)")
{
    channelCaption_ = sj("カラオケ・リモコン(ctrl+k)");
    setFormStyle(Style::StayOnTop);
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);
    // The recorder lies below the pages: its switch, then its list down to
    // the window's foot.
    CheckBox1 = place<ui::CheckBox>(this, "CheckBox1", 8, kRecorderTop, 100, 20, sj("記録する"));
    RichEdit1 = place<ui::RichEdit>(this, "RichEdit1", 0, kRecorderListTop, kDesignWidth,
                                    kDesignHeight - kRecorderListTop);
    RichEdit1->setWordWrap(false);
    RichEdit1->setMaxLength(655360);
    RichEdit1->addLine(sj(",●,カラオケ前ロールは、ここに記録、読み込みされます。"));
    // Every change counts, the record lines' by their known size and any
    // other (a load, an edit) by a measure at the next record line.
    RichEdit1->OnChange = [this] { recordLength_.changed(); };
    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 0, kDesignWidth, kPagesHeight);
    TabSheet1 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("カラオケ"));
    TabSheet2 = ui::Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("文字ｶﾗｵｹ"));
    for (ui::TabSheet* page : PageControl1->pages())
        page->setBounds(0, 0, 527, 92);

    Panel2 = place<ui::Panel>(TabSheet1, "Panel2", 0, 0, 527, 89);
    CheckBox58 = place<ui::CheckBox>(Panel2, "CheckBox58", 8, 8, 100, 20, sj("自分に表示"));
    CheckBox59 = place<ui::CheckBox>(Panel2, "CheckBox59", 112, 8, 110, 20, sj("ﾊﾟｰﾄﾅｰに送信"));
    CheckBox60 = place<ui::CheckBox>(Panel2, "CheckBox60", 226, 8, 80, 20, sj("受信する"));
    Edit2 = place<ui::Edit>(Panel2, "Edit2", 8, 34, 40, 22, sj("4"));
    Edit3 = place<ui::Edit>(Panel2, "Edit3", 56, 34, 40, 22, sj("10"));
    TrackBar1 = place<ui::TrackBar>(Panel2, "TrackBar1", 104, 34, 410, 30, 0, 100, 0);
    TrackBar1->setFrequency(10);
    ColorDialog1.Color = ui::clRed;

    Panel4 = place<ui::Panel>(TabSheet2, "Panel4", 0, 0, 527, 90);
    CheckBox2 = place<ui::CheckBox>(Panel4, "CheckBox2", 8, 8, 100, 20, sj("自分に表示"));
    CheckBox3 = place<ui::CheckBox>(Panel4, "CheckBox3", 112, 8, 110, 20, sj("ﾊﾟｰﾄﾅｰに送信"));
    CheckBox4 = place<ui::CheckBox>(Panel4, "CheckBox4", 226, 8, 80, 20, sj("受信する"));
    Edit4 = place<ui::Edit>(Panel4, "Edit4", 8, 34, 40, 22, sj("1"));
    Edit5 = place<ui::Edit>(Panel4, "Edit5", 56, 34, 40, 22, sj("2"));
    Edit7 = place<ui::Edit>(Panel4, "Edit7", 104, 34, 40, 22, sj("20"));
    Edit6 = place<ui::Edit>(Panel4, "Edit6", 152, 34, 40, 22, "0");
    UpDown4 = place<ui::UpDown>(Panel4, "UpDown4", 48, 34, 8, 22, 1, 100, 1);
    UpDown5 = place<ui::UpDown>(Panel4, "UpDown5", 96, 34, 8, 22, 1, 100, 2);
    UpDown6 = place<ui::UpDown>(Panel4, "UpDown6", 144, 34, 8, 22, 1, 999, 20);
    ColorDialog2.Color = ui::clRed;
    Edit6->OnChange = [this] { CharacterCount = text::strToInt(Edit6->Text()); };
    OnResize = [this] {
        RichEdit1->setWidth(Width());
        RichEdit1->setHeight(std::max(0, Height() - kRecorderListTop));
    };
    NMUDP1 = &main_.LanStation.open(PortRole::Karaoke, nullptr);
    NMUDP2 = &main_.LanStation.open(PortRole::CharKaraoke, nullptr);
}

void TForm7::AppendRecordLine(const std::string& mark, const std::string& text)
{
    const std::string line =
        lan::timeOfDayText(services_.timeOfDay().msSinceMidnight()) + "," + mark + "," + text;
    // The list keeps to its limit: a session recorded for hours stays a
    // list the player can read back, not an ever-growing one.
    const std::size_t length = recordLength_.get([this] { return RichEdit1->Text().size(); });
    if (length + line.size() + 2 > static_cast<std::size_t>(RichEdit1->MaxLength()))
        return;
    recordLength_.expect(static_cast<long long>(line.size()) + 2);
    RichEdit1->addLine(line);
    recordLength_.cancelExpectation();
}

} // namespace mirelo::display
