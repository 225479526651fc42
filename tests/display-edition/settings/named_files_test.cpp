// Files named from outside the program (a partner's command, a settings
// line, a dialog's choice of a slot's file, the switch file): only a
// regular file of the program folder itself is read, never what a symbolic
// link planted there points to; and a picture file beyond the picture
// bounds counts as the place's missing file, with a line on the
// explanation page.
#include "fixtures.h"

#include "display-edition/tool_windows/web_cover_window.h"
#include "suite/settings/settings_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace mirelo::testing {
namespace {

namespace fs = std::filesystem;

// Runs tables of places that take a file name, each with an action that hands over the name and a
// check of its effect on station B. The first test runs every action twice, with a symbolic link
// and then with a regular file of the same name, so a refusal is told apart from a place that
// never works. The second offers one oversized picture to the picture places and checks that the
// old state stays. Replies are read from the network's record of sent packets, which is cleared
// before each action.
constexpr int kMonitorPort = 6712;

// Adds to the paired stations a folder outside B's program folder, where the link targets live,
// and the helpers that count replies and explanation lines.
struct NamedFiles : PairedDisplays {
    QTemporaryDir elsewhere;
    fs::path folder() const { return folderOf(bStation); }

    // The picture-missing replies that reached A from B.
    int missingReplies()
    {
        int n = 0;
        // The record grows until clearSent, so a count is that of one action only if the record
        // was cleared before it. Port, address and the entire text have to match.
        for (const net::SentRecord& r : sentTo(lan, kMonitorPort))
            n += r.toAddress == "192.168.1.11" &&
                 r.bytes == "$set$" + sj("603:指定されたファイルが無い:ビットマップ背景読み込み時のエラー");
        return n;
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // return. An existing file is replaced, and a link would be followed to its target.
    static void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    // Gives the bytes of a bitmap 7 wide and 5 high; the checks recognise it by the width 7. The
    // bytes are read before the temporary folder goes away on return.
    static std::string picture()
    {
        QImage img(7, 5, QImage::Format_RGB32);
        img.fill(Qt::red);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("p.bmp"));
        EXPECT_TRUE(img.save(p, "BMP"));
        std::ifstream in(p.toStdString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int explanationLines(const std::string& part) const
    {
        const std::string& t = const_cast<NamedFiles*>(this)->b().RichEdit3->Text();
        int n = 0;
        // Counts occurrences, not lines, so a text found twice in one line counts as two.
        for (std::size_t at = t.find(part); at != std::string::npos; at = t.find(part, at + 1))
            ++n;
        return n;
    }
};

// Each place, given a file name: what it does with a file that is there,
// and whether it answers the partner when the file is not.
struct Place {
    const char* what;
    const char* name;
    std::string bytes;
    std::function<void(const std::string& name)> act;
    // Has to be false after the run with the link and true after the run with the file, so an
    // action must not leave an old success standing.
    std::function<bool()> used;
    // True for the commands 602, 617 and 618 and for key 271. Key 417 also comes from the partner
    // but sends no such reply.
    bool replies;
};

TEST_F(NamedFiles, APlantedLinkIsAMissingFileAtEveryPlace)
{
    ASSERT_TRUE(elsewhere.isValid());
    b().CheckBox23->setChecked(false);
    b().CheckBox47->setChecked(false);
    // Holds one setting, 275:5, which shows as a 5 in Edit21.
    const std::string settingsFile =
        settings::joinFileLines(std::vector<std::string>{settings::headerLine(), "275:5:x"});
    auto& web = bStation.program->webCoverWindow();
    const Place places[] = {
        {"key 271", "c.bmp", picture(), [&](const std::string& n) { aSendsBatch({"271:" + n + ":x"}); },
         [&] { return b().Image7->Picture().Width() == 7; }, true},
        {"command 602", "p.bmp", picture(), [&](const std::string& n) { aSendsBatch({"602:" + n + ":x"}); },
         [&] { return b().Image5->Picture().Width() == 7 && b().Label152->Caption() == "p.bmp"; }, true},
        {"command 617", "s.dp9", settingsFile,
         [&](const std::string& n) {
             // Set to 2 first, so that a 5 afterwards can only have come from the file.
             b().Edit21->setText("2");
             aSendsBatch({"617:" + n + ":x"});
         },
         [&] { return b().Edit21->Text() == "5"; }, true},
        {"command 618", "w.html", "<html></html>",
         [&](const std::string& n) {
             // Emptied so that the name found there afterwards was put there by this command.
             b().Edit16->setText("");
             aSendsBatch({"618:" + n + ":x"});
         },
         [&] { return b().Edit16->Text() == "w.html"; }, true},
        {"key 417", "t.bmp", picture(), [&](const std::string& n) { aSendsBatch({"417:" + n + ":x"}); },
         [&] { return b().RowValues.pictureSlots()[0].name->Caption() == "t.bmp" && display::pictureSlot(b(), 0)->Width() == 7; },
         false},
        {"picture slot button", "u.bmp", picture(),
         [&](const std::string& n) {
             // The answer has to be queued before the click, which opens the dialog that takes it.
             bStation.dialogs.fileAnswers.push_back(folder() / n);
             // Slot 1, because the case before has left a picture 7 wide in slot 0.
             b().RowValues.pictureSlots()[1].button->Click();
         },
         [&] { return display::pictureSlot(b(), 1)->Width() == 7; }, false},
        {"web cover", "v.html", "<html></html>",
         [&](const std::string& n) {
             // Switched off first so that switching it on is a change in both runs, with the name
             // already in Edit16.
             b().CheckBox20->setChecked(false);
             b().Edit16->setText(n);
             b().CheckBox20->setChecked(true);
         },
         [&] { return web.WebBrowser1->LocationURL() == (folder() / "v.html").string(); }, false},
        {"slide switch file", "リアル・スライド切替.dp9", settingsFile,
         [&](const std::string&) {
             b().Edit21->setText("2");
             // Puts B in the slide state without a page; the line from A then brings it back to
             // live, which is when the switch file is read.
             b().markSlidesOnScreen();
             a().SendTextToMembers("line");
             lan.clock.runUntilIdle();
         },
         [&] { return b().Edit21->Text() == "5"; }, false},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        const std::string name = sj(p.name);
        const fs::path file = folder() / text::toUtf8(name);
        const fs::path target = fs::path(elsewhere.path().toStdString()) / text::toUtf8(name);
        put(target, p.bytes);
        // Does nothing if no such file exists; if one does, creating the link under that name
        // would fail.
        fs::remove(file);
        fs::create_symlink(target, file);
        lan.lan.clearSent();
        p.act(name);
        EXPECT_FALSE(p.used()) << "read through the link";
        EXPECT_EQ(missingReplies(), p.replies ? 1 : 0);

        // The same file, there itself.
        fs::remove(file);
        // The link has been removed by now; otherwise this would write through it into the other
        // folder and leave the link standing.
        put(file, p.bytes);
        lan.lan.clearSent();
        p.act(name);
        EXPECT_TRUE(p.used());
        EXPECT_EQ(missingReplies(), 0);
    }
}

TEST_F(NamedFiles, APictureTooLargeIsTheMissingFileOfEachPlaceWithAnExplanationLine)
{
    // 2 GB, sparse on the disk, with a bitmap's signature.
    const fs::path big = folder() / "big.bmp";
    put(big, "BM");
    // The LL makes the product 64 bits wide: 2,147,483,648 is one more than a 32-bit int holds.
    ASSERT_EQ(::truncate(big.c_str(), 2LL * 1024 * 1024 * 1024), 0);
    const std::string tag = sj("画像ファイル：big.bmp");
    const std::string tooLarge = sj("大きすぎて");
    // The background in use, with its name, is what the background cases have to leave as it is.
    const int background = b().Image5->Picture().Width();
    const std::string backgroundName = b().Label152->Caption();
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> untouched;
        // The two differ by who named the file: the buttons raise an error box at B, while the
        // batch keys raise none, and of those only 271 and 602 send the reply.
        bool replies, reportsError;
    } const cases[] = {
        {"key 271", [&] { aSendsBatch({"271:big.bmp:x"}); }, [&] { return b().Image7->Picture().Empty(); }, true,
         false},
        {"command 602", [&] { aSendsBatch({"602:big.bmp:x"}); },
         [&] { return b().Label152->Caption() == backgroundName && b().Image5->Picture().Width() == background; }, true, false},
        {"key 417", [&] { aSendsBatch({"417:big.bmp:x"}); },
         [&] { return b().RowValues.pictureSlots()[0].name->Caption() == sj("消去"); }, false, false},
        {"picture slot button",
         [&] {
             bStation.dialogs.fileAnswers.push_back(big);
             b().RowValues.pictureSlots()[1].button->Click();
         },
         [&] { return b().RowValues.pictureSlots()[1].name->Caption() == sj("消去"); }, false, true},
        {"background button",
         [&] {
             bStation.dialogs.fileAnswers.push_back(big);
             b().Button41->Click();
         },
         [&] { return b().Image5->Picture().Width() == background; }, false, true},
        {"cover picture button",
         [&] {
             bStation.dialogs.fileAnswers.push_back(big);
             b().Button78->Click();
         },
         [&] { return b().Image7->Picture().Empty(); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The page keeps the lines of earlier cases, so the check is for exactly one more than
        // before.
        const int lines = explanationLines(tag);
        lan.lan.clearSent();
        // Drops the boxes of the case before, so that the count below belongs to this one.
        bStation.dialogs.clear();
        c.act();
        EXPECT_TRUE(c.untouched());
        EXPECT_EQ(missingReplies(), c.replies ? 1 : 0);
        EXPECT_EQ(bStation.dialogs.countContaining(tooLarge), c.reportsError ? 1 : 0);
        EXPECT_EQ(explanationLines(tag), lines + 1);
    }
}

} // namespace
} // namespace mirelo::testing
