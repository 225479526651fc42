/*
 * Builds the table that ties setting numbers 0 to 15 to properties of the editor window and its
 * controls. The rows are listed as data, each filled in by one helper, and the finished table is
 * shared by reference with the window's form binding, so writing and reading the display settings
 * file follow the same rows.
 */
#include "slide-editor/settings/editor_keys.h"

#include "platform/text/cp932.h"

#include <string>
#include <vector>

namespace mirelo::slide_editor {

using settings::Bound;
using settings::KeySpec;
using settings::Property;
using settings::ValueForm;
using text::sj;

namespace {

// An empty control name means the window itself, as in rows 0 to 3.
KeySpec row(int key, const char* control, Property p, ValueForm form, Bound bound, const char* comment)
{
    KeySpec k;
    k.key = key;
    k.window = kEditorFormName;
    k.control = control;
    k.property = p;
    k.form = form;
    k.bound.kind = bound;
    k.comment = sj(comment);
    // Only switches get words: row 10 carries "true" and "false", while a row such as 4 keeps
    // KeySpec's defaults.
    if (form == ValueForm::Switch) {
        k.onWord = "true";
        k.offWord = "false";
    }
    return k;
}

std::vector<KeySpec> rows()
{
    using P = Property;
    using F = ValueForm;
    // A row numbered above 15 needs kHighestEditorKey in the header raised with it.
    return {
        row(0, "", P::Height, F::Integer, Bound::Height, "ウィンドウの高さ"),
        row(1, "", P::Width, F::Integer, Bound::Width, "メインウィンドの幅"),
        row(2, "", P::Top, F::Integer, Bound::Top, "メインウィンドの縦位置"),
        row(3, "", P::Left, F::Integer, Bound::Left, "メインウィンドの横位置"),
        row(4, "GroupBox63", P::Height, F::Integer, Bound::Height, "「編集」ページの上部枠の高さ"),
        row(5, "Panel6", P::Width, F::Integer, Bound::Width, "「編集」ページの下部枠の幅"),
        row(6, "Panel7", P::Height, F::Integer, Bound::Height, "「編集」ページの中央枠の高さ"),
        row(7, "GroupBox46", P::Width, F::Integer, Bound::Width, "「編集」ページの表示モニターの幅"),
        row(8, "GroupBox53", P::Width, F::Integer, Bound::Width, "「編集」ページの＜目次＞の幅"),
        row(9, "GroupBox56", P::Width, F::Integer, Bound::Width, "「編集」ページの＜編集枠＞の幅"),
        row(10, "CheckBox13", P::Checked, F::Switch, Bound::None, "「編集」ページの読み込時^[ ]ルビ指定を除いて目次にする"),
        row(11, "CheckBox14", P::Checked, F::Switch, Bound::None, "「編集」ページのスライド目次を^[ ]を除いて作成保存"),
        // The writer reads the look from the source text alone; applying
        // it gives it to all six boxes.
        row(12, "RichEdit9", P::FontName, F::Text, Bound::None, "表示のフォントの種類"),
        row(13, "RichEdit9", P::FontColour, F::Colour, Bound::None, "表示のフォントの色"),
        row(14, "RichEdit9", P::FontSize, F::Integer, Bound::None, "表示のフォントサイズ"),
        row(15, "RichEdit9", P::Colour, F::Colour, Bound::None, "表示の背景色"),
    };
}

} // namespace

const settings::KeyTable& editorKeys()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for bindings that hold it.
    static const settings::KeyTable keys(rows(), sj("999:＜スライドエディタ番号付き表示設定ファイル１＞"));
    return keys;
}

} // namespace mirelo::slide_editor
