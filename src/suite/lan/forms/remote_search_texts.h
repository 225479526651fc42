#pragma once
// The explanations of the remote search's two switches on the page
// "ﾊﾟｰﾄﾅｰ" (group "遠隔地で入力。ＶＰＮルーター（ｲﾝﾀｰﾈｯﾄ）を使う"), the
// same in every edition that has the group. CP932.

#include <string>

namespace mirelo::lan::forms {

// "下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを探す" ticked with every address box valid.
const std::string& remoteNetworksExplanation();
// "指定IPのみ探す" ticked.
const std::string& singleAddressesExplanation();

} // namespace mirelo::lan::forms
