/*
 * Turns the raw counters of a measurement into a score, without keeping any state. MeasuredSeconds
 * supplies the time for Compute, whose rates Score converts to points, and Verdict words the sum.
 * A rate that cannot be formed stays empty, passes through Score as empty points and leaves the
 * score empty too.
 */
#include "input-edition/main_window/skill_score.h"

#include "platform/text/cp932.h"

namespace mirelo::input::skill {

int MeasuredSeconds(int startMsOfDay, int endMsOfDay)
{
    // From 23:59:30 to 00:00:30 the difference is -86340000 ms; adding a day gives 60000 ms, so 60
    // seconds. Equal times give 0.
    long long ms = static_cast<long long>(endMsOfDay) - startMsOfDay;
    if (startMsOfDay > endMsOfDay)
        ms += 86400LL * 1000;
    return static_cast<int>(ms / 1000);
}

Quantities Compute(const Counters& c, int seconds, int shownChars)
{
    Quantities q;
    q.T = seconds;
    q.A = shownChars;
    // Goes negative when more was undone than entered, hence the test on B before it serves as a
    // divisor.
    q.B = c.EnterBytes - c.UndoBytes;
    const int lines = c.EnterCount - c.UndoCount;
    // 64 bits inside: a long measurement must not overflow a product.
    const auto div = [](long long a, long long b) { return static_cast<int>(a / b); };
    if (q.T > 0) {
        q.D = div(static_cast<long long>(q.A) * 60, q.T);
        q.S = div(static_cast<long long>(q.B / 2) * 60, q.T);
    }
    if (c.KeyStrokeCount > 0)
        q.E = div(static_cast<long long>(q.B / 2) * 100, c.KeyStrokeCount);
    // B is in bytes and A in characters, so A is doubled: B = 300 and A = 300 give 30000 / 600 =
    // 50%.
    if (q.A > 0)
        q.R = div(static_cast<long long>(q.B) * 100, static_cast<long long>(q.A) * 2);
    if (q.B > 0) {
        q.U = div(static_cast<long long>(c.UndoBytes) * 100, q.B);
        // Each BackSpace counts as one full-width character of two bytes: 10 of them plus 30 ESC
        // bytes against B = 1000 give 5%.
        q.W = div((static_cast<long long>(c.BackSpaceCount) * 2 + c.EscBytes) * 100, q.B);
    }
    if (lines > 0) {
        q.I = div(q.T, lines);
        q.H = div(q.B / 2, lines);
    }
    if (c.ConvertKeyCount > 0)
        q.V = div(static_cast<long long>(c.ConversionCount) * 100, c.ConvertKeyCount);
    return q;
}

Points Score(const Quantities& q, bool one)
{
    Points p;
    // One point for each full ten above 50: 59 gives 0, 60 gives 1.
    const auto rise = [](int v) { return v <= 50 ? 0 : (v - 50) / 10; };
    if (q.T >= 1 && q.S)
        p.S = one ? *q.S - 40 : *q.S - 20;
    if (q.E)
        p.E = rise(*q.E);
    // Best from 45 to 55, which gives 0. Below, each percent costs two points (40 gives -10);
    // above, it costs one (60 gives -5).
    if (q.R && !one)
        p.R = *q.R <= 44 ? 2 * *q.R - 90 : *q.R <= 54 ? 0 : 55 - *q.R;
    if (q.U)
        p.U = -(5 * *q.U / 3);
    if (q.W)
        p.W = -(5 * *q.W / 3);
    if (q.I)
        p.I = one ? 20 - 2 * *q.I : 20 - *q.I;
    if (q.H)
        p.H = *q.H <= 20 ? 0 : 20 - *q.H;
    if (q.V)
        p.V = rise(*q.V);
    // Tests q.R rather than p.R, which is empty for one inputter; the sum then takes 0 for it.
    const bool valid = p.S && p.E && q.R && p.U && p.W && p.I && p.H && p.V;
    if (valid) {
        const int sum = *p.S + *p.E + p.R.value_or(0) + *p.U + *p.W + *p.I + *p.H + *p.V;
        p.score = sum < 0 ? 0 : sum;
    }
    return p;
}

std::vector<std::string> Verdict(int score)
{
    using text::sj;
    if (score < 60)
        return {sj("入力技能がパソコン要約筆記に必要な最低レベルに達していません。"),
                sj("間違えながら速く入力するより、ゆっくりでも確実に入力する方が高得点となります。")};
    static const char* const kByTens[] = {
        "パソコン要約筆記に必要な最低レベルぎりぎりです。",
        "基準レベルにもう一歩です。",
        "基準レベルです。目標レベルを目指してください。",
        "目標レベルにもう一歩です。",
        "目標レベルです。一流の入力者目指して、がんばってください。",
        "すばらしい！さらに上を目指してください。",
        "見事です！",
        "とてもすばらしい！",
        "この得点を出せる人は少ないと思います。すばらしいです。(^^)",
        "あなたは、一流の入力者です。みごとです。(^^)",
        "一流の中の一流と言えます。驚きました。(^^)",
        "この得点を出せる人は、日本で数人です。あなたの名前を当てることができるように思います。(笑)",
    };
    // Scores 60 to 69 give index 0 and 170 to 179 give 11, the last entry. The return above keeps
    // the index from going negative, and 180 or more falls through to the final line.
    const int tens = score / 10 - 6;
    if (tens < static_cast<int>(std::size(kByTens)))
        return {sj(kByTens[tens])};
    return {sj("180点を越える人がいるとは予想しませんでした。私の負けです。ビールを一杯ごちそうしますから、横浜に来た時は連絡してくださいな。(^^)")};
}

} // namespace mirelo::input::skill
