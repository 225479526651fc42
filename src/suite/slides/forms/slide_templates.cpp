/*
 * Moves slide defaults between the template edits and the page controls by way of the raw records.
 * To apply one, the record is written to Edit7 or to a RichEdit1 line, then parsed into the
 * controls; to take one, the controls are composed first, then the record is read. The pointers to
 * the template edits start null, so attach() has to come before any method that uses them.
 */
#include "suite/slides/forms/slide_templates.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::slides::forms {

std::string SlideTemplates::editLineRecord() const
{
    const SlideFieldControls& c = fields_.controls();
    // Edit1 counts from 1, the list from 0: "3" reads index 2, and text that is no number reads
    // the first line.
    const int index = text::strToIntDef(c.Edit1->Text(), 1) - 1;
    if (index < 0 || index >= c.RichEdit1->lineCount())
        return {};
    return c.RichEdit1->line(index);
}

void SlideTemplates::setEditLineRecord(const std::string& record)
{
    const SlideFieldControls& c = fields_.controls();
    // Zero or less falls to the first line here, where editLineRecord answers empty. With three
    // lines, "9" gives index 8 and the record is appended as the fourth.
    const int index = std::max(0, text::strToIntDef(c.Edit1->Text(), 1) - 1);
    if (index < c.RichEdit1->lineCount())
        c.RichEdit1->setLine(index, record);
    else
        c.RichEdit1->addLine(record);
}

void SlideTemplates::applyPageTemplate()
{
    const SlideFieldControls& c = fields_.controls();
    // Read before the parse, because the default starts at the comma after the title and brings
    // none of its own.
    const std::string title = c.Edit8->Text();
    c.Edit7->setText(e_.Edit22->Text());
    fields_.ParsePageLine();
    c.Edit8->setText(title);
}

void SlideTemplates::applyLineTemplate(const std::string& lineTemplate)
{
    const SlideFieldControls& c = fields_.controls();
    const std::string text = c.Edit5->Text();
    setEditLineRecord(lineTemplate);
    fields_.ParseLineRecord();
    // The kept text goes back to the box only; the list line still holds the bare template until
    // the line is composed.
    c.Edit5->setText(text);
}

void SlideTemplates::applyPageAndFirstLine()
{
    applyPageTemplate();
    // Lands on the line Edit1 names.
    applyLineTemplate(e_.Edit23->Text());
    // One commit after both defaults, so page and line are stored together.
    editing_.markAndCommit();
}

void SlideTemplates::applyLine(const std::string& lineTemplate)
{
    applyLineTemplate(lineTemplate);
    editing_.markAndCommit();
}

void SlideTemplates::pageToTemplate()
{
    fields_.ComposePageLine();
    e_.Edit22->setText(withoutFirstField(fields_.controls().Edit7->Text()));
}

void SlideTemplates::editLineToTemplate(ui::Edit& into)
{
    fields_.ComposeLineRecord();
    // Read back from the list, where composing put it; "text,a,b" leaves ",a,b".
    into.setText(withoutFirstField(editLineRecord()));
}

void SlideTemplates::templatesFromPage(RubyDefaultRule rubyRule)
{
    const SlideFieldControls& c = fields_.controls();
    // Both records are composed first because defaultsFromPage reads Edit7 and the list, not the
    // single controls.
    fields_.ComposePageLine();
    fields_.ComposeLineRecord();
    const SlideDefaults kept{e_.Edit22->Text(), e_.Edit23->Text(), e_.Edit25->Text(), e_.Edit43->Text()};
    const DefaultsFromPage taken = defaultsFromPage(c.Edit7->Text(), c.RichEdit1->lines(), kept, rubyRule);
    // With the guide off the extra commas pass silently; the defaults are taken over either way.
    if (view_.guideOn())
        for (int i = 0; i < taken.extraCommas; ++i)
            view_.showMessage(text::sj(kLineCommasMessage));
    c.Edit8->setText(taken.title);
    e_.Edit22->setText(taken.defaults.page);
    e_.Edit23->setText(taken.defaults.firstLine);
    e_.Edit25->setText(taken.defaults.addedLine);
    e_.Edit43->setText(taken.defaults.rubyLine);
}

} // namespace mirelo::slides::forms
