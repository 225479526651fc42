// The memo's layout notice: once for every change of what its rows are
// broken to (client width, word wrap, font), shown or hidden, and never
// for a change of the text or a set that changes nothing.
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace mirelo::ui {
namespace {

using text::sj;

// One edit of a fresh box and the number of layout notices it must give. The box starts 200 wide
// with word wrap on, which is why setting wrap on counts as no change.
struct NoticeCase {
    const char* name;
    std::function<void(Memo&)> act;
    int notices;
};

FontSpec withSize(FontSpec f, int size)
{
    f.Size = size;
    return f;
}

FontSpec withColour(FontSpec f, Color c)
{
    f.Color = c;
    return f;
}

TEST(MemoLayoutNotice, FiresOncePerChangeOfWidthWrapOrFontWhetherShownOrNot)
{
    // Each act is measured against the box set up below. Width 300 differs from its 200 and gives
    // one notice, while width 200 gives none. A new colour counts as a font change, and the last
    // case must give three notices, not one merged notice.
    const std::vector<NoticeCase> cases{
        {"width", [](Memo& m) { m.setWidth(300); }, 1},
        {"bounds", [](Memo& m) { m.setBounds(5, 5, 320, 100); }, 1},
        {"only moved", [](Memo& m) { m.setBounds(40, 60, 200, 100); }, 0},
        {"only taller", [](Memo& m) { m.setHeight(400); }, 0},
        {"same width again", [](Memo& m) { m.setWidth(200); }, 0},
        {"wrap off", [](Memo& m) { m.setWordWrap(false); }, 1},
        {"wrap on again", [](Memo& m) { m.setWordWrap(true); }, 0},
        {"font size", [](Memo& m) { m.setFont(withSize(m.font(), 30)); }, 1},
        {"font colour", [](Memo& m) { m.setFont(withColour(m.font(), clRed)); }, 1},
        {"same font", [](Memo& m) { m.setFont(m.font()); }, 0},
        {"text", [](Memo& m) {
             m.addLine(sj("行"));
             m.setText(sj("別の文"));
         },
         0},
        {"width, wrap and font", [](Memo& m) {
             m.setWidth(500);
             m.setWordWrap(false);
             m.setFont(withSize(m.font(), 12));
         },
         3},
    };
    // Everything is built anew for each case and each visibility, so no setting or count carries
    // over.
    for (const bool shown : {false, true}) {
        for (const NoticeCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (shown ? ", shown" : ", hidden"));
            sys::VirtualScheduler sched;
            ScriptedDialogs dialogs;
            Application app{sched, dialogs};
            Form form{app, "Form1", sj("テスト")};
            Memo* memo = Control::create<Memo>(&form, "RichEdit2");
            memo->setBounds(40, 60, 200, 100);
            if (shown)
                form.Show();
            int notices = 0;
            int widthAtNotice = -1;
            // Hooked up after the bounds are set and the form is shown, so neither of those adds
            // to the count.
            memo->OnLayoutChange = [&] {
                ++notices;
                // Read inside the handler: a notice sent before the new width was in place would
                // record the old one.
                widthAtNotice = memo->clientWidth();
            };
            c.act(*memo);
            EXPECT_EQ(notices, c.notices);
            // Without a notice widthAtNotice is still -1, so there is nothing to compare.
            if (notices > 0) {
                EXPECT_EQ(widthAtNotice, memo->clientWidth()) << "told after the change";
            }
        }
    }
}

} // namespace
} // namespace mirelo::ui
