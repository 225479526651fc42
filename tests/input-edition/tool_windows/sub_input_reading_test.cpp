// F1 in the sub-input window's boxes: the reading of the latest conversion
// goes in as in the input part (brackets behind the word, or a ruby tag in
// front of it at that box's own anchor), and only once.
#include "sub_input_fixture.h"

namespace mirelo::testing {
namespace {

struct SubInputReading : SubInput {
    void f1(ui::RichEdit& box)
    {
        keyClick(box.widget(), Qt::Key_F1);
        lan.clock.runUntilIdle();
    }
};

TEST_F(SubInputReading, F1PutsTheReadingInTheBoxItWasPressedIn)
{
    w().CheckBox58->setChecked(true);
    sub->RichEdit1->setText(sj("上"));
    sub->RichEdit1->setSelStart(2);
    convert(*sub->RichEdit1, u"かんじ", u"漢字");
    w().RichEdit1->setText("main");
    f1(*sub->RichEdit1);
    EXPECT_EQ(text::toUtf8(sub->RichEdit1->Text()), "上漢字（かんじ）");
    EXPECT_EQ(sub->RichEdit1->SelStart(), 16);
    EXPECT_EQ(w().RichEdit1->Text(), "main") << "the input part is not touched";
    EXPECT_TRUE(w().CapturedReading.empty());
    f1(*sub->RichEdit1);
    EXPECT_EQ(text::toUtf8(sub->RichEdit1->Text()), "上漢字（かんじ）") << "a second F1 has no reading to insert";
}

// The lower box's anchor is where its caret stood at the conversion before,
// whatever the upper box and the input part did meanwhile.
TEST_F(SubInputReading, RubyGoesInFrontOfTheWordAtTheLowerBoxsOwnAnchor)
{
    w().CheckBox59->setChecked(true);
    w().RadioButton2->setChecked(true);
    ui::RichEdit& lower = *sub->RichEdit2;
    lower.setText(sj("前後"));
    moveCaret(lower, 2);
    convert(lower, u"いち", u"一");
    moveCaret(lower, 2);
    convert(lower, u"かんじ", u"漢字");
    EXPECT_EQ(text::toUtf8(lower.Text()), "前漢字一後");
    EXPECT_EQ(sub->Reading2.anchor, 2);
    moveCaret(lower, 6);
    sub->RichEdit1->setText("x");
    f1(lower);
    EXPECT_EQ(text::toUtf8(lower.Text()), "前`rカンジ`s漢字一後");
    EXPECT_EQ(lower.SelStart(), 6 + 6 + 4);
    // The markup going in is a change of the box, which marks the word's
    // end where the caret then stands; F1 makes that the next start.
    EXPECT_EQ(sub->Reading2.anchor, 12);
    EXPECT_EQ(sub->Reading2.caret, 16);
    EXPECT_EQ(sub->RichEdit1->Text(), "x");
}

} // namespace
} // namespace mirelo::testing
