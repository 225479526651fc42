#pragma once
// The four defaults of a slide page (the page, its first line, an added
// line, a ruby line) held in four edits, and what the windows do with them:
// put a default into the page controls or the edit line while the title or
// the text stays, take one from the controls, take all four from the shown
// page. The slide pre-roll window calls them its "規定値", the slide editor
// its format templates; both hold one over their field binding and their
// editing flow.

#include "suite/slides/forms/slide_editing.h"
#include "suite/slides/forms/slide_field_controls.h"
#include "suite/slides/slide_operations.h"

#include "platform/ui/controls.h"

#include <string>

namespace mirelo::slides::forms {

// The edits that hold the four defaults.
struct SlideTemplateEdits {
    ui::Edit* Edit22 = nullptr; // the page: a page line from the comma after its title
    ui::Edit* Edit23 = nullptr; // the first line: a line record from the comma after its text
    ui::Edit* Edit25 = nullptr; // an added line
    ui::Edit* Edit43 = nullptr; // a ruby line
};

// What the templates ask of their window.
class SlideTemplateView {
public:
    virtual ~SlideTemplateView() = default;
    // Whether the guide and warning messages are shown.
    virtual bool guideOn() const = 0;
    virtual void showMessage(const std::string& cp932) = 0;
};

class SlideTemplates {
public:
    SlideTemplates(SlideFieldBinding& fields, SlideEditing& editing, SlideTemplateView& view)
        : fields_(fields), editing_(editing), view_(view)
    {
    }
    void attach(const SlideTemplateEdits& edits) { e_ = edits; }
    const SlideTemplateEdits& edits() const { return e_; }

    // The edit line's record (empty past the page's lines), and the record
    // written over it (added after the last line when it is past them).
    std::string editLineRecord() const;
    void setEditLineRecord(const std::string& record);

    // The page default into the page controls; the title stays.
    void applyPageTemplate();
    // A line default into the edit line and its controls; the text stays.
    void applyLineTemplate(const std::string& lineTemplate);
    // The page and first-line defaults applied, marked and committed.
    void applyPageAndFirstLine();
    // A line default applied, marked and committed.
    void applyLine(const std::string& lineTemplate);

    // The page controls composed: the page default from them.
    void pageToTemplate();
    // The edit line composed: a line default from it.
    void editLineToTemplate(ui::Edit& into);

    // All four from the shown page, composed first; the title goes back to
    // the title box. A line with too many commas shows its message once per
    // comma while the guide is on.
    void templatesFromPage(RubyDefaultRule rubyRule);

private:
    SlideFieldBinding& fields_;
    SlideEditing& editing_;
    SlideTemplateView& view_;
    SlideTemplateEdits e_;
};

} // namespace mirelo::slides::forms
