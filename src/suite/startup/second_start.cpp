/*
 * Supplies the fixed question for a second start, converted anew by sj on each call.
 */
#include "suite/startup/second_start.h"

#include "platform/text/cp932.h"

namespace mirelo::startup {

std::string secondStartQuestion()
{
    return text::sj(
        "もう起動されています。\nしばらく待つか、タスクバーを確認してください。\n起動を中止する時は「はい」を、\nＭｉｒｅｌｏを同時に２つ起動する時は「いいえ」をクリックしてください。\n\nＡｒｖｏを「Ｂｅｌａｎの表示」として使う場合は「いいえ」をクリックしてください。");
}

} // namespace mirelo::startup
