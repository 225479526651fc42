// The display text file: the buffer saved as "入力文.txt" and loaded back,
// byte for byte.
#include "fixtures.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

// Both helpers queue the dialog's answer before the click, because the click itself asks for it. A
// click with nothing queued counts as a cancelled dialog.
struct DisplayTextFile : SettledDisplay {
    std::filesystem::path folder() const { return folderOf(a); }
    void save(const std::filesystem::path& p)
    {
        a.dialogs.saveAnswers.push_back(p);
        w().Button6->Click();
    }
    void load(const std::filesystem::path& p)
    {
        a.dialogs.fileAnswers.push_back(p);
        w().Button5->Click();
        // A load is judged only once the pending work has run, while a saved file is read straight
        // after the click.
        lan.clock.runUntilIdle();
    }
};

TEST_F(DisplayTextFile, SavingAndLoadingAgainGivesTheSameBytes)
{
    w().ShowReceivedText(sj("字幕の一行"));
    // This text adds an empty line instead of itself, which gives the byte comparison an empty
    // line to cover.
    w().ShowReceivedText(sj("$改行$"));
    w().ShowReceivedText("abc");
    const std::string text = w().RichEdit2->Text();
    ASSERT_EQ(text.rfind(sj("文先頭　") + "\r\n", 0), 0u);

    const std::filesystem::path file = folder() / text::toUtf8(sj("入力文.txt"));
    save(file);
    EXPECT_EQ(readBytes(file), text) << "the buffer's lines as they are, line 0 and the empty lines included";
    EXPECT_EQ(w().Label68->Caption(), sj("入力文.txt"));
    ASSERT_EQ(a.dialogs.savesAsked.size(), 1u);
    const ui::OpenFileRequest& asked = a.dialogs.savesAsked[0];
    EXPECT_EQ(asked.DefaultExt, "txt");
    EXPECT_EQ(asked.FileName, sj("入力文.txt"));
    EXPECT_EQ(asked.Filter, sj("入力文.txt(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(asked.InitialDir, folder());

    // Without the clearing, a load that did nothing would still leave the expected text in the
    // box.
    w().Button44->Click(); // cleared
    ASSERT_NE(w().RichEdit2->Text(), text);
    load(file);
    EXPECT_EQ(w().RichEdit2->Text(), text);
    ASSERT_EQ(a.dialogs.filesAsked.size(), 1u);
    EXPECT_EQ(a.dialogs.filesAsked[0], asked);
    // The second save adds an entry to savesAsked, the list that asked refers into, so asked has
    // its last use before this point.
    const std::filesystem::path again = folder() / "again.txt";
    save(again);
    EXPECT_EQ(readBytes(again), readBytes(file));
    EXPECT_EQ(w().Label68->Caption(), "again.txt");
}

TEST_F(DisplayTextFile, ACancelledOrFailedLoadLeavesTheBuffer)
{
    const std::string text = w().RichEdit2->Text();
    w().Button5->Click(); // cancelled
    EXPECT_EQ(w().Label68->Caption(), sj("読み込み無し"));
    EXPECT_EQ(w().RichEdit2->Text(), text);
    EXPECT_EQ(w().Timer1->Interval(), 0) << "the screen was redrawn at rest";

    load(folder() / "missing.txt");
    EXPECT_EQ(w().RichEdit2->Text(), text);
    // The caption takes the chosen name even though the read failed, unlike after the cancelled
    // dialog.
    EXPECT_EQ(w().Label68->Caption(), "missing.txt");
    EXPECT_EQ(a.dialogs.shown.size(), 1u) << "the file error is shown";

    // A file larger than the box holds is not read.
    a.writeFile("huge.txt", std::string(700000, 'a'));
    // Drops the missing file's error, so that the count below covers the huge file alone.
    a.dialogs.clear();
    load(folder() / "huge.txt");
    EXPECT_EQ(w().RichEdit2->Text(), text);
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
}

} // namespace
} // namespace mirelo::testing
