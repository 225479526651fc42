// The two exchanges with the web server: the global address page and the
// online address list. Each runs inside its click handler; a second click
// while one runs does nothing. The pass phrase and the form never reach a
// log or a message: only why a request failed does.
#include "input-edition/tool_windows/internet_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

#include <cctype>

namespace mirelo::input {

using text::sj;

namespace {

const char* const kNoServer =
    "インターネットのサーバーが設定されていません。\n（通信設定.ini の InternetServer）";
const char* const kAddressFailed =
    " グローバルＩＰアドレスの情報が得られませんでした。\nこの機能は、インターネットに接続している必要があります。\nインターネット・エクスプローラーなどでＭｉｒｅｌｏのホームページが\n表示されるか確認してください。";
const char* const kExtractFailed = " グローバルＩＰアドレスの情報が得られませんでした。\n★ＩＰアドレスの抜き取りエラー★\n";
const char* const kListFailed =
    "メンバーのＩＰアドレスの情報が得られませんでした。\nこの機能は、インターネットに接続している必要があります。\nインターネット・エクスプローラーなどでＭｉｒｅｌｏのホームページが\n表示されるか確認してください。";
const char* const kListRefused =
    " オンランイのＩＰアドレスの情報が得られませんでした。\nこの機能は、Ｍｉｒｅｌｏ－ＭＬや登録してあるサークル専用の機能です。\n\nパスワードが間違えていないか確認してください。\nパスワードは、「パートナー」ページで入力します。";
const char* const kLogTag = "インターネット：";
const char* const kTooLarge = "サーバーの答えが64 kBを超えたため、読むのをやめました。";
const char* const kPlainHttp =
    "サーバーのアドレス（通信設定.ini の InternetServer）が http:// で始まるため、\n名前とパスワードは暗号化されず、"
    "読める形でサーバーへ送られます。\n暗号化して送るには、https:// で始まるアドレスにしてください。";

bool plainHttp(const Bytes& address)
{
    // A shorter text cannot hold the prefix, and the loop below reads seven bytes without asking.
    if (address.size() < 7)
        return false;
    for (std::size_t i = 0; i < 7; ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != "http://"[i])
            return false;
    return true;
}

} // namespace

void TFip_list::Button18Click()
{
    net::HttpClient& http = services_.httpClient();
    if (http.busy())
        return;
    if (ServerBaseAddress.empty()) {
        message(sj(kNoServer));
        return;
    }
    // RichEdit2 is not only a display: ExtractBodyText reads the page back from it. Clearing it
    // first keeps an earlier page from being taken for this reply.
    RichEdit2->clear();
    const net::HttpResult r = http.get(internet::serverUrl(ServerBaseAddress, internet::kGlobalAddressPath));
    // The client can still answer Busy after the test above. Like a second click, this ends
    // without a message.
    if (r.outcome == net::HttpResult::Outcome::Busy)
        return;
    if (!r.ok()) {
        main_.AppendExplanationLog(sj(kLogTag), sj("グローバルＩＰアドレス：") + sj(r.reason));
        // A page cut short is no page: the address stays as it was.
        if (r.outcome == net::HttpResult::Outcome::TooLarge)
            message(sj(" グローバルＩＰアドレスの情報が得られませんでした。\n") + sj(kTooLarge));
        else
            message(sj(kAddressFailed));
        return;
    }
    RichEdit2->setText(r.body);
    const Bytes address = ExtractBodyText();
    // The word "error" stands for a failed extraction. Edit1 is written only past this point, so
    // every failure leaves the previous address in place.
    if (address == "error") {
        message(sj(kExtractFailed));
        return;
    }
    Edit1->setText(address);
}

Bytes TFip_list::ExtractBodyText()
{
    const std::optional<Bytes> t = internet::extractBodyText(RichEdit2->Text());
    return t ? internet::cutField(*t) : Bytes("error");
}

void TFip_list::Button20Click() { PostOnlineList("on"); }

void TFip_list::Button19Click() { PostOnlineList("off"); }

// The result is 0 on every path; success or failure shows only in the messages and in ListBox1.
int TFip_list::PostOnlineList(const Bytes& onOff)
{
    net::HttpClient& http = services_.httpClient();
    if (http.busy())
        return 0;
    if (ServerBaseAddress.empty()) {
        message(sj(kNoServer));
        return 0;
    }
    Bytes circle;
    // The last radio button is left out here. With RadioButton27 checked, the name comes from the
    // combo box below and replaces what the loop found; with nothing checked the circle stays
    // empty.
    for (std::size_t i = 0; i + 1 < CircleRadios.size(); ++i)
        if (CircleRadios[i]->Checked())
            circle = CircleRadios[i]->Caption();
    if (RadioButton27->Checked()) {
        // With no line selected the index is -1, which the cast below would turn into a huge one.
        if (ComboBox1->ItemIndex() < 0) {
            message(sj("リスト インデックスが範囲を超えています (-1)"));
            return 0;
        }
        circle = ComboBox1->Items()[static_cast<std::size_t>(ComboBox1->ItemIndex())];
    }
    // Edit1 here is the main window's field, not this window's Edit1, which holds the global
    // address.
    const Bytes form = internet::onlineListForm(main_.Edit30->Text(), main_.Edit1->Text(), circle, onOff);
    // The note only informs: the form is posted afterwards. The flag keeps later posts from
    // repeating it.
    if (plainHttp(ServerBaseAddress) && !PlainHttpNoted) {
        PlainHttpNoted = true;
        message(sj(kPlainHttp));
    }
    RichEdit2->clear();
    const net::HttpResult r =
        http.post(internet::serverUrl(ServerBaseAddress, internet::kOnlineListPath), form, net::kFormContentType);
    if (r.outcome == net::HttpResult::Outcome::Busy)
        return 0;
    if (r.outcome == net::HttpResult::Outcome::TooLarge) {
        // A list cut short would stand for the whole: the old one stays.
        main_.AppendExplanationLog(sj(kLogTag), sj("オンライン・アドレスリスト：") + sj(r.reason));
        message(sj("メンバーのＩＰアドレスの情報が得られませんでした。\n") + sj(kTooLarge) +
                sj("\nIPアドレスリストは前のままです。"));
        return 0;
    }
    if (r.ok()) {
        RichEdit2->setText(r.body);
    } else {
        main_.AppendExplanationLog(sj(kLogTag), sj("オンライン・アドレスリスト：") + sj(r.reason));
        message(sj(kListFailed));
    }
    // After a failed request RichEdit2 is still empty, so this gives "error" too: the second
    // message follows the first, and the function returns before ListBox1 is touched.
    const Bytes list = ExtractListSection();
    if (list == "error") {
        message(sj(kListRefused));
        return 0;
    }
    // The new entries replace the whole of ListBox1, including those added by hand or by the
    // member-list exchange.
    FillOnlineList(list);
    RichEdit2->setText(list);
    return 0;
}

Bytes TFip_list::ExtractListSection()
{
    const std::optional<Bytes> t = internet::extractListSection(RichEdit2->Text());
    return t ? *t : Bytes("error");
}

int TFip_list::FillOnlineList(const Bytes& list)
{
    ListBox1->clearItems();
    for (const Bytes& entry : internet::onlineListEntries(list))
        ListBox1->addItem(entry);
    // With no entries this is 0 - 1 = -1, which selects nothing.
    ListBox1->setItemIndex(static_cast<int>(ListBox1->Items().size()) - 1);
    return 0;
}

} // namespace mirelo::input
