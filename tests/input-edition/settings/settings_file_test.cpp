// The input edition's settings file: what "保存" and "起動時設定にする"
// write (checked against the keys, order and comments as the file format
// gives them, not against the edition's own table), a file round trip, the
// applier's edge cases, the factory defaults, and which keys have no control
// to carry them yet.
#include "fixtures.h"

#include "input-edition/settings/input_keys.h"
#include "suite/settings/setting_line.h"
#include "suite/settings/settings_file.h"

#include <algorithm>
#include <iostream>
#include <functional>
#include <map>
#include <set>
#include <string_view>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// 000 to 299 in the writing order, then 444 to 880 ascending.
const std::vector<int> kWritingOrder = {
    121, 0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 12, 11, 13, 14,
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
    47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 64,
    67, 68, 73, 74, 75, 78, 79, 101, 102, 103, 108, 109, 110, 114, 115, 116,
    117, 118, 119, 120, 122, 123, 124, 125, 126, 128, 129, 130, 131, 132, 133, 134,
    135, 136, 140, 141, 142, 143, 144, 147, 148, 149, 150, 151, 152, 153, 154, 155,
    156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 167, 168, 169, 171, 172, 173,
    191, 192, 194, 195, 196, 197, 193, 216, 217, 220, 221, 222, 223, 224, 225, 226,
    227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 249, 250, 251, 252,
    253, 254, 255, 256, 257, 258, 260, 263, 264, 265, 266, 267, 268, 269, 270, 273,
    277, 278, 444, 445, 446, 455, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509,
    510, 511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521, 522, 523, 524, 525,
    526, 527, 528, 529, 700, 701, 702, 703, 704, 705, 706, 707, 708, 709, 710, 711,
    712, 713, 714, 715, 716, 718, 719, 736, 737, 738, 739, 740, 741, 742, 743, 744,
    745, 746, 747, 748, 749, 750, 751, 752, 753, 754, 755, 756, 757, 758, 759, 760,
    761, 762, 763, 764, 765, 769, 770, 771, 772, 773, 774, 775, 776, 777, 778, 779,
    780, 781, 782, 783, 784, 785, 786, 787, 788, 789, 790, 791, 792, 793, 794, 795,
    796, 797, 798, 799, 800, 803, 804, 805, 806, 807, 808, 809, 810, 811, 812, 813,
    814, 815, 816, 817, 818, 819, 820, 821, 822, 850, 851, 852, 853, 854, 855, 856,
    857, 858, 859, 860, 861, 862, 863, 864, 865, 866, 867, 868, 869, 870, 871, 872,
    873, 874, 875, 876, 877, 878, 879, 880,
};

// Each written key with the comments its lines may carry.
const std::map<int, std::vector<std::string_view>> kComments = {
    {121, {"初期化時間のため先頭に書く（バグ対策）"}},
    {0, {"ウィンドウの高さ"}},
    {1, {"メインウィンドの幅"}},
    {2, {"メインウィンドの縦位置"}},
    {3, {"メインウィンドの横位置"}},
    {4, {"マニュアル調整の表示行数"}},
    {6, {"マニュアル設定のスクロール速度 ＜注意＞００５の前に００６を書く事！"}},
    {5, {"マニュアル調整の行間"}},
    {7, {"表示部のフォントの種類"}},
    {8, {"表示部のフォントの色"}},
    {9, {"表示部のフォントサイズ"}},
    {10, {"表示部の背景色"}},
    {12, {"パネルの大きさ＜注意＞０１１の前に０１２を書く事！"}},
    {11, {"入力・モニター部のせっと・何人入力？"}},
    {13, {"モニター部のフォントサイズ"}},
    {14, {"モニター部の高さ"}},
    {15, {"モニター部の左位置"}},
    {16, {"入力部のフォントサイズ"}},
    {17, {"入力部の高さ"}},
    {18, {"入力部の上下位置"}},
    {19, {"入力部の左右位置"}},
    {20, {"「ワ」ボタンの高さ"}},
    {21, {"「再」ボタンの高さ"}},
    {22, {"「送」ボタンの高さ"}},
    {23, {"入力部の背景色"}},
    {24, {"モニター部の背景色"}},
    {25, {"ワープロ画面かスムーズ画面かのフラッグ"}},
    {26, {"入力部のフォント"}},
    {27, {"入力部のフォント色"}},
    {28, {"モニター部のフォント"}},
    {29, {"モニター部のフォント色"}},
    {30, {}},
    {31, {"スクロール：loop停止までの回数"}},
    {32, {"スクロール：スクロールインターバル"}},
    {33, {"スクロール：加速する未表示行数"}},
    {34, {"スクロール：加速の倍率"}},
    {35, {"スクロール：加速の有無"}},
    {36, {"変換中文字色"}},
    {37, {"変換中文字色（背景色）"}},
    {38, {"改行の連結の有無"}},
    {39, {"発言者名"}},
    {40, {"ファンクションキー１"}},
    {41, {"ファンクションキー２"}},
    {42, {"ファンクションキー３"}},
    {43, {"ファンクションキー４"}},
    {44, {"ファンクションキー５"}},
    {45, {"ファンクションキー６"}},
    {46, {"ファンクションキー７"}},
    {47, {"ファンクションキー８"}},
    {48, {"ファンクションキー１１"}},
    {49, {"ファンクションキー１チェックボクックス"}},
    {50, {"ファンクションキー2チェックボクックス"}},
    {51, {"ファンクションキー3チェックボクックス"}},
    {52, {"ファンクションキー4チェックボクックス"}},
    {53, {"ファンクションキー5チェックボクックス"}},
    {54, {"ファンクションキー6チェックボクックス"}},
    {55, {"ファンクションキー7チェックボクックス"}},
    {56, {"ファンクションキー8チェックボクックス"}},
    {57, {"ファンクションキー11チェックボクックス"}},
    {58, {"Ｆ１２後ろにも空行を入れるチェックボックス"}},
    {59, {"入力途中クリアメッセージ"}},
    {60, {"入力途中クリアメッセージ表示時間"}},
    {61, {"8人モニター通信ｏｎ／ｏｆｆ"}},
    {64, {"入力をＬＡＮに流すか？のチェック"}},
    {67, {"スライドマーカーの高さ"}},
    {68, {"ボタンの元の高さ（スライドマーカーの高さを変える時に使用）"}},
    {73, {"表示文の自動保存の行数"}},
    {74, {"表示文の自動保存の時間間隔"}},
    {75, {"表示文の自動保存をするか？"}},
    {78, {"スライドマーカー1位置"}},
    {79, {"スライドマーカー2位置"}},
    {101, {"Ｆ８キーで、入力文をくくる"}},
    {102, {"Ｆ８キーで、入力文をくくる時の文字列１"}},
    {103, {"Ｆ８キーで、入力文をくくる時の文字列2"}},
    {108, {"表示部のフォントスタイル：ｂｏｌｄ"}},
    {109, {"表示部のフォントスタイル：Ｉｔａｌｉｃ"}},
    {110, {"表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ"}},
    {114, {"８人モニターのフォントスタイル：bold"}},
    {115, {"８人モニターのフォントスタイル：Italic"}},
    {116, {"８人モニターのフォントスタイル：UnderLine"}},
    {117, {"８人モニターのフォント名"}},
    {118, {"８人モニターのフォント色"}},
    {119, {"８人モニターのフォントサイズ"}},
    {120, {"８人モニターの背景色"}},
    {122, {"８人モニターの高さ"}},
    {123, {"８人モニターの幅"}},
    {124, {"８人モニターの縦位置"}},
    {125, {"８人モニターの横位置"}},
    {126, {"他の人の入力もＵｎｄｏの対象にする", "他の人の入力もＵｎｄｏの対象にしない"}},
    {128, {"入力文の表示位置の表示する", "入力文の表示位置の表示しない"}},
    {129, {"入力部のフォントスタイル：ｂｏｌｄ"}},
    {130, {"入力部のフォントスタイル：Ｉｔａｌｉｃ"}},
    {131, {"入力部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ"}},
    {132, {"モニター部のフォントスタイル：ｂｏｌｄ"}},
    {133, {"モニター部のフォントスタイル：Ｉｔａｌｉｃ"}},
    {134, {"モニター部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ"}},
    {135, {"ページの背景色"}},
    {136, {"項目文字色"}},
    {140, {"Ｆ７キーを訂正キーにする。", "Ｆ７キーを訂正キーにしない。"}},
    {141, {"Ｆ７訂正キーの囲う文字列（前半）。"}},
    {142, {"Ｆ７訂正キーの囲う文字列（後半）。"}},
    {143, {"カーソルより前を送る。", "入力部の全部を送る"}},
    {144, {"説明文字色"}},
    {147, {"連絡窓のフォントスタイル：ｂｏｌｄ", "連絡窓のフォントスタイル：！ｂｏｌｄ"}},
    {148, {"連絡窓のフォントスタイル：Ｉｔａｌｉｃ", "連絡窓のフォントスタイル：！Ｉｔａｌｉｃ"}},
    {149, {"連絡窓のフォントスタイル：ＵｎｄｅｒＬｉｎｅ", "連絡窓のフォントスタイル：！ＵｎｄｅｒＬｉｎｅ"}},
    {150, {"連絡窓の背景色"}},
    {151, {"連絡窓の連絡受信時の背景色"}},
    {152, {"連絡窓表示", "連絡窓非表示"}},
    {153, {"連絡窓のフォント名"}},
    {154, {"連絡窓のフォント色"}},
    {155, {"連絡窓のフォントサイズ"}},
    {156, {"連絡窓の高さ"}},
    {157, {"連絡窓の幅"}},
    {158, {"連絡窓の縦位置"}},
    {159, {"連絡窓の横位置"}},
    {160, {"連絡窓の入力部の高さ"}},
    {161, {"表示有無"}},
    {162, {"Ｆキーメモの縦位置"}},
    {163, {"Ｆキーメモの横位置"}},
    {164, {"Ｆキーメモの横幅"}},
    {165, {"Ｆキーメモの縦長さ"}},
    {167, {"８人モニターの名前枠の幅"}},
    {168, {"行末表示モニター部", "行頭表示モニター部"}},
    {169, {"行末表示８人モニター", "行頭表示８人モニター"}},
    {171, {"スクロール移動量（２度目、パグ対策）"}},
    {172, {"モニター部の行数"}},
    {173, {"入力部の行数"}},
    {191, {"連絡窓の送信者名"}},
    {192, {"マウスカーソル非表示", "マウスカーソル非表示なし"}},
    {194, {"VPNルーター・ブロードキャストする", "VPNルーター・そのままのＩＰを流す"}},
    {195, {"VPNルーター・インターネットアドレス１"}},
    {196, {"VPNルーター・インターネットアドレス２"}},
    {197, {"VPNルーター・インターネットアドレス３"}},
    {193, {"VPNルーター・インターネットで使う（アドレスの後に書く事）", "VPNルーター・インターネットで使わない"}},
    {216, {"SHIFT+Ｆ８キーで、入力文をくくる時の文字列１"}},
    {217, {"SHIFT+Ｆ８キーで、入力文をくくる時の文字列2"}},
    {220, {"テンプレート前ロールウィンド前面", "テンプレート前ロールウィンド前面ではない"}},
    {221, {"テンプレート前ロールウィンド縦位置"}},
    {222, {"テンプレート前ロールウィンド横位置"}},
    {223, {"テンプレート前ロールウィンド横幅"}},
    {224, {"テンプレート前ロールウィンド高さ"}},
    {225, {"テンプレート前ロールウィンド上部操作部高さ"}},
    {226, {"テンプレート前ロールウィンド表示", "テンプレート前ロールウィンド表示ない"}},
    {227, {"テンプレート前ロールのフォントの種類"}},
    {228, {"テンプレート前ロールのフォントの色"}},
    {229, {"テンプレート前ロールのフォントサイズ"}},
    {230, {"テンプレート前ロールのフォントスタイル：bold"}},
    {231, {"テンプレート前ロールのフォントスタイル：Italic"}},
    {232, {"テンプレート前ロールのフォントスタイル：UnderLine"}},
    {233, {"テンプレート前ロールの背景色"}},
    {234, {"テンプレート前ロール読込追加", "テンプレート前ロール読込追加なし"}},
    {235, {"テンプレート前ロール送った部分は消す", "テンプレート前ロール送った部分を消さない"}},
    {236, {"テンプレート前ロールカーソルより前を送る", "テンプレート前ロールカーソル前を送るはなし"}},
    {237, {"テンプレート前ロール自動で進める量"}},
    {238, {"８人モニターを常に前面にする", "８人モニターを常に前面にしない"}},
    {249, {"入力ウィンド縦位置"}},
    {250, {"入力ウィンド横位置"}},
    {251, {"入力ウィンド横幅"}},
    {252, {"入力ウィンド高さ"}},
    {253, {"入力枠１高さ"}},
    {254, {"入力枠2高さ"}},
    {255, {"入力ウィンド表示", "入力ウィンド非表示"}},
    {256, {"入力ウィンドスライドマーカー1位置"}},
    {257, {"入力ウィンドスライドマーカー2位置"}},
    {258, {"お知らせＷの設定も送信する", "お知らせＷの設定も送信しない"}},
    {260, {"お知らせＷの表示", "お知らせＷの非表示"}},
    {263, {"ワ停止モニターのウィンドウの高さ"}},
    {264, {"ワ停止モニターのウィンドの幅"}},
    {265, {"ワ停止モニターのウィンドの縦位置"}},
    {266, {"ワ停止モニターのウィンドの横位置"}},
    {267, {"お知らせＷを受信しない", "お知らせＷを受信する"}},
    {268, {"お知らせＷを設定受信しない", "お知らせＷを設定受信する"}},
    {269, {"デスクトップを単一色でカバーする色"}},
    {270, {"デスクトップを単一色でカバーする", "デスクトップを単一色でカバーしない"}},
    {273, {"８人モニターで●消去●、$改行$を表示しない", "８人モニターで●消去●、$改行$を表示する"}},
    {277, {"「表示１」ページの行間を調整するのチェック"}},
    {278, {"8人モニターの行数指定"}},
    {444, {"キー移動量"}},
    {445, {"シフト移動量"}},
    {446, {"右端の桁"}},
    {455, {"「`x」で右端で折り返ししないのチェック"}},
    {500, {"お知らせＷのウィンドウの高さ"}},
    {501, {"お知らせＷのウィンドの幅"}},
    {502, {"お知らせＷのウィンドの縦位置"}},
    {503, {"お知らせＷのウィンドの横位置"}},
    {504, {"お知らせＷの表示文字列"}},
    {505, {"お知らせＷの終了時消す", "お知らせＷの終了時消さない"}},
    {506, {"お知らせＷのloopする", "お知らせＷのloopしない"}},
    {507, {"お知らせＷの前面表示する", "お知らせＷの前面表示しない"}},
    {508, {"お知らせＷのループ"}},
    {509, {"お知らせＷのスクロール間隔"}},
    {510, {"お知らせＷのスクロール移動量"}},
    {511, {"お知らせＷの表示のフォントの種類"}},
    {512, {"お知らせＷの表示のフォントの色"}},
    {513, {"お知らせＷの表示のフォントサイズ"}},
    {514, {"お知らせＷの背景色"}},
    {515, {"お知らせＷの表示部のフォントスタイル：ｂｏｌｄ"}},
    {516, {"お知らせＷの表示部のフォントスタイル：Ｉｔａｌｉｃ"}},
    {517, {"お知らせＷの表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ"}},
    {518, {"お知らせＷのメインウィンドの上に表示", "お知らせＷのメインウィンドの上ではない"}},
    {519, {"お知らせＷの表示後元位置に戻る", "お知らせＷの表示後そ元位置に戻らない"}},
    {520, {"お知らせＷの表示後設定画面に戻る", "お知らせＷの表示後設定画面に戻らない"}},
    {521, {"お知らせＷの左端で止める", "お知らせＷの左端で止めない"}},
    {522, {"お知らせＷの表示高さの自動設定する", "お知らせＷの表示高さの自動設定しない"}},
    {523, {"お知らせＷの戻った時に高さを初期値にする", "お知らせＷの戻った時に高さを初期値にしない"}},
    {524, {"お知らせＷのメインウィンドの下に表示", "お知らせＷのメインウィンドの下ではない"}},
    {525, {"お知らせＷのウィンドウの指定高さ"}},
    {526, {"お知らせＷのウィンドの指定幅"}},
    {527, {"お知らせＷのウィンドの指定縦位置"}},
    {528, {"お知らせＷのウィンドの指定横位置"}},
    {529, {"お知らせＷのウィンドの増分"}},
    {700, {"入力の時間指定のチェック", "入力の時間指定のチェックなし"}},
    {701, {"入力の時間指定の時間"}},
    {702, {"連絡窓の設定パネルの高さ"}},
    {703, {"連絡窓の定時連絡に時刻表示のチェック"}},
    {704, {"連絡窓の定時連絡の30秒前に流すチェック"}},
    {705, {"連絡窓の定時連絡のＬＡＮに流すチェック"}},
    {706, {"連絡窓の定時連絡の時間指定"}},
    {707, {"連絡窓の定時連絡文"}},
    {708, {"連絡窓の定時連絡予告文"}},
    {709, {"連絡窓の定時連絡（流す）のチェック"}},
    {710, {"人モニターのパートナーボタンのパネルの幅"}},
    {711, {"テンプレート前ロールウィンドの上のパネル高さ"}},
    {712, {"テンプレート前ロールウィンドの上の左のパネルの幅"}},
    {713, {"ＩＰアドレスリストウィンドのウィンド幅"}},
    {714, {"ＩＰアドレスリストウィンドのウィンド高さ"}},
    {715, {"ＩＰアドレスリストウィンドのウィンド縦位置"}},
    {716, {"ＩＰアドレスリストウィンドのウィンド横位置"}},
    {718, {"ＩＰアドレスリストウィンドの探索の目安ＩＰ"}},
    {719, {"ＩＰアドレスリストウィンドの表示有無"}},
    {736, {"ローカルＩＰ不許可のチェックチェック"}},
    {737, {"受信時警告のチェックチェック"}},
    {738, {"「教えて」を許可のチェック"}},
    {739, {"確認修正ウィンドウのウィンドウの高さ"}},
    {740, {"確認修正ウィンドウのウィンドの幅"}},
    {741, {"確認修正ウィンドウのウィンドの縦位置"}},
    {742, {"確認修正ウィンドウのウィンドの横位置"}},
    {743, {"Belanシリーズ専用の確認修正ウィンドウの表示"}},
    {744, {"Belanシリーズ専用の確認修正ウィンドウのﾊﾟﾚｯﾄ送信チェック"}},
    {745, {"スライド前ロール送信ウィンドウの表示有無"}},
    {746, {"スライド前ロール送信ウィンドウのウィンドウの高さ"}},
    {747, {"スライド前ロール送信ウィンドウのウィンドの幅"}},
    {748, {"スライド前ロール送信ウィンドウのウィンドの縦位置"}},
    {749, {"スライド前ロール送信ウィンドウのウィンドの横位置"}},
    {750, {"スライド前ロール送信ウィンドウの高さ"}},
    {751, {"スライド前ロール送信ウィンドウの表示のフォントの種類"}},
    {752, {"スライド前ロール送信ウィンドウの表示のフォントの色"}},
    {753, {"スライド前ロール送信ウィンドウの表示のフォントサイズ"}},
    {754, {"スライド前ロール送信ウィンドウの表示部のフォントスタイル：ｂｏｌｄ"}},
    {755, {"スライド前ロール送信ウィンドウの表示部のフォントスタイル：Ｉｔａｌｉｃ"}},
    {756, {"スライド前ロール送信ウィンドウの表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ"}},
    {757, {"スライド前ロール送信ウィンドウの背景色"}},
    {758, {"スライド前ロール送信ウィンドウのカーソル背景色"}},
    {759, {"スライド前ロール送信の前面にするのチェック", "スライド前ロール送信の前面にするのチェックなし"}},
    {760, {"「カラオケ送信リモコン」の縦位置"}},
    {761, {"「カラオケ送信リモコン」の横位置"}},
    {762, {"「カラオケ送信リモコン」の横幅"}},
    {763, {"「カラオケ送信リモコン」の縦長さ"}},
    {764, {"「カラオケ送信リモコン」ウインドの「パートナーに送信」のチェック"}},
    {765, {"「カラオケ送信リモコン」ウインドの「カラオケに送信」のチェック"}},
    {769, {"「カラオケ送信リモコン」ウインドの表示有無"}},
    {770, {"「カラオケ送信リモコン」の上部パネル高さ"}},
    {771, {"「カラオケ送信リモコン」ウインドの変化色"}},
    {772, {"Belanシリーズ専用の確認修正ウィンドウモニタの表示"}},
    {773, {"「確認修正パレットモニター」の縦位置"}},
    {774, {"「確認修正パレットモニター」の横位置"}},
    {775, {"「確認修正パレットモニター」の横幅"}},
    {776, {"「確認修正パレットモニター」の縦長さ"}},
    {777, {"「確認修正パレットモニター」のフォントの種類"}},
    {778, {"「確認修正パレットモニター」のフォントの色"}},
    {779, {"「確認修正パレットモニター」のフォントサイズ"}},
    {780, {"「パレット連動」のチェック"}},
    {781, {"「確認修正パレット」のフォントの種類"}},
    {782, {"「確認修正パレット」のフォントの色"}},
    {783, {"「確認修正パレット」のフォントサイズ"}},
    {784, {"「確認修正パレット」背景色"}},
    {785, {"「確認修正パレットモニター」背景色"}},
    {786, {"「連絡窓」の「連絡文に時刻表示」のチェック"}},
    {787, {"「テンプモニターに送信」の「班全員に送信」のチェック"}},
    {788, {"「テンプモニターに送信」の「パートナーのみ」のチェック"}},
    {789, {"「テンプモニターに送信」の「自分に表示」のチェック"}},
    {790, {"テンプモニターのウィンドウの高さ"}},
    {791, {"テンプモニターのウィンドの幅"}},
    {792, {"テンプモニターのウィンドの縦位置"}},
    {793, {"テンプモニターのウィンドの横位置"}},
    {794, {"テンプモニターの上パネルの高さ"}},
    {795, {"テンプモニターの上パネルの高さ"}},
    {796, {"テンプモニターの表示のフォントの種類"}},
    {797, {"テンプモニターの表示のフォントの色"}},
    {798, {"テンプモニターの表示のフォントサイズ"}},
    {799, {"テンプモニターの表示有無"}},
    {800, {"８人モニターの自動的に上から入力するのチェックあり", "８人モニターの自動的に上から入力するのチェックなし"}},
    {803, {"メッセージ表示", "メッセージ抑制"}},
    {804, {"入力部内で改行する"}},
    {805, {"「空行のみ改行」を指定"}},
    {806, {"「暗号化通信」の指定"}},
    {807, {"「暗号化通信」のパスワード"}},
    {808, {"Ｆ１１をＤｅｌ／Ｃｌｓにする"}},
    {809, {"ルビ送信。"}},
    {810, {"禁則処理"}},
    {811, {"訂正送信Ｗのウィンドウの高さ"}},
    {812, {"訂正送信Ｗのウィンドの幅"}},
    {813, {"訂正送信Ｗのウィンドの縦位置"}},
    {814, {"訂正送信Ｗのウィンドの横位置"}},
    {815, {"訂正送信でテロップ"}},
    {816, {"訂正送信の位置指定"}},
    {817, {"訂正送信の色の指定"}},
    {818, {"訂正送信を送受信する"}},
    {819, {"訂正送信ウィンド表示", "訂正送信ウィンド非表示"}},
    {820, {"１行の桁数指定"}},
    {821, {"禁則の指定"}},
    {822, {"１行の桁数"}},
    {850, {"テンプモニターの背景色"}},
    {851, {"テンプモニターの表示部のフォントスタイル：ｂｏｌｄ"}},
    {852, {"テンプモニターの表示部のフォントスタイル：Ｉｔａｌｉｃ"}},
    {853, {"テンプモニターの表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ"}},
    {854, {"テンプモニターの右端で折り返しチェック"}},
    {855, {"受信文をクリップボードへコピーのチェック"}},
    {856, {"「ｔａｂに記録量を表示」のチェック"}},
    {857, {"連絡窓の「Mirelo終了時に自動保存する」のチェック"}},
    {858, {"入力文をクリップボードへコピーのチェック"}},
    {859, {"テンプレート前ロール送った消文字を前行追加", "テンプレート前ロール送った部分を消文字を前行追加"}},
    {860, {"カンマで区切った設定も送信する。"}},
    {861, {"前ロールモニターの行数を２倍にする。"}},
    {862, {"８人モニターでＣＲ／ＬＦを■に表示。"}},
    {863, {"モニター部でＣＲ／ＬＦを■に表示。"}},
    {864, {"文字で入力読みを囲う。"}},
    {865, {"文字で入力読みを囲う。"}},
    {866, {"文字で入力読みを囲う。"}},
    {867, {"ルビにする。"}},
    {868, {"ひらがなルビにする。", "カタカナルビにする。", "ﾊﾝｶｸﾙﾋﾞにする。"}},
    {869, {"Arvoを表示に。"}},
    {870, {"句読点などで自動的に表示に流す"}},
    {871, {"入力文字数が指定を超えると黄色で警告する"}},
    {872, {"黄色で警告する入力文字数"}},
    {873, {"確定で自動的に流す"}},
    {874, {"「。」で改行する"}},
    {875, {"句読点などで自動的に表示に流す"}},
    {876, {"受信を知らせる"}},
    {877, {"ESCでも発言者名を入れる"}},
    {878, {"入力技能判定"}},
    {879, {"入力技能判定の解説を付ける"}},
    {880, {"入力技能判定の一人入力"}},
};

// The defaults of the tables, as written; keys without one (places
// that follow the main window, the pass phrase, 254, 524) are not here.
const std::map<int, std::string_view> kDefaults = {
    {0, "480"},
    {1, "640"},
    {2, "0"},
    {3, "0"},
    {4, "6"},
    {6, "2"},
    {5, "60"},
    {7, "ＭＳ Ｐゴシック"},
    {8, "-2147483640"},
    {9, "36"},
    {10, "16777215"},
    {12, "47"},
    {11, "2"},
    {13, "11"},
    {14, "23"},
    {15, "50"},
    {16, "11"},
    {17, "23"},
    {18, "26"},
    {19, "0"},
    {20, "26"},
    {21, "26"},
    {22, "26"},
    {23, "-2147483643"},
    {24, "-2147483643"},
    {25, "0"},
    {26, "ＭＳ Ｐゴシック"},
    {27, "-2147483640"},
    {28, "ＭＳ Ｐゴシック"},
    {29, "-2147483640"},
    {31, "15"},
    {32, "30"},
    {33, "5"},
    {34, "2"},
    {35, "on"},
    {36, "16711680"},
    {37, "16777215"},
    {38, "off"},
    {39, ""},
    {40, ""},
    {41, ""},
    {42, ""},
    {43, ""},
    {44, ""},
    {45, ""},
    {46, ""},
    {47, ""},
    {48, ""},
    {49, "off"},
    {50, "off"},
    {51, "off"},
    {52, "off"},
    {53, "off"},
    {54, "off"},
    {55, "off"},
    {56, "off"},
    {57, "off"},
    {58, "off"},
    {59, "・"},
    {60, "500"},
    {61, "on"},
    {64, "on"},
    {67, "3"},
    {68, "26"},
    {73, "1000"},
    {74, "10"},
    {75, "off"},
    {78, "200"},
    {79, "200"},
    {101, "off"},
    {102, "「"},
    {103, "」"},
    {108, "!fsbold"},
    {109, "!fsItalic"},
    {110, "!fsUnderline"},
    {121, "８人モニター非表示"},
    {114, "!fsbold"},
    {115, "!fsItalic"},
    {116, "!fsUnderline"},
    {117, "ＭＳ Ｐゴシック"},
    {118, "-2147483640"},
    {119, "9"},
    {120, "-2147483643"},
    {122, "285"},
    {123, "433"},
    {124, "0"},
    {125, "0"},
    {126, "on"},
    {128, "off"},
    {129, "!fsbold"},
    {130, "!fsItalic"},
    {131, "!fsUnderline"},
    {132, "!fsbold"},
    {133, "!fsItalic"},
    {134, "!fsUnderline"},
    {135, "-2147483633"},
    {136, "-2147483640"},
    {140, "off"},
    {141, "訂正：↑の「"},
    {142, "」は「」です。"},
    {143, "off"},
    {144, "32768"},
    {147, "!fsbold"},
    {148, "!fsItalic"},
    {149, "!fsUnderline"},
    {150, "-2147483643"},
    {151, "255"},
    {152, "off"},
    {153, "ＭＳ Ｐゴシック"},
    {154, "0"},
    {155, "12"},
    {156, "200"},
    {157, "255"},
    {158, "0"},
    {159, "0"},
    {160, "38"},
    {161, "Ｆキーメモ非表示"},
    {164, "217"},
    {165, "333"},
    {167, "65"},
    {168, "off"},
    {169, "off"},
    {171, "2"},
    {172, "1"},
    {173, "1"},
    {191, ""},
    {192, "off"},
    {194, "off"},
    {195, ""},
    {196, ""},
    {197, ""},
    {193, "off"},
    {216, "♪"},
    {217, "♪"},
    {220, "on"},
    {221, "40"},
    {222, "0"},
    {223, "640"},
    {224, "350"},
    {225, "121"},
    {226, "off"},
    {227, "ＭＳ Ｐゴシック"},
    {228, "-2147483640"},
    {229, "9"},
    {230, "!fsbold"},
    {231, "!fsItalic"},
    {232, "!fsUnderline"},
    {233, "-2147483643"},
    {234, "off"},
    {235, "off"},
    {236, "off"},
    {237, "1"},
    {238, "on"},
    {249, "372"},
    {250, "238"},
    {251, "491"},
    {252, "247"},
    {253, "81"},
    {255, "off"},
    {256, "200"},
    {257, "200"},
    {258, "true"},
    {260, "false"},
    {263, "300"},
    {264, "300"},
    {265, "0"},
    {266, "0"},
    {267, "true"},
    {268, "false"},
    {269, "0"},
    {270, "false"},
    {273, "false"},
    {277, "true"},
    {278, "1"},
    {444, "1"},
    {445, "2"},
    {446, "20"},
    {455, "false"},
    {500, "350"},
    {501, "640"},
    {502, "0"},
    {503, "0"},
    {504, "ここにお知らせを入力します。（最大５００文字）"},
    {505, "true"},
    {506, "false"},
    {507, "true"},
    {508, "0"},
    {509, "50"},
    {510, "3"},
    {511, "ＭＳ Ｐゴシック"},
    {512, "-2147483640"},
    {513, "36"},
    {514, "16777215"},
    {515, "!fsbold"},
    {516, "!fsItalic"},
    {517, "!fsUnderline"},
    {518, "true"},
    {519, "true"},
    {520, "true"},
    {521, "false"},
    {522, "true"},
    {523, "true"},
    {525, "100"},
    {526, "640"},
    {527, "0"},
    {528, "0"},
    {529, "10"},
    {700, "false"},
    {701, "15"},
    {702, "33"},
    {703, "true"},
    {704, "true"},
    {705, "false"},
    {706, "5"},
    {707, "交代です！"},
    {708, "３０秒前です。"},
    {709, "false"},
    {710, "40"},
    {711, "121"},
    {712, "335"},
    {713, "707"},
    {714, "520"},
    {715, "50"},
    {716, "50"},
    {718, ""},
    {719, "アドレスリスト非表示"},
    {736, "true"},
    {737, "true"},
    {738, "true"},
    {739, "360"},
    {740, "410"},
    {741, "0"},
    {742, "0"},
    {743, "false"},
    {744, "false"},
    {745, "false"},
    {746, "460"},
    {747, "640"},
    {750, "90"},
    {751, "ＭＳ Ｐゴシック"},
    {752, "0"},
    {753, "9"},
    {754, "!fsbold"},
    {755, "!fsItalic"},
    {756, "!fsUnderline"},
    {757, "12632256"},
    {758, "16777215"},
    {759, "true"},
    {762, "530"},
    {763, "218"},
    {764, "false"},
    {765, "false"},
    {769, "false"},
    {770, "90"},
    {771, "255"},
    {772, "false"},
    {773, "10"},
    {774, "10"},
    {775, "410"},
    {776, "360"},
    {777, "ＭＳ Ｐゴシック"},
    {778, "-2147483640"},
    {779, "9"},
    {780, "false"},
    {781, "ＭＳ Ｐゴシック"},
    {782, "-2147483640"},
    {783, "9"},
    {784, "-2147483643"},
    {785, "-2147483643"},
    {786, "false"},
    {787, "false"},
    {788, "false"},
    {789, "false"},
    {790, "230"},
    {791, "450"},
    {792, "0"},
    {793, "0"},
    {794, "57"},
    {795, "45"},
    {796, "ＭＳ Ｐゴシック"},
    {797, "-2147483640"},
    {798, "9"},
    {799, "false"},
    {800, "false"},
    {803, "true"},
    {804, "false"},
    {805, "false"},
    {806, "false"},
    {808, "false"},
    {809, "false"},
    {810, "false"},
    {811, "280"},
    {812, "350"},
    {813, "0"},
    {814, "0"},
    {815, "false"},
    {816, "1"},
    {817, "0"},
    {818, "false"},
    {819, "off"},
    {820, "false"},
    {821, "false"},
    {822, "20"},
    {850, "-2147483643"},
    {851, "!fsbold"},
    {852, "!fsItalic"},
    {853, "!fsUnderline"},
    {854, "false"},
    {855, "false"},
    {856, "false"},
    {857, "false"},
    {858, "false"},
    {859, "off"},
    {860, "false"},
    {861, "false"},
    {862, "true"},
    {863, "false"},
    {864, "false"},
    {865, "（"},
    {866, "）"},
    {867, "false"},
    {868, "3"},
    {869, "false"},
    {870, "false"},
    {871, "false"},
    {872, "100"},
    {873, "false"},
    {874, "false"},
    {875, "false"},
    {876, "false"},
    {877, "false"},
    {878, "false"},
    {879, "true"},
    {880, "true"},
};

// The lines of a file written with CR LF ends; fails on a bare LF, an empty
// line or a missing end.
Lines fileLines(const std::string& bytes)
{
    Lines out;
    std::size_t at = 0;
    // Empty input gives an empty list without a failure, so callers that need lines assert it
    // themselves. The loop ends normally only when the last CR LF closes the bytes exactly.
    while (at < bytes.size()) {
        const std::size_t crlf = bytes.find("\r\n", at);
        EXPECT_NE(crlf, std::string::npos) << "the last line has no CR LF";
        // The expectation above does not stop the function. Without this break, npos + 2 would
        // wrap to 1 and the loop would start over near the beginning.
        if (crlf == std::string::npos)
            break;
        const std::string line = bytes.substr(at, crlf - at);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // The count covers the lines already taken, header included, so the message names the line
        // just before the empty one.
        EXPECT_FALSE(line.empty()) << "an empty line after line " << out.size();
        out.push_back(line);
        at = crlf + 2;
    }
    return out;
}


// The keys whose window, control or member is not there yet: written with
// an empty value, and nothing happens when they are read.
using KeysWithoutControl = std::set<int>;
// Walks the edition's key table, passes over unused keys and those that are only an alias of
// another, and keeps each key for which the window's binding finds no value to read.
KeysWithoutControl keysWithoutControl(const input::Tvesk2e& w)
{
    KeysWithoutControl out;
    for (const settings::KeySpec& k : input::inputEditionKeys().keys())
        if (k.form != settings::ValueForm::Unused && k.aliasOf < 0 && !w.settingsBinding.valueOf(k))
            out.insert(k.key);
    return out;
}

// Saving and loading go through the main window's own buttons, with the file dialogs answered in
// advance from the scripted queues. The tests thus cover the whole way from click to bytes and
// back.
struct SettingsFile : SettledInput {
    std::filesystem::path saved() const { return a.folderPath() / "saved.dp9"; }
    // The name is converted back to UTF-8 for the path on disk, while the captions and labels
    // compared below keep the program's own encoding.
    std::filesystem::path startup() const { return a.folderPath() / text::toUtf8(sj("自動読込表示設定.dp9")); }

    // Each call overwrites the same saved.dp9. A test that needs an earlier save afterwards must
    // keep its lines or copy the file first.
    Lines save()
    {
        a.dialogs.saveAnswers.push_back(saved());
        w().Button21Click();
        return fileLines(readBytes(saved()));
    }
    // The answer is queued before the click, because the dialog takes it during the click. Running
    // the clock until idle lets the load finish and settle before the caller checks anything.
    void load(const std::filesystem::path& file)
    {
        a.dialogs.fileAnswers.push_back(file);
        w().Button20Click();
        lan.clock.runUntilIdle();
    }
};

// The first loop checks each line on its own, for key width and comment, and gathers the keys;
// their order is then compared in one go. The three closing lines are checked separately, because
// they are not part of the writing order.
TEST_F(SettingsFile, SaveWritesTheHeaderEveryKeyInTheWritersOrderThenChannelGroupAndOwnNameLast)
{
    const Lines lines = save();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], sj("999:＜番号付き表示設定ファイル２＞"));
    EXPECT_EQ(w().Label67->Caption(), "saved.dp9");
    // The four extra lines are the header and the closing 801, 802 and 166.
    ASSERT_EQ(lines.size(), kWritingOrder.size() + 4);
    std::vector<int> keys;
    // Written as i + 3 < size rather than i < size - 3, which would wrap for a short list. The
    // loop starts behind the header and stops before the closing three lines.
    for (std::size_t i = 1; i + 3 < lines.size(); ++i) {
        const settings::LineFields f(lines[i]);
        keys.push_back(f.key());
        // The key must be padded, not merely readable: key 6 has to stand as "006".
        EXPECT_EQ(f.keyField(), settings::keyText(f.key())) << "three digits: " << lines[i];
        // at() throws for a key that has no entry, so a line with a key unknown to the table fails
        // the test instead of passing unchecked.
        const auto& comments = kComments.at(f.key());
        // The unused key has neither a value nor a comment field, so the whole line is compared
        // and the general comment check is skipped.
        if (f.key() == 30) {
            EXPECT_EQ(lines[i], sj("030:未使用"));
            continue;
        }
        // A key without its control yet is written empty; a comment that
        // names the value has none to name.
        if (f.value().empty() && f.key() == 868)
            continue;
        // The table above holds UTF-8, so the comment is converted before the search. Keys that
        // word their comment by value, such as 126, match any of their listed wordings.
        const std::string comment = text::toUtf8(f.comment());
        EXPECT_TRUE(std::find(comments.begin(), comments.end(), comment) != comments.end())
            << "line " << i << ": " << text::toUtf8(lines[i]);
    }
    EXPECT_EQ(keys, kWritingOrder);
    // 801 holds the position in the channel list, counted from 0, while 802 holds the group,
    // counted from 1. A fresh start therefore gives 0 and 1.
    EXPECT_EQ(lines[lines.size() - 3], "801:0:" + sj("チャンネル"));
    EXPECT_EQ(lines[lines.size() - 2], "802:1:" + sj("班"));
    EXPECT_EQ(lines.back(), "166:" + w().Edit30->Text() + ":" + sj("自分のパソコンのホスト名（最後に書く）"));
    EXPECT_EQ(lines[1], sj("121:８人モニター非表示:初期化時間のため先頭に書く（バグ対策）"));
    // No permission bit of the group or of others may be set; the owner's bits are not looked at.
    const auto perms = std::filesystem::status(saved()).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none)
        << "the file holds the pass phrase";
}

TEST_F(SettingsFile, TheStartUpFileHoldsChannelAndGroupOnlyOffTheFirstOfEach)
{
    // The two lines come as a pair. With channel position 2 and group 1 both are written, although
    // the group is still the first; only position 0 with group 1 leaves both out.
    struct Case {
        int channel, group;
        bool both;
    };
    for (const Case c : {Case{0, 1, false}, Case{2, 1, true}, Case{0, 3, true}}) {
        w().ComboBox2->setItemIndex(c.channel);
        // The member table is set directly, not through a group button, so the case changes only
        // what the writer reads.
        w().MemberTable.InputGroup = c.group;
        w().Button66Click();
        const Lines lines = fileLines(readBytes(startup()));
        const bool has801 = std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.starts_with("801:"); });
        const bool has802 = std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.starts_with("802:"); });
        EXPECT_EQ(has801, c.both) << c.channel << " " << c.group;
        EXPECT_EQ(has802, c.both) << c.channel << " " << c.group;
        ASSERT_FALSE(lines.empty());
        // The own name stays the last line whether or not the pair stands before it.
        EXPECT_TRUE(lines.back().starts_with("166:"));
        EXPECT_EQ(w().Label67->Caption(), sj("自動読込表示設定.dp9"));
    }
}


// Saves, changes options across the windows and saves again. Then both files are loaded in turn,
// and each must come out of the next save exactly as it went in.
TEST_F(SettingsFile, ARoundTripGivesTheSameFileAndKeepsEveryColourInTheFormItCameIn)
{
    input::Tvesk2e& m = w();
    input::TForm14& sub = p().subInputWindow();
    const Lines first = save();
    // Options across the main window and the tool windows.
    m.Edit8->setText("5");
    m.Edit12->setText("48");
    m.CheckBox5->setChecked(false);
    m.Edit66->setText(sj("消"));
    m.Edit68->setText("700");
    m.CheckBox22->setChecked(false);
    m.CheckBox39->setChecked(true);
    m.Edit92->setText("20");
    // A system colour is negative in this form. It has to survive as the number itself, not as the
    // colour it stands for on the screen.
    m.RichEdit2->setColor(-2147483633);
    ui::FontSpec f = m.RichEdit1->font();
    f.Color = -2147483640;
    f.Bold = true;
    m.RichEdit1->setFont(f);
    // The composition colours are taken as a whole, changed in entry 1 and set back, so the other
    // entries keep what they had.
    ui::RichEdit::CompositionColours c = m.RichEdit1->compositionColours();
    c[1].text = -2147483640;
    c[1].background = 255;
    m.RichEdit1->setCompositionColours(c);
    m.CheckBox24->setChecked(true);
    m.CheckBox37->setChecked(true);
    m.CheckBox47->setChecked(true);
    m.Edit1->setText("phrase");
    m.CheckBox12->setChecked(false);
    sub.CheckBox1->setChecked(true);
    m.setWidth(700);
    const Lines second = save();
    // The changes must show in the file, or the two round trips below would compare equal files
    // and prove nothing.
    ASSERT_NE(second, first);
    EXPECT_NE(std::find(second.begin(), second.end(), sj("010:-2147483633:表示部の背景色")), second.end());
    // The same kind of colour is written differently by key. 010 keeps the signed number, while
    // 036 writes its 32 bits as unsigned: 4294967296 - 2147483640 = 2147483656.
    EXPECT_NE(std::find(second.begin(), second.end(), sj("036:2147483656:変換中文字色")), second.end());
    EXPECT_NE(std::find(second.begin(), second.end(), sj("037:255:変換中文字色（背景色）")), second.end());

    // Back to the first file, then the second once more.
    std::filesystem::copy_file(saved(), a.folderPath() / "second.dp9");
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the load reads them.
    std::ofstream(a.folderPath() / "first.dp9", std::ios::binary) << settings::joinFileLines(first);
    load(a.folderPath() / "first.dp9");
    EXPECT_EQ(save(), first);
    load(a.folderPath() / "second.dp9");
    EXPECT_EQ(save(), second);
    EXPECT_EQ(m.RichEdit2->color(), -2147483633) << "kept as given, drawn from the palette";
    EXPECT_TRUE(m.Startup.settled());
}

// One applier case: lines under the header, what to set before, and what
// must hold after.
struct ApplyCase {
    const char* name;
    Lines lines;
    // May be null when a case needs no preparation. It runs just before the lines are applied.
    std::function<void(input::Tvesk2e&)> before;
    // Gets the window and the scripted dialogs, so a case can check both the controls and what the
    // user was told.
    std::function<void(input::Tvesk2e&, ui::ScriptedDialogs&)> check;
};

// One table of small cases, all run on the same window without a restart. What one case leaves
// behind is still there for the next, so a case has to set whatever it depends on, and the order
// of some of them matters.
TEST_F(SettingsFile, TheApplierHandlesEachEdgeAsTheFormatSays)
{
    // Fetches the sub-input window on each call. The cases hold this lambda by reference, which is
    // sound because they are run inside this test only.
    auto sub = [this]() -> input::TForm14& { return p().subInputWindow(); };
    const std::vector<ApplyCase> cases = {
        {"a key of one digit is the key", {"4:9:x"}, nullptr,
         [](input::Tvesk2e& m, auto&) { EXPECT_EQ(m.Edit8->Text(), "9"); }},
        {"888 and -1 are ignored", {"888:1:x", "-1:1:x", "004:8:x"}, nullptr,
         [](input::Tvesk2e& m, auto& d) {
             // The line behind the two ignored keys still counts, which shows that they are
             // skipped and do not stop the rest.
             EXPECT_EQ(m.Edit8->Text(), "8");
             EXPECT_TRUE(d.shown.empty());
         }},
        // As a file is loaded: the step box lays nothing out anew then.
        {"step, spacing, step again", {"006:80:x", "005:100:x", "171:80:x"},
         [](input::Tvesk2e& m) {
             m.Edit12->setText("60");
             // Marks the program as still loading, so that the lines meet the same state as those
             // of a file. The check puts the settled mark back first, for the cases that follow.
             m.Startup.markUnsettled();
         },
         [](input::Tvesk2e& m, auto&) {
             m.Startup.markSettled();
             EXPECT_EQ(m.Screen.scroll().ScrollStep, 80);
             EXPECT_EQ(m.Screen.scroll().LineSpacing, 100);
             // Steps per line is the spacing over the step in whole numbers: 100 / 80 gives 1. The
             // step appears twice because the first 006 is still measured against the old spacing
             // of 60.
             EXPECT_EQ(m.Screen.scroll().StepsPerLine, 1);
         }},
        {"a step equal to the spacing is one step a line", {"005:60:x", "171:60:x"},
         [](input::Tvesk2e& m) { m.Edit9->setText("60"); },
         [](input::Tvesk2e& m, auto&) {
             EXPECT_EQ(m.Screen.scroll().ScrollStep, 60);
             // The boundary case: 60 / 60 is exactly 1.
             EXPECT_EQ(m.Screen.scroll().StepsPerLine, 1);
         }},
        {"004 is written again, 031 is taken as it is", {"004:07:x", "031:07:x"}, nullptr,
         [](input::Tvesk2e& m, auto&) {
             // 004 goes through a number and comes back as "7", while 031 puts the text "07" into
             // its box unchanged.
             EXPECT_EQ(m.Edit8->Text(), "7");
             EXPECT_EQ(m.Edit10->Text(), "07");
         }},
        {"only the exact word ticks", {"035:ON:x"}, [](input::Tvesk2e& m) { m.CheckBox5->setChecked(true); },
         [](input::Tvesk2e& m, auto&) { EXPECT_FALSE(m.CheckBox5->Checked()); }},
        {"036 alone reaches the main window's boxes only", {"036:255:x"}, nullptr,
         [&sub](input::Tvesk2e& m, auto&) {
             EXPECT_EQ(m.RichEdit1->compositionColours()[1].text, 255);
             EXPECT_EQ(m.RichEdit2->compositionColours()[1].text, 255);
             // This holds only as long as no earlier case has given the sub-input boxes 255, which
             // the next one does. Keep the two in this order.
             EXPECT_NE(sub().RichEdit1->compositionColours()[1].text, 255);
         }},
        {"036 then 037 reach the sub-input boxes", {"036:255:x", "037:2147483656:x"}, nullptr,
         [&sub](input::Tvesk2e& m, auto&) {
             // 037 is the line that carries the pair over to the sub-input window, so the text
             // colour of 036 arrives there along with it.
             EXPECT_EQ(sub().RichEdit2->compositionColours()[1].text, 255);
             // The unsigned form is turned back on reading: 2147483656 - 4294967296 = -2147483640.
             EXPECT_EQ(sub().RichEdit2->compositionColours()[1].background, -2147483640);
             EXPECT_EQ(m.RichEdit1->compositionColours()[1].background, -2147483640);
         }},
        {"121 shows only for its own word", {"121:on:x"},
         [this](input::Tvesk2e&) { p().eightPersonMonitorWindow().Show(); },
         [this](input::Tvesk2e&, auto&) { EXPECT_FALSE(p().eightPersonMonitorWindow().Visible()); }},
        {"719 shows only for its own word", {"719:true:x"}, [this](input::Tvesk2e&) { p().internetWindow().Show(); },
         [this](input::Tvesk2e&, auto&) { EXPECT_FALSE(p().internetWindow().Visible()); }},
        {"a new own name tells the user and turns to the partner page", {"166:B2:x"}, nullptr,
         [](input::Tvesk2e& m, auto& d) {
             EXPECT_EQ(m.Edit30->Text(), "B2");
             // The notice must come once, and the page must change as well, so that the user lands
             // where the partner is set.
             EXPECT_EQ(d.countContaining(sj("「名前」が変わりました")), 1);
             EXPECT_EQ(m.PageControl1->ActivePage(), m.TabPartner);
         }},
        {"the same own name says nothing", {"166:A:x"},
         [](input::Tvesk2e& m) {
             // The case before left "B2", so the name is put back first; otherwise "A" would count
             // as new. The page is moved too, so that a turn to the partner page would be noticed.
             m.Edit30->setText("A");
             m.PageControl1->setActivePage(m.TabSheet1);
         },
         [](input::Tvesk2e& m, auto& d) {
             EXPECT_TRUE(d.shown.empty());
             EXPECT_NE(m.PageControl1->ActivePage(), m.TabPartner);
         }},
        {"194 survives changed addresses", {"194:on:x", "195:10.0.0.1:x", "196::x", "197::x", "193:on:x"}, nullptr,
         [](input::Tvesk2e& m, auto&) {
             EXPECT_EQ(m.Edit98->Text(), "10.0.0.1");
             // The address lines stand between 194 and 193 and change the boxes that these ticks
             // depend on. Both ticks must still be there after the last line.
             EXPECT_TRUE(m.CheckBox71->Checked());
             EXPECT_TRUE(m.CheckBox72->Checked());
         }},
        {"194 on with 193 off leaves both off, told once", {"194:on:x", "193:off:x"},
         [](input::Tvesk2e& m) { m.CheckBox71->setChecked(false); },
         [](input::Tvesk2e& m, auto& d) {
             // Turning 193 off takes the tick of 194 along, even though its own line said "on",
             // and the user hears of it once rather than once per box.
             EXPECT_FALSE(m.CheckBox71->Checked());
             EXPECT_FALSE(m.CheckBox72->Checked());
             EXPECT_EQ(d.countContaining(sj("そのものを探しに行きます")), 1);
         }},
        {"237 below nothing is nothing", {"237:-5:x"}, nullptr,
         [this](input::Tvesk2e&, auto&) { EXPECT_EQ(p().templatePreRollWindow().Edit1->Text(), "0"); }},
        {"237 empty is nothing", {"237::x"}, [this](input::Tvesk2e&) { p().templatePreRollWindow().Edit1->setText("3"); },
         [this](input::Tvesk2e&, auto&) { EXPECT_EQ(p().templatePreRollWindow().Edit1->Text(), "0"); }},
        {"267 sets the main window's telop switch too", {"267:false:x"},
         [](input::Tvesk2e& m) { m.CheckBox16->setChecked(true); },
         [this](input::Tvesk2e& m, auto&) {
             EXPECT_FALSE(p().telopWindow().CheckBox12->Checked());
             EXPECT_FALSE(m.CheckBox16->Checked());
             // The other direction is applied from within the check, since it has to start from
             // the state just checked: "false" cleared the switch and "true" must set it again.
             apply({"267:true:x"});
             EXPECT_TRUE(m.CheckBox16->Checked());
         }},
        {"801 of 12 is the first channel", {"801:12:x"}, [](input::Tvesk2e& m) { m.ComboBox2->setItemIndex(3); },
         [](input::Tvesk2e& m, auto&) { EXPECT_EQ(m.ComboBox2->ItemIndex(), 0); }},
        {"801 beyond the channels is refused", {"801:40:x", "004:9:x"}, nullptr,
         [](input::Tvesk2e& m, auto&) {
             // The box still stands at the first channel from the case before. The refusal names
             // the value on the explanation page and lets the following line through, unlike a
             // value that is not a number, which stops the rest.
             EXPECT_EQ(m.ComboBox2->ItemIndex(), 0);
             EXPECT_EQ(m.Edit8->Text(), "9");
             EXPECT_NE(m.RichEdit3->Text().find(sj("チャンネル「40」")), std::string::npos);
         }},
        {"802 above 26 is the first group", {"802:27:x"}, [](input::Tvesk2e& m) { m.MemberTable.InputGroup = 4; },
         [](input::Tvesk2e& m, auto&) { EXPECT_EQ(m.MemberTable.InputGroup, 1); }},
        {"802 empty leaves the group", {"802::x"}, [](input::Tvesk2e& m) { m.MemberTable.InputGroup = 4; },
         [](input::Tvesk2e& m, auto&) { EXPECT_EQ(m.MemberTable.InputGroup, 4); }},
        {"802 below 1 is refused", {"802:0:x"}, [](input::Tvesk2e& m) { m.MemberTable.InputGroup = 4; },
         [](input::Tvesk2e& m, auto&) { EXPECT_EQ(m.MemberTable.InputGroup, 4); }},
        {"810 and 821 share a box, the later wins", {"810:true:x", "821:false:x"}, nullptr,
         [&sub](input::Tvesk2e&, auto&) { EXPECT_FALSE(sub().CheckBox1->Checked()); }},
        {"the pass phrase and the cipher come along", {"806:true:x", "807:secret:x"}, nullptr,
         [](input::Tvesk2e& m, auto&) {
             EXPECT_TRUE(m.CheckBox42->Checked());
             EXPECT_EQ(m.Edit1->Text(), "secret");
         }},
        {"620 sets the step at once", {"620:4:x"},
         [](input::Tvesk2e& m) {
             // A spacing of 60 is set beforehand, so the new step can be followed in the result:
             // 60 / 4 = 15 steps a line.
             m.CheckBox67->setChecked(false);
             m.Edit12->setText("60");
         },
         [](input::Tvesk2e& m, auto&) {
             EXPECT_EQ(m.Screen.scroll().ScrollStep, 4);
             EXPECT_EQ(m.Screen.scroll().StepsPerLine, 15);
             EXPECT_EQ(m.Edit9->Text(), "4");
         }},
        {"620 of 0 is refused", {"620:0:x", "004:9:x"}, nullptr,
         [](input::Tvesk2e& m, auto&) {
             // The step divides the spacing, so 0 must never reach the scroll state. The refusal
             // leaves the old step and goes on to the next line.
             EXPECT_GT(m.Screen.scroll().ScrollStep, 0);
             EXPECT_EQ(m.Edit8->Text(), "9");
         }},
        {"011 while frameless changes nothing", {"011:0:x"},
         [](input::Tvesk2e& m) { m.Screen.scroll().Image2Mode = true; },
         [](input::Tvesk2e& m, auto&) {
             // The mode is taken back before the expectations, so that the following cases do not
             // run frameless. The layout must still be 2, as it was before the line.
             m.Screen.scroll().Image2Mode = false;
             EXPECT_EQ(m.InputLayout, 2);
             EXPECT_TRUE(m.Panel1->Visible());
         }},
        {"011 of 0 puts the key box in the parts' place", {"011:0:x"}, nullptr,
         [this](input::Tvesk2e& m, auto&) {
             EXPECT_EQ(m.InputLayout, 0);
             EXPECT_FALSE(m.Panel1->Visible());
             EXPECT_TRUE(m.Edit77->Visible());
             // Puts the layout back to two parts for the cases that follow, and checks on the way
             // that the panel returns.
             apply({"011:2:x"});
             EXPECT_TRUE(m.Panel1->Visible());
         }},
        {"172 sets the box and its up-down", {"172:2:x"}, nullptr,
         [](input::Tvesk2e& m, auto&) {
             EXPECT_EQ(m.Edit6->Text(), "2");
             // The box and its up-down are separate controls. If the position stayed behind, the
             // next press of an arrow would count on from the old number.
             EXPECT_EQ(m.UpDown1->Position(), 2);
         }},
        {"612 does nothing off the page of the display", {"612:true:x"},
         [](input::Tvesk2e& m) { m.PageControl1->setActivePage(m.TabSave); },
         [](input::Tvesk2e& m, auto&) { EXPECT_FALSE(m.Screen.scroll().Image2Mode); }},
        {"603 is shown with the warnings off", {sj("603:無い:x")},
         [](input::Tvesk2e& m) { m.CheckBox19->setChecked(false); },
         [](input::Tvesk2e&, auto& d) { EXPECT_EQ(d.count(sj("無い")), 1); }},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the dialogs of the case before, so that the counts and the checks for silence
        // refer to this case alone. It comes before the preparation, so a dialog raised there
        // would be counted too.
        a.dialogs.clear();
        if (c.before)
            c.before(w());
        apply(c.lines);
        c.check(w(), a.dialogs);
    }
}

// With a height of 480 and a font size of 36 the spacing comes out as 68, and with a step of 2
// that makes 68 / 2 = 34 steps a line. The frameless window fits 7 rows (7 x 68 = 476), the framed
// one 6.
TEST_F(SettingsFile, Command600DerivesRowsSpacingAndStepsFromTheWindow)
{
    struct Case {
        bool frameless;
        int rows;
    };
    for (const Case c : {Case{false, 6}, Case{true, 7}}) {
        // Everything the command reads is set again in each round, because the first round has
        // already written new rows, spacing and steps into the boxes.
        w().setHeight(480);
        ui::FontSpec f = w().RichEdit2->font();
        f.Size = 36;
        w().RichEdit2->setFont(f);
        w().Screen.scroll().BaseStep = 2;
        w().Edit9->setText("2");
        w().Screen.scroll().Image2Mode = c.frameless;
        apply({"600:true:x"});
        EXPECT_EQ(w().Edit8->Text(), text::intToStr(c.rows));
        EXPECT_EQ(w().Edit12->Text(), "68");
        EXPECT_EQ(w().Edit10->Text(), "34");
        // Leaves frameless mode, so that the next round or the teardown starts from the ordinary
        // window.
        w().Screen.scroll().Image2Mode = false;
    }
}

TEST_F(SettingsFile, ABadLineStopsTheRestShowsTheErrorOnceAndLoadingStillSettles)
{
    const std::filesystem::path file = a.folderPath() / "bad.dp9";
    // The second setting, "4x", is not a number. The line before it shows that earlier lines keep
    // their effect, and the one after it that nothing later is applied.
    std::ofstream(file, std::ios::binary) << settings::headerLine() << "\r\n004:9:x\r\n005:4x:x\r\n035:off:x\r\n";
    // Ticked on purpose: the last line of the file would untick it, so a tick that stays proves
    // the applying stopped.
    w().CheckBox5->setChecked(true);
    load(file);
    EXPECT_EQ(w().Edit8->Text(), "9");
    EXPECT_TRUE(w().CheckBox5->Checked()) << "after the bad line nothing is applied";
    EXPECT_EQ(a.dialogs.countContaining("4x"), 1);
    // An error must not leave the program in its loading state, so the load settles and the label
    // names the file even when its lines were cut short.
    EXPECT_TRUE(w().Startup.settled());
    EXPECT_EQ(w().Label67->Caption(), "bad.dp9");

    // A header with a blank behind it is another version: nothing applies.
    std::ofstream(file, std::ios::binary) << settings::headerLine() << " \r\n004:5:x\r\n";
    load(file);
    // Still the 9 of the first load, not the 5 behind the altered header.
    EXPECT_EQ(w().Edit8->Text(), "9");
    EXPECT_NE(w().RichEdit3->Text().find(settings::wrongVersionText()), std::string::npos);
}

// Starts from values that differ from the defaults, presses the button, and reads the result from
// a fresh save instead of from single controls. Values that follow the main window's place are
// checked apart from the table.
TEST_F(SettingsFile, TheDefaultsAreTheTablesAndLeaveTheStartUpFileAlone)
{
    // Writes a start-up file first, so that there are bytes to compare at the end; putting the
    // defaults back must not touch them.
    w().Button66Click();
    const std::string startupBytes = readBytes(startup());
    // Away from every default that has a control here.
    apply({"004:9:x", "035:off:x", "060:900:x", "803:false:x", "862:false:x", "806:true:x"});
    // The channel already stands on the first entry before the defaults are taken, so the traffic
    // checked below cannot come from the list changing its item.
    w().ComboBox2->setItemIndex(0);
    // Moves and resizes the window, so that the defaults have its place and size to put back too.
    w().setBounds(50, 60, 700, 500);
    lan.lan.clearSent();
    w().Button67Click();
    EXPECT_EQ(w().Label67->Caption(), sj("初期値に戻した"));
    EXPECT_TRUE(w().Startup.settled());
    EXPECT_FALSE(lan.lan.sent().empty()) << "the channel is applied again even on 1ch";
    const Lines lines = save();
    std::map<int, std::string> values;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const settings::LineFields f(lines[i]);
        values[f.key()] = f.value();
    }
    const KeysWithoutControl missing = keysWithoutControl(w());
    for (const auto& [key, value] : kDefaults) {
        // Skips keys that have no control to hold a default and keys that the save did not write;
        // neither could carry the table's value.
        if (missing.count(key) || !values.count(key))
            continue;
        EXPECT_EQ(text::toUtf8(values[key]), value) << "key " << key;
    }
    // These places are worked out from where the main window stands after the defaults, so they
    // are computed from the window here and have no fixed number in the table.
    EXPECT_EQ(values[162], text::intToStr(w().Top() + 80));
    EXPECT_EQ(values[748], text::intToStr(w().Top()));
    // A fifth of the panel's width, in whole pixels, to the right of the window's left edge.
    EXPECT_EQ(values[761], text::intToStr(w().Left() + w().Panel6->Width() / 5));
    EXPECT_EQ(values[807], w().DefaultPassPhrase);
    EXPECT_EQ(readBytes(startup()), startupBytes);
}

// Where the tables name a value at start beside the default, with why the
// two differ; every other key starts at its default.
struct StartValue {
    std::string_view value;
    // Printed when the comparison fails, so that whoever changes a start value sees why it was
    // meant to differ from the default.
    std::string_view why;
};
// Lies over the table of defaults: where a key appears here, this value is expected at start
// instead. Some of the keys, such as 162 and 254, have no entry among the defaults at all.
const std::map<int, StartValue> kAtStart = {
    {31, {"30", "steps per line: the start's spacing 60 over its step 2"}},
    {154, {"-2147483640", "the liaison font starts in the window text colour, the defaults make it black"}},
    {160, {"36", "the liaison input part starts 2 pixels lower than the defaults make it"}},
    {162, {"381", "the memo window starts low on the screen, the defaults put it by the main window"}},
    {163, {"763", "likewise its left edge"}},
    {167, {"64", "the monitor's name column starts a pixel narrower"}},
    {249, {"459", "the sub-input window starts lower than the defaults put it"}},
    {250, {"515", "likewise its left edge"}},
    {254, {"126", "the defaults leave the second sub-input box alone, which takes the rest of its page under the strip"}},
    {524, {"false", "the defaults leave the telop window's lower place alone"}},
};

// Presses the start-up save before anything else is touched, so the file shows what the windows
// were built with and not what the defaults button makes of them.
TEST_F(SettingsFile, TheSaveRightAfterStartHoldsTheTablesValues)
{
    // SetUp started without a start-up file.
    ASSERT_FALSE(std::filesystem::exists(startup()));
    w().Button66Click();
    const Lines lines = fileLines(readBytes(startup()));
    std::map<int, std::string> values;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const settings::LineFields f(lines[i]);
        values[f.key()] = text::toUtf8(f.value());
    }
    for (const auto& [key, value] : kDefaults) {
        const auto atStart = kAtStart.find(key);
        // The start value wins where there is one, otherwise the default is expected. A key
        // missing from the file reads as empty text here, and so fails against any value that is
        // not empty.
        EXPECT_EQ(values[key], atStart == kAtStart.end() ? value : atStart->second.value) << "key " << key;
    }
    // A second pass over the start values alone, because the loop above goes by the defaults and
    // never comes to keys that have none, such as 163 or 524.
    for (const auto& [key, start] : kAtStart)
        EXPECT_EQ(values[key], start.value) << "key " << key << ": " << start.why;
}

// System colours are written as -2147483648 + index here: every control
// starts so, not only those a key writes.
TEST_F(SettingsFile, EveryWindowStartsWithItsSystemColoursInThisEditionsForm)
{
    std::vector<ui::Form*> windows{&w()};
    for (input::ToolWindow* t : p().toolWindows())
        windows.push_back(t);
    // A std::function captured by reference, so that the lambda can call itself for the children
    // and reach every control below a window.
    std::function<void(const ui::Control&)> check = [&](const ui::Control& c) {
        for (const ui::Color colour : {c.color(), c.font().Color}) {
            // Gives nothing for an ordinary colour, which is then passed over; only system colours
            // have a form to compare.
            const auto system = ui::systemColourOf(colour);
            if (system) {
                EXPECT_EQ(system->form, ui::SystemColourForm::Windows) << c.Name() << " " << colour;
            }
        }
        for (const auto& child : c.children())
            check(*child);
    };
    for (ui::Form* f : windows)
        check(*f);
    // The same form has to reach the file: -2147483648 + 8 = -2147483640, the signed number and
    // not the unsigned one.
    EXPECT_EQ(savedValueOf("136"), "-2147483640");
}

TEST_F(SettingsFile, LoadingUnticksTheInternetWindowsSearchRows)
{
    input::TFip_list& internet = p().internetWindow();
    // Only provides a file to load. It is written before the row is ticked, so the tick cannot
    // have come from it.
    save();
    internet.RowAddresses[0]->setText("8.8.8.8");
    internet.RowTicks[0]->setChecked(true);
    // Makes sure the tick was accepted for this address; otherwise the loop below would pass
    // without the load having done anything.
    ASSERT_TRUE(internet.RowTicks[0]->Checked());
    load(saved());
    for (ui::CheckBox* tick : internet.RowTicks)
        EXPECT_FALSE(tick->Checked());
    EXPECT_EQ(internet.RowAddresses[0]->Text(), "8.8.8.8") << "the rows themselves stay";
}

TEST_F(SettingsFile, TheDefaultsHideTheMainWindowAndShowItAgain)
{
    int shows = 0;
    // The handler already in place is kept and called from the new one, so counting does not take
    // away what the window does when it is shown.
    const auto before = w().OnShow;
    w().OnShow = [&]() {
        ++shows;
        if (before)
            before();
    };
    w().Button67Click();
    // One show and no more: the window was visible before, so the count proves that it was hidden
    // in between, and that it came back only once.
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(w().Visible());
}

// Keys whose control another part of the program brings (the layouts, the
// display options, the reading capture, the tool windows' own options) are
// written empty until it comes. This list may only shrink: a key leaves it
// when its control arrives.
// The rows name their spinners by name: each key moves the one beside its
// own box, and no key moves a spinner the list below leaves out.
TEST_F(SettingsFile, EverySpinnerKeyMovesTheSpinnerBesideItsBox)
{
    auto& karaoke = p().karaokeRemoteWindow();
    auto& telop = p().telopWindow();
    // The expected pairs, written out by hand. Different windows have spinners of the same name,
    // so each entry gives the window as well: 508 is the telop window's UpDown3, 701 the main
    // window's.
    const std::vector<std::pair<int, ui::UpDown*>> spinners = {
        {172, w().UpDown1},      {173, w().UpDown2},      {278, w().UpDown4},  {701, w().UpDown3},
        {444, karaoke.UpDown1},  {445, karaoke.UpDown2},  {446, karaoke.UpDown4}, {508, telop.UpDown3},
        {509, telop.UpDown1},    {510, telop.UpDown2},    {706, p().liaisonWindow().UpDown1},
    };
    // Gathers the keys for which the edition's own table names a spinner, to hold against the list
    // above.
    std::set<int> named;
    for (const settings::KeySpec& k : input::inputEditionKeys().keys())
        if (!k.spinner.empty())
            named.insert(k.key);
    std::set<int> listed;
    for (const auto& [key, spinner] : spinners) {
        listed.insert(key);
        // All spinners go to 3 before each key, and the key then brings 7. One that moved by
        // mistake therefore stands out, whichever window it belongs to.
        for (const auto& [other, s] : spinners)
            s->setPosition(3);
        apply({settings::keyText(key) + ":7:x"});
        for (const auto& [other, s] : spinners)
            EXPECT_EQ(s->Position(), other == key ? 7 : 3) << "key " << key << ", spinner of " << other;
    }
    // Compares in both directions: a key that gains a spinner in the table without an entry above
    // fails, and so does an entry whose key no longer names one.
    EXPECT_EQ(named, listed);
}

// Compares the keys found without a control with a fixed list, then saves, loads and saves again
// to show that such keys do no harm in a file.
TEST_F(SettingsFile, KeysWithoutTheirControlYetAreOnlyThoseKnownToComeLater)
{
    // Every key has its control now.
    const KeysWithoutControl known = {};
    const KeysWithoutControl missing = keysWithoutControl(w());
    std::string list;
    for (int key : missing)
        list += settings::keyText(key) + " ";
    // Printed on success as well, so that a run's output tells the state without a failure.
    std::cout << "keys without a control yet (" << missing.size() << "): " << list << "\n";
    for (int key : missing)
        EXPECT_TRUE(known.count(key)) << "key " << key << " lost its control";
    // Such a key is written empty (a switch as its "off" line) and read
    // back without effect.
    const Lines lines = save();
    for (const std::string& line : lines) {
        const settings::LineFields f(line);
        // A line without a valid key becomes -1, which is not in the set, and is passed over like
        // every key that has its control.
        if (!missing.count(f.keyIfValid().value_or(-1)))
            continue;
        const std::string& v = f.value();
        // The forms a value may take with nothing behind it: empty for text and numbers, "off" or
        // "false" for a switch, and a font style with its "!" in front, such as "!fsbold".
        EXPECT_TRUE(v.empty() || v == "off" || v == "false" || v.starts_with("!")) << text::toUtf8(line);
    }
    // Goes to a file of its own, so that the save at the end cannot overwrite what is being
    // loaded.
    std::ofstream(a.folderPath() / "again.dp9", std::ios::binary) << settings::joinFileLines(lines);
    load(a.folderPath() / "again.dp9");
    // Any dialog counts as a failure, and its text is reported, since an empty value that was
    // refused would have cut off the lines behind it.
    for (const auto& shown : a.dialogs.shown)
        ADD_FAILURE() << "an empty value of a key without its control stops nothing: " << text::toUtf8(shown.text);
    // Loading a file just saved must change nothing, so the next save has to repeat it line for
    // line.
    EXPECT_EQ(save(), lines);
}

} // namespace
} // namespace mirelo::testing
