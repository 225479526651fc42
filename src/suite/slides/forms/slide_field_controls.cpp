/*
 * Moves one slide page between its text records and the controls that edit it. The Compose methods
 * read radios and boxes, build a PageLine or LineRecord and write its text into Edit7 or one line
 * of RichEdit1; the Parse methods split that text and set the same radios and boxes. Both
 * directions share the control pointers in c_, which attach must fill first, and the line number
 * in Edit1, counted from 1. A value spelled one way in a Compose method must be matched by the
 * same spelling in its Parse partner.
 */
#include "suite/slides/forms/slide_field_controls.h"

#include "suite/slides/slide_file.h"

#include "platform/text/cp932.h"

namespace mirelo::slides::forms {

namespace {

using text::sj;

// The field of a radio group: the text of the first checked button, empty
// when none is.
struct Choice {
    ui::RadioButton* button;
    std::string text;
};

// The caller builds the texts of all choices before the call, checked or not, so each button and
// box named must exist. A checked choice with an empty box gives the same empty field as no choice
// at all.
std::string chosen(std::initializer_list<Choice> choices)
{
    for (const Choice& c : choices)
        if (c.button->Checked())
            return c.text;
    return {};
}

// "座標指定" or "長さ指定" with its box, which an empty box makes "0" first.
std::string placed(ui::RadioButton* give, ui::Edit* box)
{
    // The "0" is needed because an empty field means "not given": without it a checked button over
    // an empty box would come back from readGiven as keep.
    if (!give->Checked())
        return {};
    if (box->Text().empty())
        box->setText("0");
    return box->Text();
}

// A field that either checks give and fills its box, or checks keep.
void readGiven(const std::string& field, ui::RadioButton* keep, ui::RadioButton* give, ui::Edit* box)
{
    // The box is left alone here, so it may still show the number of an earlier page; composing
    // ignores it while give is unchecked.
    if (field.empty()) {
        keep->setChecked(true);
        return;
    }
    give->setChecked(true);
    box->setText(field);
}

} // namespace

SlideFields SlideFieldBinding::split(std::string_view line, const char* message)
{
    SlideFields f = SlideFieldSplit(line);
    // The switch silences the messages only; the fields come back the same either way. With three
    // extra commas the same message is shown three times.
    if (f.extraCommas > 0 && view_.commaMessagesOn()) {
        const std::string text = sj(message);
        for (int i = 0; i < f.extraCommas; ++i)
            view_.showMessage(text);
    }
    return f;
}

int SlideFieldBinding::ComposePageLine()
{
    const SlideFieldControls& c = c_;
    // The box shows what its field holds: a typed comma could never come
    // back from the line.
    const std::string title = withFullWidthCommas(c.Edit8->Text());
    if (title != c.Edit8->Text())
        c.Edit8->setText(title);

    PageLine p;
    p.Title = title;
    // An empty field stands for RadioButton39. A fixed name typed into Edit18 comes back on its
    // own button: "clWhite" there is read as RadioButton16.
    p.EraseColour = chosen({{c.RadioButton39, ""},
                            {c.RadioButton15, "stay"},
                            {c.RadioButton16, "clWhite"},
                            {c.RadioButton17, "clBlack"},
                            {c.RadioButton38, c.Edit18->Text()}});
    p.Background = chosen({{c.RadioButton18, ""}, {c.RadioButton19, sj("同じ")}, {c.RadioButton20, c.Edit9->Text()}});
    // Only the give button is asked, so the field is empty whenever it is unchecked, whatever
    // RadioButton24 and its like say.
    p.WindowX = placed(c.RadioButton25, c.Edit12);
    p.WindowY = placed(c.RadioButton27, c.Edit13);
    p.WindowWidth = placed(c.RadioButton29, c.Edit14);
    p.WindowHeight = placed(c.RadioButton31, c.Edit15);
    p.VideoFile = chosen({{c.RadioButton50, ""}, {c.RadioButton51, c.Edit32->Text()}});
    p.VideoOperation = chosen({{c.RadioButton52, ""},
                               {c.RadioButton42, "play"},
                               {c.RadioButton44, "stop"},
                               {c.RadioButton43, "pause"},
                               {c.RadioButton45, "prev"}});
    p.VideoX = chosen({{c.RadioButton53, ""}, {c.RadioButton54, c.Edit33->Text()}});
    p.VideoY = chosen({{c.RadioButton55, ""}, {c.RadioButton56, c.Edit34->Text()}});
    // Height comes before width here, the reverse of the window's pair: Edit35 is the height and
    // Edit36 the width.
    p.VideoHeight = chosen({{c.RadioButton57, ""}, {c.RadioButton47, c.Edit35->Text()}});
    p.VideoWidth = chosen({{c.RadioButton58, ""}, {c.RadioButton49, c.Edit36->Text()}});
    p.PageTime = chosen({{c.RadioButton60, ""}, {c.RadioButton62, c.Edit31->Text()}});
    c.Edit7->setText(p.text());
    return 0;
}

int SlideFieldBinding::ComposeLineRecord()
{
    const SlideFieldControls& c = c_;
    // "＊" keeps the line from reading as a page line; the box shows it.
    const std::string text = lineText(withFullWidthCommas(c.Edit5->Text()));
    if (text != c.Edit5->Text())
        c.Edit5->setText(text);

    LineRecord r;
    r.Text = text;
    // Three forms share Edit2 and differ by prefix: with "40" in the box the field is "40" for
    // RadioButton3, "r40" for RadioButton48 and "o40" for RadioButton46. "c" takes no amount.
    r.X = chosen({{c.RadioButton1, ""},
                  {c.RadioButton2, "c"},
                  {c.RadioButton3, c.Edit2->Text()},
                  {c.RadioButton48, "r" + c.Edit2->Text()},
                  {c.RadioButton46, "o" + c.Edit2->Text()}});
    // Same prefixes as X, on other buttons: "2" in Edit3 gives "r2" with RadioButton5, "o2" with
    // RadioButton40 and plain "2" with RadioButton6.
    r.Y = chosen({{c.RadioButton4, ""},
                  {c.RadioButton64, "c"},
                  {c.RadioButton5, "r" + c.Edit3->Text()},
                  {c.RadioButton40, "o" + c.Edit3->Text()},
                  {c.RadioButton6, c.Edit3->Text()}});
    r.Size = chosen({{c.RadioButton7, ""}, {c.RadioButton8, c.Edit4->Text()}});
    // Each fixed name starts with "c", which is how ParseLineRecord tells a name from a number out
    // of Edit6.
    r.Colour = chosen({{c.RadioButton9, ""},
                       {c.RadioButton10, c.Edit6->Text()},
                       {c.RadioButton11, "clBlack"},
                       {c.RadioButton12, "clRed"},
                       {c.RadioButton13, "clYellow"},
                       {c.RadioButton41, "clWhite"},
                       {c.RadioButton14, "clBlue"}});
    // One group writes the edge's colour and width.
    r.EdgeColour = chosen({{c.RadioButton21, "c"}, {c.RadioButton22, ""}, {c.RadioButton23, c.Edit10->Text()}});
    // In these two fields empty means no edge and "c" means as the previous line, unlike size,
    // colour and font, where empty means as the previous line.
    r.EdgeWidth = chosen({{c.RadioButton21, "c"}, {c.RadioButton22, ""}, {c.RadioButton23, c.Edit11->Text()}});
    r.Rotation = chosen({{c.RadioButton32, ""}, {c.RadioButton59, "j"}, {c.RadioButton33, c.Edit16->Text()}});
    // And one the picture's width and height.
    r.PictureWidth = chosen({{c.RadioButton34, c.Edit20->Text()}, {c.RadioButton35, ""}});
    // Both sizes stay empty for a text line, and ParseLineRecord takes an empty width as the sign
    // of one.
    r.PictureHeight = chosen({{c.RadioButton34, c.Edit21->Text()}, {c.RadioButton35, ""}});
    r.Font = chosen({{c.RadioButton37, c.Edit17->Text()}, {c.RadioButton36, ""}});

    // From the box's count from 1 to an index from 0. With three lines, "3" gives 2 and replaces
    // the last line, "4" gives 3 and adds one, "0" and "5" write nothing. A box that is not a
    // number raises the conversion error before RichEdit1 is touched.
    const int index = text::strToInt(c.Edit1->Text()) - 1;
    const int count = c.RichEdit1->lineCount();
    if (index >= 0 && index < count)
        c.RichEdit1->setLine(index, r.text());
    else if (index == count)
        c.RichEdit1->addLine(r.text());
    return 0;
}

int SlideFieldBinding::ParsePageLine()
{
    const SlideFieldControls& c = c_;
    // Splitting and reading stay in one expression, so a text returned by value outlives the view
    // that split takes of it.
    const PageLine p = PageLine::fromFields(split(c.Edit7->Text(), kPageLineCommasMessage));

    c.Edit8->setText(p.Title);

    // The fixed names are tried before the fallback, so any other text lands in Edit18 and is
    // composed again unchanged.
    if (p.EraseColour == "clBlack") {
        c.RadioButton17->setChecked(true);
    } else if (p.EraseColour == "clWhite") {
        c.RadioButton16->setChecked(true);
    } else if (p.EraseColour == "stay") {
        c.RadioButton15->setChecked(true);
    } else if (p.EraseColour.empty()) {
        c.RadioButton39->setChecked(true);
    } else {
        c.RadioButton38->setChecked(true);
        c.Edit18->setText(p.EraseColour);
    }

    if (p.Background.empty()) {
        c.RadioButton18->setChecked(true);
    } else if (p.Background == sj("同じ")) {
        // Compared in CP932, the same bytes ComposePageLine writes for this button.
        c.RadioButton19->setChecked(true);
    } else {
        c.RadioButton20->setChecked(true);
        c.Edit9->setText(p.Background);
    }

    readGiven(p.WindowX, c.RadioButton24, c.RadioButton25, c.Edit12);
    readGiven(p.WindowY, c.RadioButton26, c.RadioButton27, c.Edit13);
    readGiven(p.WindowWidth, c.RadioButton28, c.RadioButton29, c.Edit14);
    readGiven(p.WindowHeight, c.RadioButton30, c.RadioButton31, c.Edit15);
    readGiven(p.VideoFile, c.RadioButton50, c.RadioButton51, c.Edit32);

    // Another operation checks none of them.
    const std::string& op = p.VideoOperation;
    ui::RadioButton* operation = op.empty()        ? c.RadioButton52
                                 : op == "play"  ? c.RadioButton42
                                 : op == "stop"  ? c.RadioButton44
                                 : op == "pause" ? c.RadioButton43
                                 : op == "prev"  ? c.RadioButton45
                                                 : nullptr;
    if (operation)
        operation->setChecked(true);

    readGiven(p.VideoX, c.RadioButton53, c.RadioButton54, c.Edit33);
    readGiven(p.VideoY, c.RadioButton55, c.RadioButton56, c.Edit34);
    readGiven(p.VideoHeight, c.RadioButton57, c.RadioButton47, c.Edit35);
    readGiven(p.VideoWidth, c.RadioButton58, c.RadioButton49, c.Edit36);

    if (p.PageTime.empty()) {
        c.RadioButton60->setChecked(true);
        // Only a starting value for the user to edit: while RadioButton60 is checked, composing
        // still writes an empty time.
        c.Edit31->setText("00:00:00:000");
    } else {
        c.RadioButton62->setChecked(true);
        c.Edit31->setText(p.PageTime);
    }
    return 0;
}

int SlideFieldBinding::ParseLineRecord()
{
    const SlideFieldControls& c = c_;
    const int index = text::strToInt(c.Edit1->Text()) - 1;
    const int count = c.RichEdit1->lineCount();
    // Never a line outside the holder: the box is pulled back to the last
    // line (0 when the page has none) and its own change loads the line it
    // now names.
    if (index >= count || count == 0) {
        // The test for an empty page matters when the box already holds "0": its index is -1, and
        // the next branch would set "1", a line that does not exist, which would be pulled back to
        // "0" again.
        c.Edit1->setText(text::intToStr(count));
        return 1;
    }
    if (index < 0) {
        // At least one line exists by now, so "1" names a real line.
        c.Edit1->setText("1");
        return 1;
    }
    // The index is now between 0 and count - 1. None of the line controls has been changed before
    // this point.
    const LineRecord r = LineRecord::fromFields(split(c.RichEdit1->line(index), kLineCommasMessage));

    c.Edit5->setText(r.Text);

    const Position x = readPosition(r.X);
    // Each form checks its own button. AsPrevious empties the box, Continue leaves its old amount
    // standing, and the other three fill it.
    switch (x.form) {
    case PositionForm::AsPrevious:
        c.RadioButton1->setChecked(true);
        c.Edit2->setText({});
        break;
    case PositionForm::Continue: c.RadioButton2->setChecked(true); break;
    case PositionForm::Breaks:
        c.RadioButton48->setChecked(true);
        c.Edit2->setText(std::string(x.amount));
        break;
    case PositionForm::Offset:
        c.RadioButton46->setChecked(true);
        c.Edit2->setText(std::string(x.amount));
        break;
    case PositionForm::Absolute:
        c.RadioButton3->setChecked(true);
        c.Edit2->setText(std::string(x.amount));
        break;
    }

    const Position y = readPosition(r.Y);
    // The same five forms as X, but the buttons are not in the same order, so check each against
    // ComposeLineRecord when changing one.
    switch (y.form) {
    case PositionForm::AsPrevious:
        c.RadioButton4->setChecked(true);
        c.Edit3->setText({});
        break;
    case PositionForm::Continue: c.RadioButton64->setChecked(true); break;
    case PositionForm::Breaks:
        c.RadioButton5->setChecked(true);
        c.Edit3->setText(std::string(y.amount));
        break;
    case PositionForm::Offset:
        c.RadioButton40->setChecked(true);
        c.Edit3->setText(std::string(y.amount));
        break;
    case PositionForm::Absolute:
        c.RadioButton6->setChecked(true);
        c.Edit3->setText(std::string(y.amount));
        break;
    }

    if (!r.Size.empty()) {
        c.RadioButton8->setChecked(true);
        c.Edit4->setText(r.Size);
    } else {
        c.Edit4->setText({});
        c.RadioButton7->setChecked(true);
    }

    if (r.Colour.empty()) {
        c.RadioButton9->setChecked(true);
        c.Edit6->setText({});
    } else if (r.Colour.front() == 'c') {
        // A name the buttons do not have leaves them as they are.
        const std::string& n = r.Colour;
        // Edit6 keeps its text for a named colour; composing reads it only through RadioButton10.
        ui::RadioButton* named = n == "clBlack"    ? c.RadioButton11
                                 : n == "clRed"    ? c.RadioButton12
                                 : n == "clYellow" ? c.RadioButton13
                                 : n == "clWhite"  ? c.RadioButton41
                                 : n == "clBlue"   ? c.RadioButton14
                                                   : nullptr;
        if (named)
            named->setChecked(true);
    } else {
        c.RadioButton10->setChecked(true);
        c.Edit6->setText(r.Colour);
    }

    if (r.EdgeColour.empty()) {
        // Edit10 and Edit11 keep what they held; composing ignores them unless RadioButton23 is
        // checked.
        c.RadioButton22->setChecked(true);
    } else if (r.EdgeColour.front() == 'c') {
        c.RadioButton21->setChecked(true);
    } else {
        c.RadioButton23->setChecked(true);
        c.Edit10->setText(r.EdgeColour);
        // Not a number: the conversion error stops the reading here, as it
        // stops the drawing of such a line.
        if (c.ColorDialog2)
            c.ColorDialog2->Color = text::strToInt(r.EdgeColour);
        // Not reached when the conversion above fails: Edit10 then shows the new text, while this
        // box and the rotation, picture and font controls still show the line read before.
        c.Edit11->setText(r.EdgeWidth);
    }

    if (r.Rotation.empty()) {
        c.RadioButton32->setChecked(true);
    } else if (r.Rotation.front() == 'j') {
        c.RadioButton59->setChecked(true);
    } else {
        c.RadioButton33->setChecked(true);
        c.Edit16->setText(r.Rotation);
    }

    // The width alone decides between picture and text; a height fills its box without checking a
    // button.
    if (!r.PictureWidth.empty()) {
        c.RadioButton34->setChecked(true);
        c.Edit20->setText(r.PictureWidth);
    } else {
        c.RadioButton35->setChecked(true);
    }
    if (!r.PictureHeight.empty())
        c.Edit21->setText(r.PictureHeight);

    if (!r.Font.empty()) {
        c.RadioButton37->setChecked(true);
        c.Edit17->setText(r.Font);
    } else {
        c.RadioButton36->setChecked(true);
    }
    return 0;
}

void SlideFieldBinding::showPage(const LoadedPage& page)
{
    // The holders are filled before anything is read, since both Parse methods take their text
    // from them.
    c_.RichEdit1->setText(slideFileText(page.records));
    c_.Edit7->setText(page.pageLine);
    ParsePageLine();
    // The line is read by an explicit call rather than left to the box's change, as the box may
    // already say "1". For a page with no lines that call turns the "1" into "0".
    c_.Edit1->setText("1");
    ParseLineRecord();
}

// The index stays put because the lines below move up after each deletion. A count that runs past
// the end stops there: with five lines, at 3 and count 4 remove two.
void MemoSlideLines::deleteLines(int at, int count)
{
    for (int i = 0; i < count && at < memo_.lineCount(); ++i)
        memo_.deleteLine(at);
}

void MemoSlideLines::insertLines(int at, const std::vector<std::string>& lines)
{
    for (const std::string& l : lines)
        memo_.insertLine(at++, l);
}

} // namespace mirelo::slides::forms
