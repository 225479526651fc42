/*
 * Holds two fixed explanation texts for the remote search, each converted to CP932 on its first
 * request and returned by reference.
 */
#include "suite/lan/forms/remote_search_texts.h"

#include "platform/text/cp932.h"

namespace mirelo::lan::forms {

using text::sj;

const std::string& remoteNetworksExplanation()
{
    // The static local is converted once, and the returned reference stays valid for later calls,
    // so a caller need not copy it.
    static const std::string t =
        sj("チェックを入れるとＶＰＮルーターなどを使って遠隔地から入力ができます。\n\n"
           "下の枠に遠隔地のＩＰアドレスの一つを入力すると「メンバーを探す」ボタンを\n"
           "押した時にそのネットワークにいるＭｉｒｅｌｏを探しに行きます。\n"
           "「パートナー」ページのメンバー一覧に表示されれば、入力やモニターなど全てが、\n"
           "同じネットワークに接続しているメンバーと同様に動作します。\n\n"
           "グローバルアドレスを持っているパソコン同士なら、ＶＰＮルーターを使う必要\n"
           "はありません。インターネットに接続して、下の枠にＩＰアドレスを入力すれば\n"
           "探すことができます。\n\n"
           "＜注意＞\n"
           "インターネットとブロードバンドルーターを使って接続したり、ダイアルアップ\n"
           "で接続している場合は、「 インターネット」ウィンドを使ってください。");
    return t;
}

const std::string& singleAddressesExplanation()
{
    // The line breaks are part of the wording and are set by hand.
    static const std::string t =
        sj("チェックを入れると下の枠のＩＰアドレスそのものを探しに行きます。\n\n"
           "チェックを外した場合は、ネットワークアドレスとしてブロードキャストで\n"
           "ネットワーク全体を探します。\n\n"
           "左の「下のネットワークアドレスも探す」のチェックを入れる必要があります。\n"
           "入っていない時は、自動的にチェックが入ります。");
    return t;
}

} // namespace mirelo::lan::forms
