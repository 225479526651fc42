// A key table bound to two windows, one of which comes later, as an
// edition's tool windows do: the key's control found by its name, its value
// read for the writer, and set as the user would, its reaction run once and
// only on a change.
#include "suite/settings/forms/form_binding.h"
#include "suite/settings/setting_line.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/track_bar.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace mirelo::settings {
namespace {

using text::sj;

// Builds a key's row without the table macros of an edition. The switch words are copied into the
// spec's own strings, and they stay empty for keys that are no switch.
KeySpec spec(int key, std::string window, std::string control, Property property, ValueForm form,
             SwitchWords words = {})
{
    KeySpec k;
    k.key = key;
    k.window = std::move(window);
    k.control = std::move(control);
    k.property = property;
    k.form = form;
    k.onWord = std::string(words.on);
    k.offWord = std::string(words.off);
    return k;
}

// An empty control name means the window itself, as for kWidth and kShown, and Property::Member
// means a number the directory keeps instead of a control. kNoControl names an edit that is never
// placed.
const KeySpec kText = spec(4, "TMain", "Edit4", Property::Text, ValueForm::Integer);
const KeySpec kAddress = spec(404, "TMain", "Edit16", Property::Text, ValueForm::WebAddress);
const KeySpec kSwitch = spec(35, "TMain", "CheckBox1", Property::Checked, ValueForm::Switch, kOnOff);
const KeySpec kBold = spec(129, "TMain", "Edit4", Property::FontBold, ValueForm::Switch, kBoldStyle);
const KeySpec kSize = spec(16, "TMain", "Edit4", Property::FontSize, ValueForm::Integer);
const KeySpec kWidth = spec(1, "TMain", "", Property::Width, ValueForm::Integer);
const KeySpec kSlider = spec(14, "TMain", "TrackBar1", Property::Position, ValueForm::Integer);
const KeySpec kMember = spec(11, "TMain", "InputterCount", Property::Member, ValueForm::Integer);
const KeySpec kShown = spec(121, "TTool", "", Property::Visible, ValueForm::Switch, {"shown", "hidden"});
const KeySpec kToolText = spec(150, "TTool", "Edit1", Property::Text, ValueForm::Text);
const KeySpec kNoControl = spec(7, "TMain", "Edit99", Property::Text, ValueForm::Text);

// The fixture is its own FormDirectory: the binding asks it for windows and member numbers, so a
// test changes what the binding finds by changing the fixture.
class FormBindingTest : public ::testing::Test, public FormDirectory {
protected:
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form main{app, "TMain", sj("主")};
    std::unique_ptr<ui::Form> tool; // made later, as the tool windows are
    int inputterCount = 3;
    // Just these two keys are in the table, which limits writtenLines and currentLine. The other
    // specs are handed to the binding directly and need no row here.
    KeyTable keys{{kText, kSwitch}};
    // Members are built in the order they are declared, so this has to stay below keys, as main
    // has to stay below app, and app below sched and dialogs.
    FormBinding binding{keys, *this};

    ui::Edit* edit4 = nullptr;
    ui::CheckBox* box = nullptr;
    ui::TrackBar* slider = nullptr;
    int editChanges = 0;
    int boxClicks = 0;

    void SetUp() override
    {
        // The edit sits in a group box: names are found at any depth.
        auto* group = ui::place<ui::GroupBox>(&main, "GroupBox1", 0, 0, 300, 200, sj("組"));
        edit4 = ui::place<ui::Edit>(group, "Edit4", 8, 8, 80, 24);
        box = ui::place<ui::CheckBox>(&main, "CheckBox1", 8, 40, 80, 24, sj("加速"));
        ui::place<ui::Edit>(&main, "Edit16", 8, 70, 200, 24);
        slider = ui::place<ui::TrackBar>(&main, "TrackBar1", 8, 100, 200, 24);
        // The positions 7 and 4 used below lie within this maximum.
        slider->setMax(10);
        edit4->OnChange = [this] { ++editChanges; };
        box->OnClick = [this] { ++boxClicks; };
    }

    void makeTool()
    {
        // Until this has run, form("TTool") gives null, which is how the tests play a window that
        // is not there yet.
        tool = std::make_unique<ui::Form>(app, "TTool", sj("道具"));
        ui::place<ui::Edit>(tool.get(), "Edit1", 0, 0, 80, 24);
    }

    ui::Form* form(std::string_view window) const override
    {
        // The method is const but hands out a form to be changed; the cast is allowed because main
        // itself is not a const object.
        if (window == "TMain")
            return const_cast<ui::Form*>(&main);
        if (window == "TTool")
            return tool.get();
        return nullptr;
    }
    std::optional<int> member(const KeySpec& k) const override
    {
        // Window and name must both match. Any other member key has no value, which is different
        // from a value of 0.
        if (k.window == "TMain" && k.control == "InputterCount")
            return inputterCount;
        return std::nullopt;
    }
    void setMember(const KeySpec& k, int value) override
    {
        if (k.window == "TMain" && k.control == "InputterCount")
            inputterCount = value;
    }
};

TEST_F(FormBindingTest, FindsAKeysControlByNameAtAnyDepthAndTheWindowForItsOwnKeys)
{
    EXPECT_EQ(binding.control(kText), edit4);
    EXPECT_EQ(binding.control(kSwitch), box);
    // The empty control name resolves to the window. A member key and an unknown name both give
    // null instead of raising, and reading the unknown one gives no value.
    EXPECT_EQ(binding.control(kWidth), &main);
    EXPECT_EQ(binding.form(kText), &main);
    EXPECT_EQ(binding.control(kMember), nullptr);
    EXPECT_EQ(binding.control(kNoControl), nullptr);
    EXPECT_EQ(binding.valueOf(kNoControl), std::nullopt);
}

TEST_F(FormBindingTest, ReadsEachPropertyAsTheWriterPutsItDown)
{
    edit4->setText("6");
    box->setChecked(true);
    main.setWidth(640);
    slider->setPosition(7);
    // The font is read, changed and put back whole, so bold and size are set together and the rest
    // of it is kept.
    ui::FontSpec f = edit4->font();
    f.Bold = true;
    f.Size = 14;
    edit4->setFont(f);

    EXPECT_EQ(binding.valueOf(kText), "6");
    EXPECT_EQ(binding.valueOf(kSwitch), "on");
    EXPECT_EQ(binding.valueOf(kWidth), "640");
    EXPECT_EQ(binding.valueOf(kSlider), "7");
    EXPECT_EQ(binding.valueOf(kBold), "fsbold");
    EXPECT_EQ(binding.valueOf(kSize), "14");
    EXPECT_EQ(binding.valueOf(kMember), "3");
    // The two table keys are written with three digits, and the colon at the end stands before an
    // empty comment. currentLine gives the same line without its line break, and an empty string
    // for key 36, which the table lacks.
    EXPECT_EQ(binding.writtenLines(), "004:6:\r\n035:on:\r\n");
    EXPECT_EQ(binding.currentLine(35), "035:on:");
    EXPECT_EQ(binding.currentLine(36), "");
}

TEST_F(FormBindingTest, SetsAsTheUserWouldWithTheReactionOnceAndOnlyOnAChange)
{
    // The second call finds the text already there, so the count stays at 1. A setter that always
    // wrote would run the reaction twice.
    binding.setValue(kText, "8");
    binding.setValue(kText, "8");
    EXPECT_EQ(edit4->Text(), "8");
    EXPECT_EQ(editChanges, 1);

    binding.setValue(kSwitch, "on");
    binding.setValue(kSwitch, "on");
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(boxClicks, 1);
    // Anything but the "on" word is off, the case differing included.
    binding.setValue(kSwitch, "ON");
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(boxClicks, 2);

    binding.setValue(kAddress, "*example.org/a.html");
    EXPECT_EQ(dynamic_cast<ui::Edit*>(binding.control(kAddress))->Text(), "http://example.org/a.html");
    binding.setValue(kBold, "fsbold");
    EXPECT_TRUE(edit4->font().Bold);
    // An oversized font size is not refused: it ends as whatever boundedFontSize makes of it.
    binding.setValue(kSize, "100000");
    EXPECT_EQ(edit4->font().Size, ui::boundedFontSize(100000));
    binding.setValue(kSlider, "4");
    EXPECT_EQ(slider->Position(), 4);
    binding.setValue(kMember, "0");
    EXPECT_EQ(inputterCount, 0);
}

TEST_F(FormBindingTest, ANumberThatIsNoneChangesNothingAndRaises)
{
    edit4->setText("5");
    // The count starts again here, so that it shows what setValue does and not what the preparing
    // setText did.
    editChanges = 0;
    // The conversion has to come before the control or member is touched: "5x" leaves the text at
    // 5 with no reaction, and the empty string leaves the member at 3.
    EXPECT_THROW(binding.setValue(kText, "5x"), text::ConvertError);
    EXPECT_THROW(binding.setValue(kMember, ""), text::ConvertError);
    EXPECT_EQ(edit4->Text(), "5");
    EXPECT_EQ(editChanges, 0);
    EXPECT_EQ(inputterCount, 3);
}

TEST_F(FormBindingTest, AWindowNotThereYetReadsAsNothingAndIsBoundOnceItIs)
{
    EXPECT_EQ(binding.valueOf(kShown), std::nullopt);
    EXPECT_EQ(binding.valueOf(kToolText), std::nullopt);
    // Setting a key of a missing window is passed over quietly, so settings can be applied before
    // the tool windows exist.
    EXPECT_NO_THROW(binding.setValue(kToolText, "x"));

    makeTool();
    // The same binding now reaches the window without being rebuilt, so it must ask the directory
    // again and not keep the earlier null.
    binding.setValue(kToolText, "later");
    EXPECT_EQ(binding.valueOf(kToolText), "later");
    binding.setValue(kShown, "shown");
    EXPECT_TRUE(tool->Visible());
    EXPECT_EQ(binding.valueOf(kShown), "shown");
}

} // namespace
} // namespace mirelo::settings
