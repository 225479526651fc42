/*
 * Turns clicks, arrows and typing in the slide page's field controls into a stored and drawn page,
 * and keeps boxes and up-downs in step. Mode radios and value boxes meet in PageEdited and
 * CommitAndRenderPage: a gesture sets the mark, a handler writes a box, and that box's change
 * commits. The edit line and the increment boxes go through integerBox instead, which puts a bad
 * text back before their own action can run. The handlers installed by attach hold this object's
 * address, so it must stay in place for as long as the controls can call them.
 */
#include "suite/slides/forms/slide_editing.h"

#include "platform/text/cp932.h"
#include "platform/ui/virtual_keys.h"

#include <charconv>
#include <memory>

namespace mirelo::slides::forms {

namespace {

// What an increment box holds when the form gives it nothing.
constexpr const char* kFormStep = "10";

// Null is accepted, so a window without one of the up-downs can leave its pointer empty.
void setStep(ui::UpDown* spinner, int step)
{
    if (spinner)
        spinner->setIncrement(step);
}

} // namespace

// from_chars reads a minus but no plus, hence the skip by hand. The whole text has to be used up:
// "12" gives 12, while "1.5", " 7" and a number too large for int give nothing.
std::optional<int> boxInteger(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last || first == last)
        return std::nullopt;
    return value;
}

// The text is joined in byte for byte, so it has to be in the same encoding as the two fixed
// halves.
std::string notIntegerMessage(const std::string& text)
{
    return text::sj("「") + text + text::sj("」は整数ではありません。\n前の値に戻しました。");
}

std::optional<ColourBoxLook> colourBoxLook(const std::string& text)
{
    const std::optional<int> colour = boxInteger(text);
    if (!colour)
        return std::nullopt;
    // Going back through the number drops a plus or leading zeros before the comparison: "007" is
    // compared as "7".
    const std::string decimal = text::intToStr(*colour);
    // In string order 9 and 100 come after "10" and get black, while 0, 10 and -5 get white.
    const bool dark = decimal > std::string("10");
    return ColourBoxLook{static_cast<ui::Color>(*colour), dark ? ui::clBlack : ui::clWhite};
}

void SlideEditing::CommitAndRenderPage()
{
    // Returning here keeps the mark, so an edit made while another tab is on top waits for a later
    // commit.
    if (!PageEdited || !view_.editingTabOnTop())
        return;
    // Cleared first: a handler the compose runs commits nothing twice.
    PageEdited = false;
    fields_.ComposePageLine();
    fields_.ComposeLineRecord();
    view_.storePage();
    view_.renderPage();
}

void SlideEditing::attach(const SlideEditControls& controls)
{
    // The wiring steps below read c_, so it is filled before them.
    c_ = controls;
    wireModeRadios();
    wireValueBoxes();
    wireIncrements();
    wireEditLine();
}

void SlideEditing::wireModeRadios()
{
    const SlideFieldControls& f = fields_.controls();
    using E = BoxEffect;
    // The rows are filled by position, in the member order of ModeRadioEffect. The colour rows
    // spell out an empty second box only to reach the last member, whitensColourBox. SetWhenEmpty
    // keeps a number already there: a size of 48 stays, an empty one becomes 36.
    radios_ = {
        // x
        {f.RadioButton1, true},
        {f.RadioButton2, true},
        {f.RadioButton3, true, f.Edit2, E::Set, "0"},
        {f.RadioButton48, true, f.Edit2, E::Set, "1"},
        {f.RadioButton46, true, f.Edit2, E::Set, "0"},
        // y
        {f.RadioButton4, true},
        {f.RadioButton64, true},
        {f.RadioButton5, true, f.Edit3, E::Set, "1"},
        {f.RadioButton40, true, f.Edit3, E::Set, "0"},
        {f.RadioButton6, true, f.Edit3, E::Set, "0"},
        // size
        {f.RadioButton7, true},
        {f.RadioButton8, true, f.Edit4, E::SetWhenEmpty, "36"},
        // colour: a named colour leaves the number box empty and white
        {f.RadioButton9, true, f.Edit6, E::Clear, "", nullptr, E::None, "", true},
        {f.RadioButton10, true},
        {f.RadioButton11, true, f.Edit6, E::Clear, "", nullptr, E::None, "", true},
        {f.RadioButton12, true, f.Edit6, E::Clear, "", nullptr, E::None, "", true},
        {f.RadioButton13, true, f.Edit6, E::Clear, "", nullptr, E::None, "", true},
        {f.RadioButton41, true, f.Edit6, E::Clear, "", nullptr, E::None, "", true},
        {f.RadioButton14, true, f.Edit6, E::Clear, "", nullptr, E::None, "", true},
        // edge
        {f.RadioButton21, true, f.Edit10, E::Clear, "", f.Edit11, E::Clear},
        {f.RadioButton22, true, f.Edit10, E::Clear, "", f.Edit11, E::Clear},
        {f.RadioButton23, true, f.Edit10, E::SetWhenEmpty, "0", f.Edit11, E::SetWhenEmpty, "1"},
        // rotation
        {f.RadioButton32, true, f.Edit16, E::Clear},
        {f.RadioButton59, true, f.Edit16, E::Clear},
        {f.RadioButton33, true, f.Edit16, E::SetWhenEmpty, "0"},
        // text or picture ("画像" has its own rule below)
        {f.RadioButton35, true},
        {f.RadioButton34, true},
        // font
        {f.RadioButton36, true, f.Edit17, E::Clear},
        {f.RadioButton37, true},
        // the page fields keep their tab order
        {f.RadioButton15, false},
        {f.RadioButton39, false},
        {f.RadioButton16, false},
        {f.RadioButton17, false},
        {f.RadioButton38, false},
        {f.RadioButton18, false, f.Edit9, E::Clear},
        {f.RadioButton19, false, f.Edit9, E::Clear},
        {f.RadioButton20, false},
        {f.RadioButton24, false},
        {f.RadioButton25, false},
        {f.RadioButton26, false},
        {f.RadioButton27, false},
        {f.RadioButton28, false},
        {f.RadioButton29, false},
        {f.RadioButton30, false},
        {f.RadioButton31, false},
    };
    // Each click handler keeps a pointer to its element of radios_, so the vector must not be
    // grown or refilled later without wiring the radios again.
    for (const ModeRadioEffect& r : radios_) {
        r.radio->OnEnter = [this] { PageEdited = true; };
        const ModeRadioEffect* effect = &r;
        // A click raised by code that loads a page still sets the boxes, even though nothing is
        // stored, so a loaded box value has to be written after its radio is checked.
        r.radio->OnClick = [this, effect] { modeRadioClick(*effect); };
    }

    // The video radios mark nothing and commit nothing.
    for (ui::RadioButton* r : {f.RadioButton42, f.RadioButton44, f.RadioButton45, f.RadioButton52})
        r->OnClick = [this] { videoOperationClick(false); };
    f.RadioButton43->OnClick = [this] { videoOperationClick(true); };
    // f is captured by value because the handler runs long after this method has returned.
    f.RadioButton50->OnClick = [f] {
        if (!f.Edit32->Text().empty())
            f.Edit32->setText({});
    };
}

void SlideEditing::modeRadioClick(const ModeRadioEffect& r)
{
    if (r.lineField)
        r.radio->setTabStop(false);
    const auto apply = [](ui::Edit* box, BoxEffect effect, const char* text) {
        if (!box)
            return;
        switch (effect) {
        case BoxEffect::None: break;
        case BoxEffect::Set: box->setText(text); break;
        case BoxEffect::SetWhenEmpty:
            if (box->Text().empty())
                box->setText(text);
            break;
        case BoxEffect::Clear: box->setText({}); break;
        }
    };
    apply(r.box, r.effect, r.text);
    apply(r.box2, r.effect2, r.text2);
    // Edit6Change returns early on an empty text, so clearing the box alone would leave the last
    // number's background behind.
    if (r.whitensColourBox)
        r.box->setColor(ui::clWhite);
    // pictureRadioClick ends in its own commit, hence the return.
    if (r.radio == fields_.controls().RadioButton34) {
        pictureRadioClick();
        return;
    }
    // Needed for radios that set no box. Where a box was changed above, its own change handler may
    // already have committed and cleared the mark, and this call then does nothing.
    CommitAndRenderPage();
}

void SlideEditing::pictureRadioClick()
{
    const SlideFieldControls& f = fields_.controls();
    if (f.RadioButton34->Checked()) {
        if (f.Edit20->Text() == "0")
            f.Edit20->setText("100");
        if (f.Edit21->Text() == "0")
            f.Edit21->setText("100");
    }
    CommitAndRenderPage();
}

void SlideEditing::videoOperationClick(bool pause) { view_.showPauseWarnings(pause); }

// Only the look follows the typing. This handler commits nothing, so a typed number reaches the
// page through a later commit, such as the one on Enter.
void SlideEditing::Edit6Change()
{
    ui::Edit* box = fields_.controls().Edit6;
    if (box->Text().empty())
        return;
    const std::optional<ColourBoxLook> look = colourBoxLook(box->Text());
    if (!look) {
        view_.showMessage(notIntegerMessage(box->Text()));
        return;
    }
    // The whole font is copied and put back, so that only its colour changes.
    ui::FontSpec font = box->font();
    font.Color = look->font;
    box->setFont(font);
    box->setColor(look->background);
}

// The up-down may be null, in which case the box still commits its changes; the box itself must
// exist. One press of an arrow runs through three handlers: OnChanging sets the mark, OnClick
// writes the position into the box, and the box's OnChange commits while the mark is still set.
void SlideEditing::pairValue(ui::UpDown* spinner, ui::Edit* box, UpDownRange range,
                             std::function<void()> beforeCommit)
{
    if (spinner) {
        // The limits go in before the starting position, so that the position is set under the
        // right range.
        spinner->setMin(range.min);
        spinner->setMax(range.max);
        if (const std::optional<int> v = boxInteger(box->Text()))
            spinner->setPosition(*v);
        spinner->OnChanging = [this] { PageEdited = true; };
        spinner->OnClick = [spinner, box] { ui::writePositionInto(*spinner, *box); };
    }
    // beforeCommit runs ahead of the commit so that a radio it checks is already part of the
    // composed page. Without a mark the commit is skipped, but the up-down still follows the box,
    // which keeps it right while a page is being loaded.
    box->OnChange = [this, spinner, box, before = std::move(beforeCommit)] {
        if (before)
            before();
        CommitAndRenderPage();
        // Counts and offsets may be fractions: only an integer moves it.
        if (spinner)
            if (const std::optional<int> v = boxInteger(box->Text()))
                spinner->setPosition(*v);
    };
}

void SlideEditing::wireValueBoxes()
{
    const SlideFieldControls& f = fields_.controls();
    pairValue(c_.UpDown2, f.Edit2, kPositionRange);
    pairValue(c_.UpDown3, f.Edit3, kPositionRange);
    pairValue(c_.UpDown4, f.Edit4, kSizeRange);
    pairValue(c_.UpDown5, f.Edit11, kSizeRange);
    pairValue(c_.UpDown6, f.Edit12, kPositionRange);
    pairValue(c_.UpDown7, f.Edit13, kPositionRange);
    pairValue(c_.UpDown8, f.Edit14, kWindowSizeRange);
    pairValue(c_.UpDown9, f.Edit15, kWindowSizeRange);
    pairValue(c_.UpDown10, f.Edit16, kRotationRange);
    pairValue(c_.UpDown13, f.Edit20, kPictureSizeRange);
    pairValue(c_.UpDown14, f.Edit21, kPictureSizeRange);
    // A typed video place checks its "指定する" first.
    pairValue(c_.UpDown19, f.Edit33, kVideoRange, [r = f.RadioButton54] { r->setChecked(true); });
    pairValue(c_.UpDown20, f.Edit34, kVideoRange, [r = f.RadioButton56] { r->setChecked(true); });
    pairValue(c_.UpDown21, f.Edit35, kVideoRange, [r = f.RadioButton47] { r->setChecked(true); });
    pairValue(c_.UpDown22, f.Edit36, kVideoRange, [r = f.RadioButton49] { r->setChecked(true); });
    f.Edit6->OnChange = [this] { Edit6Change(); };

    // Enter in a value box stores what was typed.
    for (ui::Edit* box : {f.Edit2, f.Edit3, f.Edit4, f.Edit6, f.Edit9, f.Edit10, f.Edit11, f.Edit12, f.Edit13,
                          f.Edit14, f.Edit15, f.Edit16, f.Edit18, f.Edit20, f.Edit21, f.Edit33, f.Edit34, f.Edit35,
                          f.Edit36}) {
        // Typing sets no mark of its own, so Enter sets it and commits at once. Edit6, Edit9,
        // Edit10 and Edit18 get no committing change handler in this method, which makes Enter
        // their way to store a typed value.
        box->OnKeyDown = [this](int& key, ui::ShiftState) {
            if (key == ui::kVkReturn)
                markAndCommit();
        };
        box->setInputMethodOn(false);
    }
}

// With "12" in the box, typing "12x" puts "12" back, reports "12x" and leaves good uncalled.
// Emptying the box keeps the last good text, so "12", then nothing, then "x" also ends at "12".
void SlideEditing::integerBox(ui::Edit* box, std::function<void(int)> good)
{
    // The text present now counts as good without a check, so a caller has to fill the box first.
    // The string is shared because the handler must update it between calls.
    auto last = std::make_shared<std::string>(box->Text());
    box->OnChange = [this, box, last, good = std::move(good)] {
        // Putting the old text back runs this handler again; without the flag, good would run a
        // second time for a value it has already handled.
        if (restoring_)
            return;
        // An emptied box is one being typed into: nothing to read yet.
        if (box->Text().empty())
            return;
        const std::optional<int> v = boxInteger(box->Text());
        if (!v) {
            // Copied before the box is overwritten, since the message names the refused text.
            const std::string bad = box->Text();
            restoring_ = true;
            box->setText(*last);
            restoring_ = false;
            view_.showMessage(notIntegerMessage(bad));
            return;
        }
        *last = box->Text();
        good(*v);
    };
}

void SlideEditing::wireIncrements()
{
    struct Increment {
        ui::Edit* box;
        ui::UpDown* own;
        int max;
        std::vector<ui::UpDown*> steps;
        int stepAtCreation;
    };
    // The indexes follow the order of the rows below, so a new or moved row needs its place in
    // StepsAtCreation too.
    const std::array<int, 6>& at = c_.StepsAtCreation;
    const std::vector<Increment> increments = {
        {c_.Edit26, c_.UpDown11, 1000, {c_.UpDown2}, at[0]},
        {c_.Edit27, c_.UpDown12, 1000, {c_.UpDown3}, at[1]},
        {c_.Edit28, c_.UpDown15, 1000, {c_.UpDown13, c_.UpDown14}, at[2]},
        {c_.Edit29, c_.UpDown16, 100, {c_.UpDown6, c_.UpDown7, c_.UpDown8, c_.UpDown9}, at[3]},
        {c_.Edit30, c_.UpDown17, 180, {c_.UpDown10}, at[4]},
        {c_.Edit37, c_.UpDown23, 1000, {c_.UpDown19, c_.UpDown20, c_.UpDown21, c_.UpDown22}, at[5]},
    };
    // A row without its box is skipped whole: its arrows keep the step they already had.
    for (const Increment& i : increments) {
        if (!i.box)
            continue;
        // The box's first text is the form's: it sets no step.
        if (i.box->Text().empty())
            i.box->setText(kFormStep);
        // The starting step may differ from the number shown. With the default steps an empty
        // Edit27 shows "10" while UpDown3 moves by 1, until Edit27 is changed.
        for (ui::UpDown* s : i.steps)
            setStep(s, i.stepAtCreation);
        if (i.own) {
            i.own->setMin(1);
            i.own->setMax(i.max);
            // A text that is no integer starts the up-down at 1, its lower limit.
            i.own->setPosition(text::strToIntDef(i.box->Text(), 1));
            ui::UpDown* own = i.own;
            ui::Edit* box = i.box;
            own->OnClick = [own, box] { ui::writePositionInto(*own, *box); };
        }
        // The table is local to this method, so the handler takes its own copy of the list.
        const std::vector<ui::UpDown*> steps = i.steps;
        ui::UpDown* own = i.own;
        // Runs only for a valid integer. Edit29's row has four arrows as well as Edit37's, so both
        // pass through the copying of the first arrow's step.
        integerBox(i.box, [steps, own](int step) {
            for (ui::UpDown* s : steps)
                setStep(s, step);
            // The video's other three follow the first.
            if (steps.size() == 4 && steps[0])
                for (std::size_t k = 1; k < steps.size(); ++k)
                    setStep(steps[k], steps[0]->Increment());
            if (own)
                own->setPosition(step);
        });
        i.box->setInputMethodOn(false);
    }
}

void SlideEditing::wireEditLine()
{
    const SlideFieldControls& f = fields_.controls();
    // The value itself is not used: the change is the signal to load the line, and ParseLineRecord
    // fills the fields before the up-down is moved.
    integerBox(f.Edit1, [this, f](int) {
        fields_.ParseLineRecord();
        if (c_.UpDown1)
            if (const std::optional<int> v = boxInteger(f.Edit1->Text()))
                c_.UpDown1->setPosition(*v);
    });
    f.Edit1->setInputMethodOn(false);
    if (ui::UpDown* u = c_.UpDown1) {
        u->setMin(kEditLineRange.min);
        u->setMax(kEditLineRange.max);
        u->setPosition(text::strToIntDef(f.Edit1->Text(), 1));
        // A line loaded by the up-down never stores anything: a mark
        // pending (a box typed into) is dropped, and the box is loaded over.
        u->OnEnter = [this] { PageEdited = false; };
        u->OnChanging = [this] { PageEdited = false; };
        // Writing Edit1 runs its change handler, which loads the new line into the fields, and
        // their own change handlers try to commit. A mark left standing would store a half-loaded
        // line, so it is cleared first. The preview comes last because the new line's fields are
        // loaded by then.
        u->OnClick = [this, u, f] {
            PageEdited = false;
            ui::writePositionInto(*u, *f.Edit1);
            view_.showPicturePreview();
        };
    }
}

} // namespace mirelo::slides::forms
