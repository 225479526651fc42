/*
 * Builds the text of the skill report from figures that are already computed; apart from halving
 * byte counts to characters it calculates no results. ReportLines runs through the items in a
 * fixed order and collects the lines in a Report, which also decides whether explanatory lines are
 * kept. A rated item is printed when both its value and its points exist, and most items put a
 * warning in their place otherwise. The closing part depends on whether there is a score and on
 * how long the measurement ran.
 */
#include "input-edition/main_window/skill_report.h"

#include "platform/sys/local_time.h"
#include "platform/text/cp932.h"

namespace mirelo::input::skill {

using text::sj;

std::string IntToText(std::int32_t v) { return text::intToStr(v); }

// Splits the seconds into clock fields: 3725 gives 1 hour, 62 % 60 = 2 minutes and 5 seconds. A
// full day or more would push the hour past 23.
std::string DurationText(int seconds)
{
    sys::TimeOfDay t;
    t.hour = seconds / 3600;
    t.minute = seconds / 60 % 60;
    t.second = seconds % 60;
    return sys::longTimeText(t);
}

namespace {

// Collects the lines in CP932. The line and comment methods convert from UTF-8, while raw takes
// text that is already CP932 and must not be converted again.
class Report {
public:
    explicit Report(bool commentary) : commentary_(commentary) {}
    void line(const char* utf8) { lines_.push_back(sj(utf8)); }
    void line(const char* utf8, long long value, const char* tail = "")
    {
        lines_.push_back(sj(utf8) + text::intToStr(value) + sj(tail));
    }
    void raw(const std::string& cp932) { lines_.push_back(cp932); }
    // Drops its lines when commentary is off, so ReportLines can call it without a test of its
    // own.
    void comment(std::initializer_list<const char*> utf8)
    {
        if (commentary_)
            for (const char* l : utf8)
                line(l);
    }
    // Moves the lines out, so it has to be the last call on the object.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    bool commentary_;
    std::vector<std::string> lines_;
};

} // namespace

// Expects q from Compute and p from Score for the same counters and the same choice of one, since
// the warnings below infer their cause from which values are missing.
std::vector<std::string> ReportLines(const ReportHead& head, const Counters& c, const Quantities& q,
                                     const Points& p, bool one, bool commentary)
{
    Report r(commentary);
    r.raw({});
    r.line("------------------");
    r.raw(head.date);
    r.raw(head.start);
    r.raw(head.end);
    // The three texts above carry their prefixes from the palette captions; the time arrives
    // without one.
    r.raw(sj("時間:") + head.time);

    r.line("----計測されたデータ--------------");
    r.line("表示文字数（全角）:", q.A);
    r.raw(sj("キーストローク数:") + IntToText(c.KeyStrokeCount));
    r.line("表示（Enter）の回数:", c.EnterCount);
    r.line("入力（Enter）した文字数:", c.EnterBytes / 2);
    r.line("Undoの回数:", c.UndoCount);
    r.line("Undoで入力部に戻した文字数:", c.UndoBytes / 2);
    r.line("ESCの回数:", c.EscCount);
    r.line("ESCした文字数:", c.EscBytes / 2);
    r.line("BackSpaceの回数:", c.BackSpaceCount);
    r.line("変換の回数:", c.ConversionCount);
    r.line("変換キーを押した回数:", c.ConvertKeyCount);
    r.line("受信したUndoの回数:", c.ReceivedUndoCount);
    r.line("受信したUndoで消した文字数:", c.ReceivedUndoBytes / 2);

    r.line("----　判定　--------------");
    r.comment({"得点は、判定基準に示す点を通る直線として計算しています。"});
    r.line(one ? "＜1人入力＞" : "＜2人入力＞");

    // Compute sets D and S only above 0 seconds, so both are missing together. The warning appears
    // once, under the input speed.
    const bool timed = q.T >= 1;
    if (timed && q.D) {
        r.comment({"■表示速度（字／分）=表示文字数/時間",
                   "表示部に表示された1分間当たりの文字数です。受信した文字数も含みます。"});
        r.line("表示速度(受信含む):", *q.D, "字／分");
    }

    if (timed && q.S && p.S) {
        r.comment({"■入力速度=自分の入力文字数－Ｕｎｄｏで入力部に戻した文字数", "自分が入力した1分間当たりの文字数です。",
                   one ? "判定基準：100字/分→60点。120字/分→80点。140字/分→100点"
                       : "判定基準：80字/分→60点。100字/分→80点。120字/分→100点"});
        r.line("入力速度:", *q.S, "字／分");
        r.line("入力速度点:", *p.S, "点");
    } else {
        r.line("【警告】時間が0秒以下です。");
    }

    // E is missing only when no keystroke was counted, which is what the warning says.
    if (q.E && p.E) {
        r.comment({"■打鍵効率=100*（自分の入力文字数－Ｕｎｄｏ文字数）/キーストローク数",
                   "1文字をキーを1回押して表示するのを効率100%として計算します。単語登録を活用すると効率が100%以上になる場合もあります。全角で計算しています。",
                   "判定基準：50%以下→0点加点、60%→1点加算"});
        r.line("打鍵効率(字/打％):", *q.E, "%");
        r.line("打鍵効率点(加点):", *p.E, "点");
    } else {
        r.line("【警告】キーを一度も押していません。");
    }

    const char* const kShareWarning = "【警告】一人入力が指定されていますが、分担率が100%ではありません。";
    // Points for the share exist only with two inputters. For one inputter a share below 100
    // brings a warning instead, for example when received text makes up part of the display.
    if (q.R) {
        r.comment({"■入力分担率=（自分の入力文字数－Ｕｎｄｏ文字数）／全表示文字数",
                   "表示文字数のパートナーとの分担率です。全角で計算しています。"});
        if (!one)
            r.comment({"判定基準：40%減点10。45%～55%減点0。60%→減点5"});
        r.line("入力分担率:", *q.R, "%");
        if (!one && p.R)
            r.line("入力分担率点(減点):", *p.R, "点");
        else if (one && *q.R < 100)
            r.line(kShareWarning);
    }

    const char* const kMinusWarning = "【警告】入力文字数からundo文字数を引くとマイナスになります。";
    // U and W both need B above 0, so when the undone bytes reach or exceed the entered ones, this
    // warning is printed for each of the two.
    if (q.U && p.U) {
        r.comment({"■Undo訂正率(%)=Ｕｎｄｏ文字数/(自分の入力文字数－Ｕｎｄｏ文字数)*100",
                   "最終的に表示した文字数に対するUndoで戻した文字数の割合です。全角で計算しています。",
                   "判定基準：3%→減点5。6%→減点10"});
        r.line("Undo訂正率:", *q.U, "%");
        r.line("undo訂正率点(減点):", *p.U, "点");
    } else {
        r.line(kMinusWarning);
    }
    if (q.W && p.W) {
        r.comment({"■入力部内訂正率(%)=(backspase文字数+ESC文字数)/(自分の入力文字数－Ｕｎｄｏ文字数) *100",
                   "最終的に表示した文字数に対する入力部内で消した文字数の割合です。全角で計算しています。",
                   "判定基準：3%→減点5。6%→減点10"});
        r.line("入力部内訂正率:", *q.W, "%");
        r.line("入力部内訂正率点(減点):", *p.W, "点");
    } else {
        r.line(kMinusWarning);
    }

    const char* const kLinesWarning = "【警告】表示に流した回数よりundoした回数の方が多い。";
    if (q.I && p.I) {
        r.comment({"■ 表示（Enter）間隔(秒)=入力時間(秒)/(表示（Enter）の数-Ｕｎｄｏの回数)",
                   "表示（Enter）した間隔の平均時間です。受信した表示は含みません。",
                   one ? "判定基準：5秒→加点10。10秒→0。15秒→減点10" : "判定基準：10秒→加点10。20秒→0。30秒→減点10"});
        r.line("表示間隔:", *q.I, "秒");
        r.line("表示間隔点(加点/減点):", *p.I, "点");
    } else {
        r.line(kLinesWarning);
    }
    if (q.H && p.H) {
        r.comment({"■一表示文字数=（自分の入力文字数－Ｕｎｄｏ文字数）/(表示（Enter）の数-Ｕｎｄｏの回数）",
                   "Enterで表示した時の文の平均字数です。受信した表示は含みません。",
                   "判定基準：20文字以下→減点なし。25文字→減点5"});
        r.line("一表示文字数:", *q.H, "字");
        r.line("一表示文字数点(減点):", *p.H, "点");
    } else {
        r.line(kLinesWarning);
    }

    if (q.V && p.V) {
        r.comment({"■変換効率=100*変換の回数/変換キーを押した全回数",
                   "仮名漢字変換の効率です。変換キーを1回押して変換が完了することを100%とします。",
                   "変換キーにはスペースキーを含みます。", "判定基準：50%以下→0点加点、60%→1点加算"});
        r.line("変換効率:", *q.V, "%");
        r.line("変換効率点(加点):", *p.V, "点");
    } else {
        r.line("【警告】変換の回数が0です。");
    }

    r.line("------------------");
    r.line("入力技能判定結果");
    if (p.score) {
        r.comment({"判定基準：60点が最低レベル。80点が基準レベル。100点が目標レベル。"});
        r.line("入力技能点:", *p.score, "点");
        // Repeated from the share item so that it also stands beside the score.
        if (one && q.R && *q.R < 100)
            r.line(kShareWarning);
        // The notice takes the place of the verdict up to and including 600 seconds; from 601 on
        // the verdict is printed. The score itself is shown either way.
        if (q.T <= 600)
            r.line("入力時間が10分に満たないため判定は不正確と思われます。");
        else
            for (const std::string& v : Verdict(*p.score))
                r.raw(v);
    } else {
        r.line("入力技能点:判定不能");
        r.line("【警告】を参照してください。");
    }
    r.line("------------------");
    return r.take();
}

} // namespace mirelo::input::skill
