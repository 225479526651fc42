#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

namespace mirelo::ui {
namespace {

TEST(DialogComponents, HoldTheirValueOpenOnItAndKeepItOnCancel)
{
    ScriptedDialogs d;
    ColorDialog colour;
    d.colorAnswers = {0x112233, std::nullopt};
    EXPECT_TRUE(colour.Execute(d));
    EXPECT_FALSE(colour.Execute(d));
    EXPECT_FALSE(colour.Execute(d)); // nothing scripted: a cancel
    EXPECT_EQ(colour.Color, 0x112233);
    EXPECT_EQ(d.colorsAsked, (std::vector<Color>{clBlack, 0x112233, 0x112233}));

    FontDialog font;
    FontSpec chosen;
    chosen.Size = 30;
    chosen.Color = clRed;
    d.fontAnswers = {chosen};
    EXPECT_TRUE(font.Execute(d));
    EXPECT_FALSE(font.Execute(d));
    EXPECT_EQ(font.Font, chosen);
    EXPECT_EQ(d.fontsAsked.back(), chosen);

    OpenDialog open;
    open.FileName = "a.bmp";
    d.fileAnswers = {std::filesystem::path("/tmp/a.bmp")};
    EXPECT_TRUE(open.Execute(d));
    EXPECT_FALSE(open.Execute(d));
    EXPECT_EQ(open.Path, std::filesystem::path("/tmp/a.bmp"));
    EXPECT_EQ(d.filesAsked.back().FileName, "a.bmp");

    // The save dialog answers from its own queue.
    SaveDialog save;
    save.FileName = "b.dp9";
    d.saveAnswers = {std::filesystem::path("/tmp/b.dp9")};
    EXPECT_TRUE(save.Execute(d));
    EXPECT_FALSE(save.Execute(d));
    EXPECT_EQ(save.Path, std::filesystem::path("/tmp/b.dp9"));
    EXPECT_EQ(d.savesAsked.size(), 2u);
    EXPECT_EQ(d.savesAsked.back().FileName, "b.dp9");
    EXPECT_EQ(d.filesAsked.size(), 2u);
}

} // namespace
} // namespace mirelo::ui
