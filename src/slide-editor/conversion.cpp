// The editor's caret conversions as the window runs them: the rules read
// from the controls, both stages over the working lists, the shown caret
// page as a slide, the least settings block of the text form, and the
// hold a long operation keeps on the working lists while it lets events
// run.
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

#include <QWidget>

#include <algorithm>

namespace mirelo::slide_editor {

using text::sj;

namespace {

// One long operation tells this many comma faults at most: a line of ten
// thousand commas must not stand between the user and the editor.
constexpr int kMostCommaMessages = 10;
constexpr std::int64_t kRepaintEveryMs = 40;
// Events run after every few lines rather than after each: a pass of the
// loop costs more than converting a line, and a click waits a few
// microseconds longer.
constexpr int kLinesPerPass = 4;

} // namespace

TF_slide_editer::BusyScope::~BusyScope()
{
    w_.EditorBusy = false;
    // What asked for the lists meanwhile runs now, once each, in the order
    // it asked.
    auto waiting = std::move(w_.putOff_);
    w_.putOff_.clear();
    for (auto& [name, action] : waiting)
        w_.app().runHandler(action);
}

bool TF_slide_editer::putOffWhileBusy(const char* name, std::function<void()> action)
{
    if (!EditorBusy)
        return false;
    const bool waiting = std::any_of(putOff_.begin(), putOff_.end(), [&](const auto& p) { return p.first == name; });
    if (!waiting)
        putOff_.emplace_back(name, std::move(action));
    return true;
}

slides::LinePass TF_slide_editer::linePass()
{
    return [this, lines = 0]() mutable {
        if (lines++ % kLinesPerPass != 0)
            return;
        app().processMessages();
        const std::int64_t now = services_.scheduler.nowMs();
        if (now - lastRepaintMs_ >= kRepaintEveryMs) {
            lastRepaintMs_ = now;
            if (widget())
                widget()->repaint();
        }
    };
}

void TF_slide_editer::tellExtraCommas(int count, const char* utf8Message)
{
    if (!CheckBox23->Checked())
        return;
    for (int i = 0; i < std::min(count, kMostCommaMessages); ++i)
        services_.dialogs.showMessage(sj(utf8Message));
}

caret::CaretConversionRules TF_slide_editer::caretConversionRules() const
{
    caret::CaretConversionRules r;
    r.templates = {Edit22->Text(), Edit23->Text(), Edit25->Text(), Edit43->Text()};
    for (std::size_t i = 0; i < r.symbols.size(); ++i)
        r.symbols[i] = {SymbolColourLabels[i]->Caption(), SymbolSizeEdits[i]->Text()};
    r.horizontalContinuation = HorizontalContinuation;
    r.numberTitles = CheckBox4->Checked();
    r.pageLineMark = Edit24->Text();
    r.separatorSymbol = Edit19->Text();
    r.stripRubyFromTitles = CheckBox14->Checked();
    return r;
}

void TF_slide_editer::ConvertCaretToText()
{
    const caret::CaretSlideConversion c =
        caret::convertCaretToSlide(RichEdit3->lines(), caretConversionRules(), linePass());
    RichEdit3->clear();
    RichEdit1->clear();
    tellExtraCommas(c.caretExtraCommas, "この行はカンマが多すぎる!");
    tellExtraCommas(c.textExtraCommas, "このページ指示にはカンマが多すぎる!");
    if (!c.lines) {
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("一行目がページ区切り記号ではない。"));
        return;
    }
    RichEdit2->setText(slides::slideFileText(*c.lines));
}

int TF_slide_editer::ConvertTextToSlide(const std::string& pageBreakMark)
{
    const caret::CaretConversionRules rules = caretConversionRules();
    const slides::SlideConversion c = slides::ConvertTextToSlide(
        RichEdit3->lines(), caret::caretDefaults(rules, pageBreakMark), caret::caretSlideRules(rules), linePass());
    RichEdit3->clear();
    tellExtraCommas(c.extraCommas, "このページ指示にはカンマが多すぎる!");
    if (!c.lines) {
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj("一行目がページ区切り記号ではない。"));
        return 1;
    }
    RichEdit2->setText(slides::slideFileText(*c.lines));
    return 0;
}

void TF_slide_editer::ShowCaretPageAsSlide()
{
    ConvertCaretToText();
    PageStart = 0;
    PageEnd = 0;
    Label2->setCaption("0");
    Edit1->setText("1");
    ShowFirstPage();
    RenderPage();
}

} // namespace mirelo::slide_editor
