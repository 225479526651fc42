// The backquote tags' options on the page "表示３": the tag switch and the
// options it excludes, the colour table of the colour tags, the eight
// picture slots of the picture tags with their loaders, and the picture
// width. Drawing a tagged row reads them through tagColour, pictureSlot and
// pictureWidthBlanks.
#include "display-edition/main_window/main_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"


namespace mirelo::display {

using text::intToStr;
using text::sj;
using text::strToInt;

namespace {

struct TagColourDesign {
    const char* button;
    const char* label;
    const char* caption;
    ui::Color factory;
};

constexpr std::array<TagColourDesign, 8> kTagColours{{
    {"Button23", "Label65", "`１", 255},
    {"Button28", "Label69", "`２", 16711680},
    {"Button33", "Label70", "`３", 65535},
    {"Button34", "Label71", "`４", 16777215},
    {"Button35", "Label72", "`５", 32768},
    {"Button43", "Label96", "`６", 4227327},
    {"Button46", "Label97", "`７", 16776960},
    {"Button48", "Label99", "`８", 16711935},
}};

struct PictureSlotDesign {
    const char* button;
    const char* label;
    const char* image;
    const char* caption;
};

constexpr std::array<PictureSlotDesign, 8> kPictureSlots{{
    {"Button37", "Label80", "Image8", "`ａ"},
    {"Button38", "Label90", "Image9", "`ｂ"},
    {"Button40", "Label91", "Image10", "`ｃ"},
    {"Button42", "Label92", "Image11", "`ｄ"},
    {"Button51", "Label103", "Image12", "`ｅ"},
    {"Button54", "Label104", "Image13", "`ｆ"},
    {"Button63", "Label105", "Image14", "`ｇ"},
    {"Button64", "Label108", "Image15", "`ｈ"},
}};

// The slot thumbnails on the page.
constexpr int kThumbWidth = 65;
constexpr int kThumbHeight = 49;

} // namespace

namespace {

void tagColourButtonClick(Tvesk2e& w, int n)
{
    // One dialog for the eight buttons: it opens on the last colour chosen.
    if (!w.ColorDialog3.Execute(w.services().dialogs))
        return;
    setTagColour(w, n, intToStr(w.ColorDialog3.Color));
}

void pictureSlotButtonClick(Tvesk2e& w, int slot)
{
    if (!choosePictureFile(w))
        return;
    const Tvesk2e::PictureSlot& s = w.RowValues.pictureSlots()[static_cast<std::size_t>(slot)];
    const Bytes before = s.name->Caption();
    // Only the bare name counts: the file read is always the program
    // folder's, whatever folder was browsed.
    const Bytes name = ui::chosenFileName(w.OpenDialog1.Path);
    s.name->setCaption(name);
    if (existingProgramFile(w, name)) {
        if (w.LoadPictureSlot(slot) == ui::PictureLoad::TooLarge) {
            s.name->setCaption(before);
            throw ui::pictureTooLargeError(name);
        }
        return;
    }
    s.name->setCaption(before);
    w.warn(sj("ファイルが見つかりません。\n\n画ファイルはＭｉｒｅｌｏと同じフォルダーに置く必要があります。\n\n"
            "他のフォルダーは参照はできますが、読み込みできません。"));
}

} // namespace

void createTagControls(Tvesk2e& w)
{
    ui::TabSheet* page = w.TabDisplay3;
    w.UpDown10 = place<ui::UpDown>(page, "UpDown10", 98, 32, 16, 22, 1, 100, 2);
    place<ui::Label>(page, "Label19", 120, 35, 300, 14, sj("全角空白何文字分（画のタグの後に空白を入れる）"));

    auto* colours = place<ui::GroupBox>(page, "GroupBox40", 4, 60, 620, 70, sj("文字色"));
    for (std::size_t k = 0; k < kTagColours.size(); ++k) {
        const TagColourDesign& d = kTagColours[k];
        const int x = 8 + static_cast<int>(k) * 74;
        Tvesk2e::TagColourEntry& e = w.RowValues.TagColourTable[k];
        e.button = place<ui::Button>(colours, d.button, x, 18, 40, 22, sj(d.caption));
        e.label = place<ui::Label>(colours, d.label, x, 44, 70, 14, Bytes());
        const int n = static_cast<int>(k) + 1;
        e.button->OnClick = [&w, n]() { tagColourButtonClick(w, n); };
    }
    writeFactoryTagColours(w);
    w.Button65 = place<ui::Button>(page, "Button65", 4, 134, 60, 22, sj("全"));

    auto* pictures = place<ui::GroupBox>(page, "GroupBox41", 4, 160, 620, 150, sj("画"));
    for (std::size_t i = 0; i < kPictureSlots.size(); ++i) {
        const PictureSlotDesign& d = kPictureSlots[i];
        const int x = 8 + static_cast<int>(i) * 74;
        Tvesk2e::PictureSlot& s = w.RowValues.PictureSlots[i];
        s.button = place<ui::Button>(pictures, d.button, x, 18, 40, 22, sj(d.caption));
        s.image = place<ui::Image>(pictures, d.image, x, 44, kThumbWidth, kThumbHeight);
        s.image->setStretch(true);
        s.name = place<ui::Label>(pictures, d.label, x, 96, 70, 14, sj("読込無し"));
        const int slot = static_cast<int>(i);
        s.button->OnClick = [&w, slot]() { pictureSlotButtonClick(w, slot); };
    }
    w.Button50 = place<ui::Button>(pictures, "Button50", 8, 118, 60, 24, sj("消去"));

    w.CheckBox32->OnClick = [&w]() { w.CheckBox32Click(); };
    w.Button65->OnClick = [&w]() { w.Button65Click(); };
    w.Button50->OnClick = [&w]() { w.Button50Click(); };
    w.Edit19->OnChange = [&w]() { w.Edit19Change(); };
    w.UpDown10->OnClick = [&w]() { w.UpDown10Click(); };
}

void Tvesk2e::CheckBox32Click()
{
    if (!CheckBox32->Checked()) {
        // What needs the tags goes with them, each through its own handler.
        CheckBox34->setChecked(false);
        CheckBox37->setChecked(false);
        CheckBox45->setChecked(false);
        CheckBox46->setChecked(false);
        RedrawScreen1();
        RedrawScreen2();
        return;
    }
    if (CheckBox13->Checked() || CheckBox29->Checked()) {
        warn(sj("「縦書き」または「表示が下まで行ったら上に戻る」の時は指定できません。"));
        CheckBox32->setChecked(false);
    }
    // Tags switched on start from the plain colour, not from whatever a
    // tagged row left when they were last on.
    if (CheckBox32->Checked())
        Screen.tagRows().restart(Screen.taggedRowSettings().plainState());
    // The undo repaint redraws rows plain: it goes, also when the tags were
    // refused, and says so once the window is up.
    if (CheckBox16->Checked()) {
        CheckBox16->setChecked(false);
        if (!Startup.done())
            return;
        warn(sj("「表示２」ページの「Ｕｎｄｏの表示方法」のチェックを外しました。 "));
    }
    RedrawScreen1();
    RedrawScreen2();
}

void setTagColour(Tvesk2e& w, int n, const Bytes& decimal)
{
    if (n < 1 || n > static_cast<int>(w.RowValues.TagColourTable.size()))
        return;
    // Converted once here, so that a bad number is reported as it is given
    // and the rows go on drawing with the last good one.
    const int colour = strToInt(decimal);
    Tvesk2e::TagColourEntry& e = w.RowValues.TagColourTable[static_cast<std::size_t>(n - 1)];
    e.colour = colour;
    e.label->setCaption(decimal);
    ui::FontSpec f = e.label->font();
    f.Color = colour;
    e.label->setFont(f);
}

void writeFactoryTagColours(Tvesk2e& w)
{
    for (std::size_t k = 0; k < kTagColours.size(); ++k)
        setTagColour(w, static_cast<int>(k) + 1, intToStr(kTagColours[k].factory));
}

int tagColour(const Tvesk2e& w, int n)
{
    if (n < 1 || n > static_cast<int>(w.RowValues.tagColourTable().size()))
        return w.RichEdit2->font().Color;
    return w.RowValues.tagColourTable()[static_cast<std::size_t>(n - 1)].colour;
}

const ui::Bitmap* pictureSlot(const Tvesk2e& w, int i)
{
    if (i < 0 || i >= static_cast<int>(w.RowValues.pictureSlots().size()))
        return nullptr;
    const ui::Bitmap& b = w.RowValues.pictureSlots()[static_cast<std::size_t>(i)].image->Picture();
    return b.Empty() ? nullptr : &b;
}

void Tvesk2e::Button65Click()
{
    for (std::size_t k = 0; k < RowValues.tagColourTable().size(); ++k)
        setTagColour(*this, static_cast<int>(k) + 1, intToStr(FontDialog1.Font.Color));
}


ui::PictureLoad Tvesk2e::LoadPictureSlot(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(RowValues.pictureSlots().size()))
        return ui::PictureLoad::NotAPicture;
    const PictureSlot& s = RowValues.pictureSlots()[static_cast<std::size_t>(slot)];
    const Bytes name = s.name->Caption();
    // A name from a settings line or a partner names a file of the program
    // folder and nothing else; before the start-up timer there is no folder.
    if (Startup.programFolder().empty() || ui::pictureKindOf(name) == ui::PictureKind::None)
        return ui::PictureLoad::NotAPicture;
    const std::optional<std::filesystem::path> file = sys::bareProgramFile(Startup.programFolder(), name);
    if (!file)
        return ui::PictureLoad::NotAPicture;
    // Read without following a link planted at the name, and decoded aside
    // first: a file that does not decode raises (the
    // application reports it) and the slot keeps its picture.
    ui::Bitmap picture;
    const ui::PictureLoad loaded = loadPicture(*this, picture, *file, sys::FollowLinks::No);
    if (loaded == ui::PictureLoad::Loaded) {
        s.image->Picture() = picture;
        s.image->Invalidate();
    }
    return loaded;
}

void Tvesk2e::ClearPictureSlots()
{
    for (const PictureSlot& s : RowValues.pictureSlots()) {
        ui::Bitmap& b = s.image->Picture();
        b = Image4->Picture();
        ui::Canvas& c = b.Canvas();
        c.Pen.Color = RichEdit2->color();
        c.Brush.Color = RichEdit2->color();
        c.Brush.Style = ui::BrushStyle::Solid;
        c.Rectangle(0, 0, b.Width(), b.Height());
        s.image->Invalidate();
        s.name->setCaption(sj("消去"));
    }
}

void Tvesk2e::Button50Click()
{
    ClearPictureSlots();
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::Edit19Change()
{
    const int blanks = strToInt(Edit19->Text());
    RowValues.setPictureWidthBlanks(blanks);
    if (CheckBox32->Checked()) {
        RedrawScreen1();
        RedrawScreen2();
    }
    ui::followEdit(*UpDown10, *Edit19);
}

void Tvesk2e::UpDown10Click() { ui::writePositionInto(*UpDown10, *Edit19); }

} // namespace mirelo::display
