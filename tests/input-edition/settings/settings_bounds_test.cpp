// Window sizes, places and row counts from a partner's batch or from the
// start-up file, in both editions: whatever number a line holds, the
// program takes it within the desktop (1024 x 768 here) or within the rows
// a screen could show, says on the explanation page when it cut one, keeps
// its memory and answers a member search right after.
#include "../partners_by_hand.h"

#include "suite/caption/scroll_state.h"
#include "suite/settings/key_table.h"
#include "suite/settings/remote_batch.h"
#include "suite/settings/setting_line.h"

#include <unistd.h>

#include <fstream>
#include <optional>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

constexpr int kSearchPort = 6722, kAnswerPort = 6718;
constexpr long long kMemorySlackBytes = 50LL * 1024 * 1024;

// The resident memory of this process.
long long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

struct BoundedKey {
    int key;
    int bound; // the most the key takes on a desktop of 1024 x 768
};

// The keys a partner could grow a PC with, at the desktop's size or the
// screen's rows.
const std::vector<BoundedKey> kInputKeys = {
    {0, 768}, {1, 1024}, {122, 768}, {123, 1024}, {172, caption::kMaxScreenRows}, {173, caption::kMaxScreenRows},
    {278, caption::kMaxScreenRows}, {525, 768}, {526, 1024}, {4, caption::kMaxScreenRows},
};
// The display edition's own: its main window, eight-person monitor, the
// second-monitor window and the telop window, and the rows of its screen
// and parts.
const std::vector<BoundedKey> kDisplayKeys = {
    {0, 768},   {1, 1024},   {122, 768},  {123, 1024}, {4, caption::kMaxScreenRows}, {172, caption::kMaxScreenRows},
    {173, caption::kMaxScreenRows}, {457, 768}, {458, 1024}, {500, 768}, {501, 1024},
};

enum class Value { Zero, MinusOne, Bound, AboveBound, Huge };
constexpr Value kValues[] = {Value::Zero, Value::MinusOne, Value::Bound, Value::AboveBound, Value::Huge};

int valueFor(Value v, int bound)
{
    switch (v) {
    case Value::Zero: return 0;
    case Value::MinusOne: return -1;
    case Value::Bound: return bound;
    case Value::AboveBound: return bound + 1;
    case Value::Huge: return 100000;
    }
    return 0;
}

const char* nameOf(Value v)
{
    switch (v) {
    case Value::Zero: return "0";
    case Value::MinusOne: return "-1";
    case Value::Bound: return "the bound";
    case Value::AboveBound: return "the bound + 1";
    case Value::Huge: return "100000";
    }
    return "";
}

Lines linesAt(const std::vector<BoundedKey>& keys, Value v)
{
    Lines out;
    for (const BoundedKey& k : keys)
        out.push_back(settings::keyText(k.key) + ":" + text::intToStr(valueFor(v, k.bound)) + ":x");
    return out;
}

// The cuts a batch of keys at v must report: sizes and counts go no lower
// than 0 and no higher than their bound.
int cutsAt(const std::vector<BoundedKey>& keys, Value v)
{
    int n = 0;
    for (const BoundedKey& k : keys) {
        const int value = valueFor(v, k.bound);
        n += value < 0 || value > k.bound;
    }
    return n;
}

int countOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

const std::string& cutMark()
{
    static const std::string mark = sj("」は範囲外のため「");
    return mark;
}

// What the writer puts down for each key, as integers.
template <class Window>
void expectWrittenWithinBounds(const Window& w, const settings::FormBinding& binding,
                               const std::vector<BoundedKey>& keys, const std::string& where)
{
    (void)w;
    for (const BoundedKey& k : keys) {
        const std::string line = binding.currentLine(k.key);
        ASSERT_FALSE(line.empty()) << where << " key " << k.key;
        const int written = text::strToInt(settings::LineFields(line).value());
        EXPECT_GE(written, 0) << where << " key " << k.key;
        EXPECT_LE(written, k.bound) << where << " key " << k.key;
    }
}

// A host of the LAN that searches for members and waits for the answer.
struct Searcher {
    Lan& lan;
    std::unique_ptr<net::PortBinding> binding;
    explicit Searcher(Lan& l) : lan(l)
    {
        std::string error;
        binding = lan.lan.addHost("S", {"192.168.1.30/24"}).bindAny(&error);
    }
    // The PC at address answers the search within a second.
    ::testing::AssertionResult answeredBy(const std::string& address)
    {
        lan.lan.clearSent();
        std::string error;
        binding->sendTo(address, kSearchPort, "192.168.1.30,S,Req,1", &error);
        for (int ms = 0; ms <= 1000; ms += 50) {
            lan.clock.runUntilIdle();
            for (const net::SentRecord& r : sentTo(lan, kAnswerPort))
                if (r.fromAddress == address && r.toAddress == "192.168.1.30")
                    return ::testing::AssertionSuccess();
            lan.clock.advance(50);
        }
        return ::testing::AssertionFailure() << "no answer from " << address << " within 1 s";
    }
};

// Input edition A (.10) and display edition D (.20), each the other's
// partner.
struct BoundsFromAPartner : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};
    std::unique_ptr<Searcher> searcher;

    void SetUp() override
    {
        makePartnersByHand(lan, a, "192.168.1.10", d, "192.168.1.20");
        if (HasFatalFailure())
            return;
        // Both tables open to searches again: the probe after each batch is
        // a stranger's search.
        a.w().CheckBox6->setChecked(false);
        d.w().CheckBox6->setChecked(false);
        lan.clock.runUntilIdle();
        ASSERT_TRUE(a.w().MemberTable.HasPartner);
        ASSERT_TRUE(d.w().MemberTable.HasPartner);
        searcher = std::make_unique<Searcher>(lan);
    }
};

TEST_F(BoundsFromAPartner, SizesAndRowsBeyondTheScreenAreCutOnceEachAndThePcStaysResponsive)
{
    for (const Value v : kValues) {
        SCOPED_TRACE(nameOf(v));
        const long long before = residentBytes();
        const std::string pageBefore = a.w().RichEdit3->Text();
        Lines set;
        for (const std::string& l : linesAt(kInputKeys, v))
            set.push_back("$set$" + l);
        SendBatchToPartner(d.w(), set);
        lan.clock.runUntilIdle();
        EXPECT_LE(residentBytes() - before, kMemorySlackBytes);
        EXPECT_TRUE(searcher->answeredBy("192.168.1.10"));
        expectWrittenWithinBounds(a.w(), a.w().settingsBinding, kInputKeys, "input edition");
        const std::string page = a.w().RichEdit3->Text().substr(std::min(pageBefore.size(), a.w().RichEdit3->Text().size()));
        EXPECT_EQ(countOf(page, cutMark()), cutsAt(kInputKeys, v));
    }
    for (const Value v : kValues) {
        SCOPED_TRACE(std::string("display edition, ") + nameOf(v));
        const long long before = residentBytes();
        const std::string pageBefore = d.w().RichEdit3->Text();
        a.w().SendToPartnerMonitor(settings::batchHeaderLine());
        for (const std::string& l : linesAt(kDisplayKeys, v))
            a.w().SendToPartnerMonitor("$set$" + l);
        a.w().SendToPartnerMonitor("$end$");
        lan.clock.runUntilIdle();
        EXPECT_LE(residentBytes() - before, kMemorySlackBytes);
        EXPECT_TRUE(searcher->answeredBy("192.168.1.20"));
        expectWrittenWithinBounds(d.w(), d.w().settingsBinding, kDisplayKeys, "display edition");
        const std::string page = d.w().RichEdit3->Text().substr(std::min(pageBefore.size(), d.w().RichEdit3->Text().size()));
        EXPECT_EQ(countOf(page, cutMark()), cutsAt(kDisplayKeys, v));
    }
}

std::string startupFile(const Lines& lines)
{
    Lines memo{settings::headerLine()};
    memo.insert(memo.end(), lines.begin(), lines.end());
    std::string out;
    for (const std::string& l : memo)
        out += l + "\r\n";
    return out;
}

// Both editions started on a LAN of their own, with these start-up files
// (none: nothing); what their start cost, in resident bytes.
long long startBoth(const std::optional<Value>& v)
{
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};
    Searcher searcher(lan);
    if (v) {
        a.writeFile(sj("自動読込表示設定.dp9"), startupFile(linesAt(kInputKeys, *v)));
        d.writeFile(sj("自動読込表示設定.dp9"), startupFile(linesAt(kDisplayKeys, *v)));
    }
    const long long before = residentBytes();
    EXPECT_TRUE(a.start(lan.clock));
    EXPECT_TRUE(d.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    const long long cost = residentBytes() - before;
    EXPECT_TRUE(a.w().Startup.done());
    EXPECT_TRUE(a.w().Visible()) << "the input edition's main window";
    EXPECT_TRUE(d.w().Visible()) << "the display edition's main window";
    EXPECT_TRUE(searcher.answeredBy("192.168.1.10"));
    EXPECT_TRUE(searcher.answeredBy("192.168.1.20"));
    if (v) {
        expectWrittenWithinBounds(a.w(), a.w().settingsBinding, kInputKeys, "input edition");
        expectWrittenWithinBounds(d.w(), d.w().settingsBinding, kDisplayKeys, "display edition");
        EXPECT_EQ(countOf(a.w().RichEdit3->Text(), cutMark()), cutsAt(kInputKeys, *v));
        EXPECT_EQ(countOf(d.w().RichEdit3->Text(), cutMark()), cutsAt(kDisplayKeys, *v));
    }
    return cost;
}

TEST(BoundsFromTheStartupFile, EveryValueReachesTheMainWindowInBothEditionsAtTheCostOfAPlainStart)
{
    // The first start pays for what stays for the process (fonts, caches).
    (void)startBoth(std::nullopt);
    const long long plain = startBoth(std::nullopt);
    for (const Value v : kValues) {
        SCOPED_TRACE(nameOf(v));
        EXPECT_LE(startBoth(v) - plain, kMemorySlackBytes);
    }
}

} // namespace
} // namespace mirelo::testing
