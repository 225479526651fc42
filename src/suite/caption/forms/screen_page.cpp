/*
 * Carries out the steps of the display layout, the frameless switch and the shared input keys on a
 * main window's controls. Each of the three classes holds its own copy of a struct of pointers, so
 * attach must come before any other call. Layout and frameless switch attached to the same page
 * work on the same window state, such as the count of resizes to skip. Values are read from the
 * controls at each call and none is cached here.
 */
#include "suite/caption/forms/screen_page.h"

#include "suite/caption/caption_screen.h"
#include "platform/text/cp932.h"

namespace mirelo::caption::forms {

using text::intToStr;
using text::strToInt;

// ---------------------------------------------------------------------------
// The layout

void ScreenPageLayout::placeWindow(int left, int top, int width, int height)
{
    p_.window->setBounds(left, top, width, height);
}

LayoutSize ScreenPageLayout::panelSize() const { return {p_.panel->Width(), p_.panel->Height()}; }

int ScreenPageLayout::displayLineCount() const { return p_.display->lineCount(); }

int ScreenPageLayout::displayFontSize() const { return p_.display->font().Size; }

void ScreenPageLayout::setDisplayBoxBounds(int left, int top, int width, int height)
{
    p_.display->setBounds(left, top, width, height);
}

void ScreenPageLayout::sizeDisplayBox(int width, int height)
{
    p_.display->setWidth(width);
    p_.display->setHeight(height);
}

void ScreenPageLayout::moveDisplayBox(int left, int top)
{
    p_.display->setTop(top);
    p_.display->setLeft(left);
}

// Both images get the same size, the hidden one too. The collector takes the font the display box
// has at this moment, so a new font must be on the box before this step.
void ScreenPageLayout::makeScreenImages(int width, int height)
{
    for (ui::Image* image : {p_.framedImage, p_.bareImage})
        sizeScreenImage(*image, width, height, *p_.display);
    p_.collector->setFont(p_.display->font());
}

void ScreenPageLayout::clearCollector(int width)
{
    p_.collector->setWidth(width);
    p_.collector->clear();
}

// The enum value is the index, so metricEdits must be filled in the order of MetricBox. The text
// goes through strToInt as typed, with no range check here.
int ScreenPageLayout::boxValue(MetricBox box) const
{
    return strToInt(p_.metricEdits[static_cast<std::size_t>(box)]->Text());
}

void ScreenPageLayout::showInBox(MetricBox box, int value)
{
    p_.metricEdits[static_cast<std::size_t>(box)]->setText(intToStr(value));
}

bool ScreenPageLayout::autoAdjustTicked() const { return p_.autoAdjust->Checked(); }

// A tick alone is not enough: with the box ticked and the layout not settled, autoAdjustTicked
// gives true and this gives false. unsettleLayout thus holds the automatic metrics back without
// touching the tick.
bool ScreenPageLayout::autoAdjusts() const { return p_.autoAdjust->Checked() && *p_.settled; }

void ScreenPageLayout::colourConversion(int text, int background)
{
    // What is being converted, in the input part and in the display box.
    ui::RichEdit::CompositionColours colours = p_.input->compositionColours();
    // Only entry 1 changes. The whole set then goes to both boxes, so the display box also takes
    // over the input part's other entries.
    colours[1].text = text;
    colours[1].background = background;
    p_.input->setCompositionColours(colours);
    p_.display->setCompositionColours(colours);
}

void ScreenPageLayout::unsettleLayout() { *p_.settled = false; }

void ScreenPageLayout::hideKeyBox() { p_.keyBox->setVisible(false); }

// Sets the count and does not add to it: a second call replaces what was left of the first.
void ScreenPageLayout::skipResizes(int count) { *p_.resizesToSkip = count; }

// Only the first line is replaced: "a", "b" becomes the hint and "b". An input part without lines
// has none to replace, so there the hint becomes the whole text.
void ScreenPageLayout::putInputHint(const std::string& hint)
{
    if (p_.input->lineCount() == 0)
        p_.input->setText(hint);
    else
        p_.input->setLine(0, hint);
}

// ---------------------------------------------------------------------------
// The frameless switch

bool ScreenPageFrameless::framed() const { return p_.pages->Visible(); }

void ScreenPageFrameless::skipResizes(int count) { *p_.resizesToSkip = count; }

void ScreenPageFrameless::showBareScreen()
{
    // framed() reads this visibility, so hiding the pages is what makes the window count as
    // frameless.
    p_.pages->setVisible(false);
    p_.framedImage->setVisible(false);
    p_.bareImage->setVisible(true);
    p_.window->setBorderNone(true);
}

void ScreenPageFrameless::showFramedScreen(ui::Image& hidden)
{
    p_.pages->setVisible(true);
    p_.framedImage->setVisible(true);
    hidden.setVisible(false);
    p_.window->setBorderNone(false);
}

// The timer is stopped through its interval, so the old interval is lost and a restart has to set
// one.
void ScreenPageFrameless::stopScroll() { p_.scrollTimer->setInterval(0); }

bool ScreenPageFrameless::autoAdjustTicked() const { return p_.autoAdjust->Checked(); }

void ScreenPageFrameless::setAutoAdjustTicked(bool on) { p_.autoAdjust->setChecked(on); }

bool ScreenPageFrameless::savedAutoAdjust() const { return *p_.savedAutoAdjust; }

void ScreenPageFrameless::setSavedAutoAdjust(bool on) { *p_.savedAutoAdjust = on; }

// ---------------------------------------------------------------------------
// The input keys

bool InputPartKeys::correctionKey() const { return c_.correctionKey->Checked(); }

bool InputPartKeys::bracketKey() const { return c_.bracketKey->Checked(); }

bool InputPartKeys::deleteKey() const { return c_.deleteKey->Checked(); }

int InputPartKeys::inputLineCount() const { return c_.input->lineCount(); }

std::string InputPartKeys::inputLine(int i) const { return c_.input->line(i); }

void InputPartKeys::setInputLine(int i, const std::string& text) { c_.input->setLine(i, text); }

void InputPartKeys::clearInput() { c_.input->clear(); }

void InputPartKeys::setInputText(const std::string& text) { c_.input->setText(text); }

// The text before comes first and the text after second; brackets keeps the same order with its
// opening and closing texts.
KeyTexts InputPartKeys::correctionFrame() const { return {c_.correctionBefore->Text(), c_.correctionAfter->Text()}; }

std::string InputPartKeys::displaySelection() const { return c_.display->SelText(); }

KeyTexts InputPartKeys::brackets(bool shifted) const
{
    if (shifted)
        return {c_.shiftedOpen->Text(), c_.shiftedClose->Text()};
    return {c_.open->Text(), c_.close->Text()};
}

// Counts bytes, not characters: a character stored in two bytes counts as two.
std::size_t InputPartKeys::displayBytes() const { return c_.display->Text().size(); }

int InputPartKeys::inputCharSize() const { return c_.input->font().Size; }

// The size held by the font dialog, apart from the one the input part has now. setInputCharSize
// changes only the latter.
int InputPartKeys::inputFontSize() const { return c_.inputFont->Font.Size; }

void InputPartKeys::setInputCharSize(int size)
{
    // The font is copied and set back whole, so that everything but the size stays as it was.
    ui::FontSpec f = c_.input->font();
    f.Size = size;
    c_.input->setFont(f);
}

} // namespace mirelo::caption::forms
