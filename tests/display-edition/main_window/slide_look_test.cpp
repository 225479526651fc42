// The live look around slide pages: kept in memory for the way back while
// the switch file still holds it, written to the file only when its bytes
// change, and read from the file only when the file is no longer the one
// written here.
#include "station.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace mirelo::testing {
namespace {

const std::string kSwitchFile = sj("リアル・スライド切替.dp9");

struct SlideLook {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    std::unique_ptr<net::PortBinding> x;
    std::filesystem::path folder = folderOf(a);
    std::filesystem::path switchFile = folder / text::toUtf8(kSwitchFile);

    SlideLook()
    {
        EXPECT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        std::string error;
        x = lan.lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
        setMembers(a, {{"192.168.1.99", false}}); // slide pages come from a slot
        lan.clock.runUntilIdle();
    }
    display::Tvesk2e& w() { return a.w(); }
    void slide()
    {
        x->sendTo("192.168.1.10", 6733, "slide page", nullptr);
        lan.clock.runUntilIdle();
    }
    void line(const std::string& text)
    {
        x->sendTo("192.168.1.10", 6711, text, nullptr);
        lan.clock.runUntilIdle();
    }
    // The switch file with the value of its line for key replaced.
    std::string withValue(const std::string& key, const std::string& value)
    {
        std::istringstream in(readBytes(switchFile));
        std::string out, l;
        while (std::getline(in, l)) {
            if (l.rfind(key + ":", 0) == 0) {
                const std::size_t comment = l.find(':', key.size() + 1);
                l = key + ":" + value + l.substr(comment);
            }
            out += l + "\n";
        }
        return out;
    }
    int logged(const std::string& tag)
    {
        int n = 0;
        for (const std::string& l : w().RichEdit3->lines())
            n += l.find(tag) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST(SlideLookTest, UnchangedLookIsWrittenOnceAndTheWayBackTakesItFromMemory)
{
    SlideLook s;
    auto& w = s.w();
    s.slide();
    ASSERT_FALSE(w.realTimeDisplay());
    ASSERT_TRUE(std::filesystem::is_regular_file(s.switchFile));
    EXPECT_EQ(readBytes(s.switchFile).rfind(sj("999:＜番号付き表示設定ファイル２＞") + "\r\n", 0), 0u);
    s.line("back");
    ASSERT_TRUE(w.realTimeDisplay());

    // A second name for the file: any write replaces the file under the
    // name and leaves the witness alone.
    const std::filesystem::path witness = s.folder / "witness";
    std::filesystem::create_hard_link(s.switchFile, witness);
    for (int i = 0; i < 200; ++i) {
        s.slide();
        s.line("line " + std::to_string(i));
    }
    EXPECT_EQ(std::filesystem::hard_link_count(s.switchFile), 2u) << "the file was written again";

    // The way back does not read the file: bytes of the same size under the
    // same time stamp, with another background, are not what comes back.
    const ui::Color background = w.RichEdit2->color();
    std::string other = text::intToStr(background);
    other.back() = other.back() == '1' ? '2' : '1';
    const std::string planted = s.withValue("010", other);
    const auto stamp = std::filesystem::last_write_time(s.switchFile);
    ASSERT_EQ(planted.size(), readBytes(s.switchFile).size());
    ASSERT_NE(planted, readBytes(s.switchFile));
    {
        std::ofstream(s.switchFile, std::ios::binary) << planted;
    }
    std::filesystem::last_write_time(s.switchFile, stamp);
    s.slide();
    w.RichEdit2->setColor(12345); // the slide page's look
    s.line("again");
    EXPECT_EQ(w.RichEdit2->color(), background);

    // A look that changed is written, once the datagrams are served.
    w.CheckBox9->setChecked(!w.CheckBox9->Checked());
    s.slide();
    EXPECT_EQ(std::filesystem::hard_link_count(s.switchFile), 1u);
    EXPECT_NE(readBytes(s.switchFile).find(w.CheckBox9->Checked() ? sj("274:true:") : sj("274:false:")),
              std::string::npos);
    s.line("and back");
    EXPECT_TRUE(w.realTimeDisplay());
}

TEST(SlideLookTest, FileReplacedWhileSlidesShowIsReadOnTheWayBack)
{
    // A file put at the name after the switch is the look to restore, as
    // it always was; one beyond the bound of settings files is refused, and
    // the explanation page says so.
    const std::string tooLargeTag = sj("バイトを超えるため読み込みませんでした。");
    for (bool tooLarge : {false, true}) {
        SCOPED_TRACE(tooLarge ? "too large" : "by hand");
        SlideLook s;
        auto& w = s.w();
        const ui::Color background = w.RichEdit2->color();
        const ui::Color handMade = background == 4210752 ? 8421504 : 4210752;
        s.slide();
        std::string bytes = s.withValue("010", text::intToStr(handMade));
        if (tooLarge)
            bytes += std::string(settings::kSettingsFileReadLimit, ' ');
        std::filesystem::remove(s.switchFile);
        s.a.writeFile(kSwitchFile, bytes);
        s.line("back");
        EXPECT_TRUE(w.realTimeDisplay());
        EXPECT_EQ(w.RichEdit2->color(), tooLarge ? background : handMade);
        EXPECT_EQ(s.logged(tooLargeTag), tooLarge ? 1 : 0);
        EXPECT_NE(w.RichEdit2->Text().find("back"), std::string::npos) << "the line is shown";
    }
}

} // namespace
} // namespace mirelo::testing
