// The input-method observer on scripted input method events: what it
// reports of each composition, in order, and the reading it gives a commit.
#include "platform/ui/input_method_observer.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>

#include <string>
#include <vector>

namespace mirelo::ui {
namespace {

using text::sj;

// One event of the input method: the text it composes and the text it
// commits (either may be empty).
struct Ime {
    QString preedit;
    QString commit;
};
Ime pre(const char16_t* p) { return {QString::fromUtf16(p), {}}; }
Ime commit(const char16_t* c) { return {{}, QString::fromUtf16(c)}; }
Ime both(const char16_t* c, const char16_t* p) { return {QString::fromUtf16(p), QString::fromUtf16(c)}; }
const Ime kGiveUp{};

void send(Memo& box, const Ime& i)
{
    QInputMethodEvent e(i.preedit, {});
    if (!i.commit.isEmpty())
        e.setCommitString(i.commit);
    QApplication::sendEvent(box.widget(), &e);
}

class Observer : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    Memo* box = Control::create<Memo>(&form, "RichEdit1");
    Memo* other = Control::create<Memo>(&form, "RichEdit2");
    InputMethodObserver observer;
    std::vector<std::string> log;

    void SetUp() override
    {
        form.Show();
        for (Memo* m : {box, other})
            observer.watch(*m);
        observer.OnStartComposition = [this](Memo& m) { log.push_back(m.Name() + " start"); };
        observer.OnEndComposition = [this](Memo& m) { log.push_back(m.Name() + " end"); };
        // The caret as the commit is reported: where the word will begin.
        observer.OnResult = [this](Memo& m, const Bytes& reading) {
            log.push_back(m.Name() + " result " + text::toUtf8(reading) + " @" + std::to_string(m.SelStart()));
        };
    }
};

struct Script {
    const char* name;
    std::vector<Ime> events;
    std::vector<std::string> reports;
    const char* textAfter; // UTF-8
};

std::ostream& operator<<(std::ostream& o, const Script& s) { return o << s.name; }

class Compositions : public Observer, public ::testing::WithParamInterface<Script> {};

TEST_P(Compositions, ReportInOrder)
{
    const Script& s = GetParam();
    box->setText(sj("前"));
    box->setSelStart(2);
    for (const Ime& i : s.events)
        send(*box, i);
    EXPECT_EQ(log, s.reports);
    EXPECT_EQ(text::toUtf8(box->Text()), s.textAfter);
    EXPECT_FALSE(observer.composing(*box));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Compositions,
    ::testing::Values(
        Script{"kanji_takes_the_last_kana_preedit",
               {pre(u"k"), pre(u"か"), pre(u"かn"), pre(u"かん"), pre(u"かんじ"), pre(u"漢字"), commit(u"漢字")},
               {"RichEdit1 start", "RichEdit1 result ｶﾝｼﾞ @2", "RichEdit1 end"},
               "前漢字"},
        Script{"every_kana_reading_comes_in_half_width",
               {pre(u"かたかな"), pre(u"カタカナ"), commit(u"カタカナ"), pre(u"はんかく"), pre(u"ﾊﾝｶｸ"), commit(u"ﾊﾝｶｸ")},
               {"RichEdit1 start", "RichEdit1 result ｶﾀｶﾅ @2", "RichEdit1 end", "RichEdit1 start",
                "RichEdit1 result ﾊﾝｶｸ @10", "RichEdit1 end"},
               "前カタカナﾊﾝｶｸ"},
        Script{"long_vowel_and_voicing_marks", {pre(u"らーめん"), pre(u"ラーメン"), commit(u"ラーメン")},
               {"RichEdit1 start", "RichEdit1 result ﾗｰﾒﾝ @2", "RichEdit1 end"}, "前ラーメン"},
        Script{"romaji_alone_gives_no_reading", {pre(u"abc"), commit(u"abc")},
               {"RichEdit1 start", "RichEdit1 result  @2", "RichEdit1 end"}, "前abc"},
        Script{"a_commit_without_preedit_is_its_own_composition", {commit(u"漢")},
               {"RichEdit1 start", "RichEdit1 result  @2", "RichEdit1 end"}, "前漢"},
        Script{"given_up_composition_commits_nothing", {pre(u"かな"), kGiveUp},
               {"RichEdit1 start", "RichEdit1 end"}, "前"},
        // A commit that leaves the next word composing: the next reading is
        // that word's alone.
        Script{"commit_and_go_on_composing",
               {pre(u"きょう"), pre(u"今日"), both(u"今日", u"は"), pre(u"はれ"), pre(u"晴れ"), commit(u"晴れ")},
               {"RichEdit1 start", "RichEdit1 result ｷｮｳ @2", "RichEdit1 result ﾊﾚ @6", "RichEdit1 end"},
               "前今日晴れ"},
        Script{"punctuation_is_no_kana", {pre(u"ね。"), commit(u"ね。")},
               {"RichEdit1 start", "RichEdit1 result  @2", "RichEdit1 end"}, "前ね。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Observer, EachBoxComposesOnItsOwn)
{
    send(*box, pre(u"あ"));
    send(*other, pre(u"いぬ"));
    EXPECT_TRUE(observer.composing(*box));
    EXPECT_TRUE(observer.composing(*other));
    send(*box, commit(u"亜"));
    EXPECT_FALSE(observer.composing(*box));
    EXPECT_TRUE(observer.composing(*other));
    send(*other, pre(u"犬"));
    send(*other, commit(u"犬"));
    EXPECT_EQ(log, (std::vector<std::string>{"RichEdit1 start", "RichEdit2 start", "RichEdit1 result ｱ @0",
                                             "RichEdit1 end", "RichEdit2 result ｲﾇ @0", "RichEdit2 end"}));
}

// A reading past 256 bytes is cut where a character ends: 300 kana are
// 300 half-width bytes, and after one half-width kana the kana that have
// no half width (ヵ) put every boundary at an odd byte.
TEST_F(Observer, LongReadingIsCutAtACharacterBoundary)
{
    std::vector<Bytes> readings;
    observer.OnResult = [&](Memo&, const Bytes& r) { readings.push_back(r); };
    send(*box, {QString(300, QChar(u'か')), {}});
    send(*box, commit(u"字"));
    send(*box, {QStringLiteral("ｱ") + QString(129, QChar(u'ヵ')), {}});
    send(*box, commit(u"字"));
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0], std::string(256, '\xB6')) << "ｶ";
    EXPECT_EQ(readings[1].size(), 255u);
    EXPECT_TRUE(text::isValidCp932(readings[1]));
}

// The box's composition colours send the preedit on once more in their own
// look; the observer still sees each event once.
TEST_F(Observer, RestyledPreeditIsSeenOnce)
{
    Memo::CompositionColours c = box->compositionColours();
    c[1].text = clRed;
    box->setCompositionColours(c);
    send(*box, pre(u"かな"));
    send(*box, both(u"仮名", u"つぎ"));
    send(*box, commit(u"次"));
    EXPECT_EQ(log, (std::vector<std::string>{"RichEdit1 start", "RichEdit1 result ｶﾅ @0",
                                             "RichEdit1 result ﾂｷﾞ @4", "RichEdit1 end"}));
}

TEST(AllKana, Characters)
{
    EXPECT_TRUE(isAllKana(QStringLiteral("ひらがなカタカナﾊﾝｶｸーゞヽﾞﾟ")));
    for (const char16_t* no : {u"", u"かa", u"か・な", u"か　な", u"漢", u"か、"})
        EXPECT_FALSE(isAllKana(QString::fromUtf16(no))) << QString::fromUtf16(no).toStdString();
}

} // namespace
} // namespace mirelo::ui
