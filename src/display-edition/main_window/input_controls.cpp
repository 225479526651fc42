// Controls and handlers of the input part (RichEdit1), its options on the
// page "入力１", and the switches of the column fold and the line-break
// rule, created after the caption screen's controls like the rest of the
// form resource.
#include "platform/ui/form_layout.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;
using ui::Control;

namespace {

// The input part holds at most this many characters; a line break counts
// as one, as the rich edit counts it.
constexpr std::size_t kInputMaxChars = 254;

// The byte length of the first max characters of t (CR LF one character).
std::size_t bytesOfChars(const Bytes& t, std::size_t max, std::size_t* total)
{
    std::size_t i = 0, chars = 0, cut = t.size();
    while (i < t.size()) {
        if (chars == max && cut == t.size())
            cut = i;
        const std::size_t len = t.compare(i, 2, "\r\n") == 0 ? 2 : text::charLengthAt(t, i);
        i += len;
        ++chars;
    }
    if (total)
        *total = chars;
    return cut;
}

} // namespace

void Tvesk2e::createInputControls()
{
    // The input part: its place is given by the input and monitor layout;
    // here it stands below the caption screen. The control's own byte limit
    // is off; the character limit is kept by its change handler.
    RichEdit1 = place<ui::RichEdit>(this, "RichEdit1", 0, 200, 640, 40);
    RichEdit1->setMaxLength(0);

    // Page "入力１".
    TabInput1 = Control::create<ui::TabSheet>(PageControl1, "TabSheet5", sj("入力１"));
    ui::TabSheet* p = TabInput1;
    CheckBox52 = place<ui::CheckBox>(p, "CheckBox52", 4, 4, 240, 20, sj("Ｆ７キーを訂正キーにする。"));
    Edit94 = place<ui::Edit>(p, "Edit94", 248, 4, 150, 20, sj("訂正：↑の「"));
    Edit95 = place<ui::Edit>(p, "Edit95", 402, 4, 150, 20, sj("」は「」です。"));
    CheckBox43 = place<ui::CheckBox>(p, "CheckBox43", 4, 28, 240, 20, sj("くくる。"));
    Edit78 = place<ui::Edit>(p, "Edit78", 248, 28, 40, 20, sj("「"));
    Edit79 = place<ui::Edit>(p, "Edit79", 292, 28, 40, 20, sj("」"));
    place<ui::Label>(p, "Label90", 340, 32, 60, 14, sj("Shift+F8"));
    Edit5 = place<ui::Edit>(p, "Edit5", 402, 28, 40, 20, sj("♪"));
    Edit7 = place<ui::Edit>(p, "Edit7", 446, 28, 40, 20, sj("♪"));
    CheckBox50 = place<ui::CheckBox>(p, "CheckBox50", 4, 52, 240, 20, sj("Ｄｅｌキー/Clsキーにする。"));

    // Switches of pages not built yet ("表示２", "表示４" and the tags), kept
    // hidden until those pages exist.
    auto* hidden = place<ui::Panel>(p, "Panel31", 0, 0, 10, 10);
    hidden->setVisible(false);
    Edit20 = place<ui::Edit>(hidden, "Edit20", 0, 0, 40, 20, sj("20"));
    CheckBox37 = place<ui::CheckBox>(hidden, "CheckBox37", 0, 0, 200, 20, sj("表示の右端で折り返さない。"));
    CheckBox51 = place<ui::CheckBox>(hidden, "CheckBox51", 0, 0, 200, 20, sj("「。」「、」等禁則。"));
    CheckBox32 = place<ui::CheckBox>(hidden, "CheckBox32", 0, 0, 200, 20, sj("「`」＋半角文字で表示指定する"));
    CheckBox46 = place<ui::CheckBox>(hidden, "CheckBox46", 0, 0, 200, 20, sj("表示・送受信する。"));
    CheckBox16 = place<ui::CheckBox>(hidden, "CheckBox16", 0, 0, 200, 20, sj("再描画する（従来と同じ）"));
    CheckBox29 = place<ui::CheckBox>(hidden, "CheckBox29", 0, 0, 200, 20, sj("表示が下まで行ったら上に戻る"));

    // The control reports key-down only: Enter's key press (the commit)
    // follows its key-down here, and consumes the key so that no line break
    // goes in; Ctrl+Enter is left to the control.
    RichEdit1->OnKeyUp = [this](int key) { RichEdit1KeyUp(key); };
    RichEdit1->OnKeyDown = [this](int& key, ui::ShiftState shift) {
        RichEdit1KeyDown(key, shift);
        if (key == 13 && !shift.ctrl) {
            char c = 13;
            RichEdit1KeyPress(c);
            if (c == 0)
                key = 0;
        }
    };
    RichEdit1->OnChange = [this]() {
        const Bytes t = RichEdit1->Text();
        std::size_t chars = 0;
        const std::size_t cut = bytesOfChars(t, kInputMaxChars, &chars);
        if (chars <= kInputMaxChars)
            return;
        RichEdit1->setText(t.substr(0, cut));
        RichEdit1->setSelStart(static_cast<int>(cut));
        RichEdit1->setSelLength(0);
    };
    RichEdit2->OnKeyDown = [this](int& key, ui::ShiftState) { RichEdit2KeyDown(key); };
    CheckBox52->OnClick = [this]() { CheckBox52Click(); };
    CheckBox43->OnClick = [this]() { CheckBox43Click(); };
    CheckBox50->OnClick = [this]() { CheckBox50Click(); };
    CheckBox24->OnClick = [this]() { CheckBox24Click(); };
    CheckBox37->OnClick = [this]() { CheckBox37Click(); };
    CheckBox51->OnClick = [this]() { CheckBox51Click(); };
}

} // namespace mirelo::display
