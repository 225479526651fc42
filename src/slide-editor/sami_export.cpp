// "SAMI形式保存": the caret pre-roll saved as a SAMI caption file, through
// the pure writer (caret/sami.h), with the save dialog, the busy box and
// the events let through between the lines.
#include "slide-editor/slide_editor_window.h"

#include "slide-editor/caret/sami.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

#include <utility>

namespace mirelo::slide_editor {

using text::sj;

namespace {

// The explanation before the save. The address of a page describing the
// format is left out; the paragraph that named it goes on as it was.
constexpr const char* kSamiGuide =
    "Windowsに標準でついているMedia Playerで動画を再生する時の字幕ファイル（ＳＡＭＩ形式）を\n作ります。\n\n"
    "読み込んであるキャレット前ロールをＳＡＭＩ形式に変換して保存します。\n"
    "ルビや書式は無視され、横書き、１８ポ、黒バックの白文字、ＭＳゴシック、左詰めになります。\n"
    "キャレット前ロールに時間指定が無い場合は、直前のページの時間に１秒を加えた時間を\n"
    "指定してＳＡＭＩ形式にします。 \n\n"
    "＜使い方＞\n"
    "ＳＡＭＩ形式の字幕ファイルを動画と同じ名前で作って、同じフォルダーに入れておきます。\n"
    "動画ファイルが「７時のニュース.wmv」の場合、字幕ファイルは「７時のニュース.smi」です。\n"
    "メニューの「再生」の「キャプションと字幕」で「利用できる場合はｏｎ」を選んでおきます。\n"
    "動画を再生すると自動的に字幕が付きます。\n\n"
    "Ｗｉｎｄｗｏｓ　Ｍｅｄｉａ　ＰｌａｙｅｒのＶｅｒ．１０の場合は、\n"
    "「ツール」→「オプション」→「セキュリーティー」ページで\n"
    "「ローカルキャプションがある場合は表示する」にチェックを入れる。\n\n"
    "＜ＳＡＭＩとは＞\n"
    "Synchronized Accessible Media Interchange (SAMI)の略です\n"
    "以下のホームページに説明と例（字幕の付いた動画）があります。\n"
    " \n\n"
    "＜ヒント＞\n"
    "フォントの大きさなどを変更したい場合、保存したＳＡＭＩファイルを「メモ帖」\n"
    "などで開いて修正することができます。\n"
    "フォントは「font-size: 18pt;」の行で指定されています。";

// Puts the number of pages that were given a time automatically into the notice text.
std::string untimedPagesMessage(int pages)
{
    return sj("時間指定が無いか、または、指定が間違えているページが") + text::intToStr(pages) +
           sj("ありました。\n\nそれらのページには、直前ページの時間に１秒を加えた時間を自動的に指定しました。\n"
              "後ろで、元々指定してあった時間を追い越してしまうことがあるので注意してください。");
}

} // namespace

// Leaves early when no caret pre-roll is loaded, when the editor is busy or when StopRunning
// returns true. Otherwise the lines are sorted, converted by WriteSamiFile and written to the
// chosen path. A cancelled dialog skips all of that and only moves the focus.
void TF_slide_editer::Button105Click()
{
    if (!CaretPreRollLoaded) {
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("前ロールが読み込まれていません。"));
        return;
    }
    if (EditorBusy || StopRunning())
        return;
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(sj(kSamiGuide));
    SaveDialog1.prepare(caret::kSamiExtension, caret::kSamiFileName, caret::kSamiFilter, services_.programFolder);
    if (SaveDialog1.Execute(services_.dialogs)) {
        GroupBox2->setLeft(8);
        GroupBox2->setTop(424);
        GroupBox2->Show();
        // Stored before RichEdit7 is copied below; a copy taken first would miss whatever this
        // call puts there.
        StoreCaretPage();
        std::vector<std::string> file;
        {
            // The busy state covers the conversion only. It ends with this block, before the file
            // is written and an error can be shown.
            BusyScope busy(*this);
            Memo1->clear();
            RichEdit1->clear();
            RichEdit3->clear();
            // The pre-roll as it stood when the export began.
            const std::vector<std::string> caretLines = RichEdit7->lines();
            std::vector<std::string> setAside;
            std::vector<std::string> captions;
            const slides::LinePass pass = linePass();
            for (const std::string& line : caretLines) {
                pass();
                // Lines starting with "$" or "<-" go to Memo1 and the rest to RichEdit3, each
                // group in its old order. Only RichEdit3 is converted.
                const bool aside = line.starts_with("$") || line.starts_with("<-");
                (aside ? setAside : captions).push_back(line);
            }
            Memo1->setText(slides::slideFileText(setAside));
            RichEdit3->setText(slides::slideFileText(captions));
            WriteSamiFile();
            // The result is taken out of the member, so nothing is left over for the next export.
            file = std::move(samiFile_);
            samiFile_.clear();
        }
        std::string error;
        // A failed write is reported and nothing more; the busy box is hidden either way.
        if (!slides::writeSlideFile(SaveDialog1.Path, file, &error))
            services_.dialogs.showError(error);
        GroupBox2->Hide();
    }
    focusCaretIndex();
}

// Expects the caption lines in RichEdit3 and replaces them with the SAMI text. The same lines are
// left in samiFile_ for Button105Click to write.
void TF_slide_editer::WriteSamiFile()
{
    RichEdit1->clear();
    caret::SamiExport sami = caret::samiLines(RichEdit3->lines(), linePass());
    tellExtraCommas(sami.extraCommas, "この行はカンマが多すぎる!");
    RichEdit3->setText(slides::slideFileText(sami.lines));
    // The move comes after RichEdit3 has been filled, since it empties sami.lines.
    samiFile_ = std::move(sami.lines);
    RichEdit1->clear();
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(untimedPagesMessage(sami.untimedPages));
}

} // namespace mirelo::slide_editor
