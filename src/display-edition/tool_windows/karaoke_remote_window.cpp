#include "display-edition/tool_windows/karaoke_remote_window.h"

#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

TForm7::TForm7(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form7", "カラオケ・リモコン(ctrl+k)")
{
    channelCaption_ = sj("カラオケ・リモコン(ctrl+k)");
    setFormStyle(Style::StayOnTop);
    CheckBox1 = ui::Control::create<ui::CheckBox>(this, "CheckBox1", sj("記録する"));
    RichEdit1 = ui::Control::create<ui::RichEdit>(this, "RichEdit1");
    RichEdit1->setWordWrap(false);
    RichEdit1->setMaxLength(655360);
    RichEdit1->addLine(sj(",●,カラオケ前ロールは、ここに記録、読み込みされます。"));
    // Every change counts, the record lines' by their known size and any
    // other (a load, an edit) by a measure at the next record line.
    RichEdit1->OnChange = [this] { recordLength_.changed(); };
    CheckBox2 = ui::Control::create<ui::CheckBox>(this, "CheckBox2", sj("自分に表示"));
    Edit6 = ui::Control::create<ui::Edit>(this, "Edit6", "0");
    ColorDialog2.Color = ui::clRed;
    Edit6->OnChange = [this] { CharacterCount = text::strToInt(Edit6->Text()); };
    NMUDP1 = makeSocket(PortRole::Karaoke, nullptr);
    NMUDP2 = makeSocket(PortRole::CharKaraoke, nullptr);
}

void TForm7::AppendRecordLine(const std::string& mark, const std::string& text)
{
    const app::TimeOfDay t = services_.timeOfDay();
    const std::string line = text::intToStr(t.hour) + ":" + text::intToStr(t.minute) + ":" +
                             text::intToStr(t.second) + ":" + text::intToStr(t.millisecond) + "," + mark + "," + text;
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
