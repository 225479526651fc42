/*
 * Runs a text strip across a window's surface and turns that window between a settings view and a
 * borderless strip. The settings live in the controls: values() reads them, applyItem() writes
 * them, and showTelop(), tick() and endTelop() read them again when they need them. showTelop()
 * places the window, keeps its bounds in saved_ and sets the timer; tick() asks run_ what to do
 * and draws; endTelop() puts the window back. The strip is the settings view less kViewDelta at
 * its top, so whatever changes the view must shift the bounds too.
 */
#include "suite/telop/forms/telop_flow.h"

#include "platform/values/virtual_key_codes.h"

namespace mirelo::telop {

using text::intToStr;

bool sendTelopBlock(const std::vector<Bytes>& lines, const std::function<Bytes(const Bytes&)>& encipher,
                    const std::function<void(const Bytes&)>& send, ui::Dialogs& dialogs)
{
    // The whole block is enciphered and measured before the first datagram goes, so a long line
    // near its end cannot leave a receiver with half a block and no end line.
    const std::optional<std::vector<Bytes>> datagrams = telopBlockDatagrams(lines, encipher);
    if (!datagrams) {
        dialogs.showMessage(telopTooLongMessage());
        return false;
    }
    for (const Bytes& datagram : *datagrams)
        send(datagram);
    return true;
}

TelopFlow::TelopFlow(const TelopControls& controls, TelopView& view) : c_(controls), view_(view) {}

void TelopFlow::wireControls()
{
    c_.Button3->OnClick = [this] { chooseFont(); };
    c_.Button4->OnClick = [this] { chooseBackground(); };
    c_.CheckBox2->OnClick = [this] { topmostClicked(); };
    const std::pair<ui::Edit*, ui::UpDown*> numbers[] = {
        {c_.Edit2, c_.UpDown1}, {c_.Edit3, c_.UpDown2}, {c_.Edit4, c_.UpDown3}};
    for (const auto& [box, upDown] : numbers) {
        // Plain pointers that the handlers hold by value, as the numbers array is gone once this
        // method returns.
        ui::Edit* b = box;
        ui::UpDown* u = upDown;
        b->OnChange = [this, b, u] { numberChanged(*b, *u); };
        u->OnClick = [this, b, u] { upDownClicked(*u, *b); };
    }
    c_.Timer1->OnTimer = [this] { tick(); };
    c_.Edit77->OnKeyDown = [this](int& key, ui::ShiftState) { keyDown(key); };
    c_.Image2->OnMouseMove = [this](ui::MouseShift shift, int x, int y) { drag(shift, x, y); };
    c_.window->OnResize = [this] { resize(); };
}

// Height, width, top and left are not filled from the window here, so a caller that sends keys 500
// to 503 has to set them itself.
TelopValues TelopFlow::values() const
{
    TelopValues v;
    v.text = c_.Edit1->Text();
    v.hideAtEnd = c_.CheckBox5->Checked();
    v.repeat = c_.CheckBox1->Checked();
    v.topmost = c_.CheckBox2->Checked();
    v.count = c_.Edit4->Text();
    v.interval = c_.Edit2->Text();
    v.step = c_.Edit3->Text();
    // Read from the surface control, not from the canvas, whose font colour a markup draw may have
    // changed.
    v.font = c_.Image2->font();
    v.background = c_.ColorDialog1->Color;
    v.overTop = c_.CheckBox4->Checked();
    v.backToPlace = c_.CheckBox9->Checked();
    v.backToSettings = c_.CheckBox8->Checked();
    v.stopAtLeft = c_.CheckBox11->Checked();
    v.autoHeight = c_.CheckBox3->Checked();
    v.resetHeight = c_.CheckBox10->Checked();
    v.overBottom = c_.CheckBox14->Checked();
    return v;
}

void TelopFlow::apply(const ReceivedTelop& block)
{
    // A refused block must not even show or raise the window.
    if (!block.accepted)
        return;
    c_.window->setVisible(true);
    c_.window->BringToFront();
    // The order counts: a show line reads the switches as they stand at that moment, so settings
    // that follow it miss the placing.
    for (const TelopItem& item : block.items) {
        if (item.key == kShowKey || item.key == kStopKey)
            view_.commandReceived(item);
        applyItem(item);
    }
}

void TelopFlow::applyItem(const TelopItem& item)
{
    const Bytes& v = item.value;
    // Just the exact word "true" switches on; an empty value or "True" switches off.
    const bool on = v == "true";
    ui::Form& w = *c_.window;
    // The telop font lives on the surface control, where the settings file
    // finds it; the canvas draws with it.
    const auto font = [&](auto change) {
        // The change is made to each font separately, so that a new size, say, leaves the canvas's
        // present colour alone.
        ui::FontSpec f = c_.Image2->font();
        change(f);
        c_.Image2->setFont(f);
        ui::FontSpec drawing = canvas().Font;
        change(drawing);
        canvas().Font = drawing;
    };
    const auto number = [&] { return text::strToIntDef(v, 0); };
    switch (item.key) {
    case 500: w.setHeight(number()); break;
    case 501: w.setWidth(number()); break;
    case 502: w.setTop(number()); break;
    case 503: w.setLeft(number()); break;
    case 504: c_.Edit1->setText(v); break;
    case 505: c_.CheckBox5->setChecked(on); break;
    case 506: c_.CheckBox1->setChecked(on); break;
    case 507: c_.CheckBox2->setChecked(on); break;
    case 508: c_.Edit4->setText(v); break;
    case 509: c_.Edit2->setText(v); break;
    case 510: c_.Edit3->setText(v); break;
    case 511: font([&](ui::FontSpec& f) { f.Name = v; }); break;
    case 512: font([&](ui::FontSpec& f) { f.Color = number(); }); break;
    case 513: font([&](ui::FontSpec& f) { f.Size = ui::boundedFontSize(number()); }); break;
    case 514:
        // The dialog's Color is where the background setting is kept; the surface is refilled at
        // once to show it.
        c_.ColorDialog1->Color = number();
        fillSurface();
        break;
    // The spelling has to match valueText() letter for letter, small b included; the off form
    // "!fsbold" simply fails the comparison.
    case 515: font([&](ui::FontSpec& f) { f.Bold = v == "fsbold"; }); break;
    case 516: font([&](ui::FontSpec& f) { f.Italic = v == "fsItalic"; }); break;
    case 517: font([&](ui::FontSpec& f) { f.Underline = v == "fsUnderline"; }); break;
    case 518: c_.CheckBox4->setChecked(on); break;
    case 519: c_.CheckBox9->setChecked(on); break;
    case 520: c_.CheckBox8->setChecked(on); break;
    case 521: c_.CheckBox11->setChecked(on); break;
    case 522: c_.CheckBox3->setChecked(on); break;
    case 523: c_.CheckBox10->setChecked(on); break;
    case 524: c_.CheckBox14->setChecked(on); break;
    // "false" here does nothing; it does not stop a run.
    case kShowKey:
        if (on)
            showTelop();
        break;
    case kStopKey:
        if (on)
            stopTelop();
        break;
    default: break;
    }
}

void TelopFlow::create(int mainWidth, int screenWidth, int screenHeight, int height)
{
    mostWidth_ = screenWidth + 20;
    mostHeight_ = screenHeight + 20;
    c_.Image2->Picture().setSize(mostWidth_, mostHeight_);
    fillSurface();
    canvas().Font = c_.Image2->font();
    run_.repeatsLeft = number(*c_.Edit4, *c_.UpDown3);
    c_.window->setBounds(0, 0, mainWidth, height);
    // Kept as if a strip stood at the top: endTelop() adds kViewDelta back, so an end before any
    // show gives a top of -45 + 45 = 0.
    saved_ = {0, -kViewDelta, mainWidth, height + kViewDelta};
}

void TelopFlow::resize()
{
    ui::Form& w = *c_.window;
    // A window without width or height keeps the picture it had.
    if (w.Width() > 0 && w.Height() > 0) {
        c_.Image2->Picture().setSize(std::min(w.Width(), mostWidth_), std::min(w.Height(), mostHeight_));
        fillSurface();
    }
    if (c_.sendGroup) {
        // In a window 400 wide with the group at 8, the group becomes 400 - 8 - 30 = 362 wide; the
        // zero keeps a narrow window from giving a negative width.
        c_.sendGroup->setWidth(std::max(0, w.Width() - c_.sendGroup->Left() - 30));
        c_.Edit1->setWidth(std::max(0, c_.sendGroup->Width() - c_.Edit1->Left() - 10));
    }
}

void TelopFlow::fillSurface()
{
    ui::Canvas& c = canvas();
    c.Pen.Color = c_.ColorDialog1->Color;
    c.Brush.Color = c_.ColorDialog1->Color;
    // Set at each fill, since drawTelopMarkup() leaves the brush clear.
    c.Brush.Style = ui::BrushStyle::Solid;
    const ui::Bitmap& b = c_.Image2->Picture();
    c.FillRect({0, 0, b.Width(), b.Height()});
}

// Changes the border and the visible controls but not the bounds; the callers move the window by
// kViewDelta themselves.
void TelopFlow::setView(bool telop)
{
    ui::Form& w = *c_.window;
    if (telop == telopView_)
        return;
    telopView_ = telop;
    w.setBorderNone(telop);
    // The pages cover the surface in the settings view: only one of them
    // takes the clicks.
    c_.pages->setVisible(!telop);
    c_.Image2->setVisible(telop);
}

int TelopFlow::number(const ui::Edit& box, const ui::UpDown& upDown) const
{
    // numberChanged() leads the up-down after the box, so while the box holds "1x" or nothing a
    // run goes on with the up-down's number.
    return text::strToIntDef(box.Text(), upDown.Position());
}

void TelopFlow::showTelop()
{
    if (view_.frontSwitch())
        view_.bringDisplayToFront();
    const TelopView::Bounds t = view_.targetBounds();
    ui::Form& w = *c_.window;
    const int points = canvas().Font.Size;
    if (!telopView_) {
        // The settings view needs the strip's height and kViewDelta: at 36 points 54 + 45 = 99.
        if (c_.CheckBox3->Checked())
            w.setHeight(telopStripHeight(points) + kViewDelta);
        // Taken after the automatic height but before the move over the display, so the way back
        // leads to the old place at the new height.
        saved_ = {w.Left(), w.Top(), w.Width(), w.Height()};
        // Set 45 too high on purpose, as the view switch below moves the top down again: a display
        // at 100 gives 55, then 100.
        if (c_.CheckBox4->Checked())
            w.setBounds(t.left, t.top - kViewDelta, t.width, w.Height());
        // Comes after the top edge, so the bottom edge wins if both are on. For a display from 100
        // to 700 and a height of 99 the top is 601; the switch makes it 646 and 54 high, still
        // ending at 700.
        if (c_.CheckBox14->Checked())
            w.setBounds(t.left, t.top + t.height - w.Height(), t.width, w.Height());
        setView(true);
        w.setBounds(w.Left(), w.Top() + kViewDelta, w.Width(), w.Height() - kViewDelta);
    } else {
        if (c_.CheckBox3->Checked())
            w.setHeight(telopStripHeight(points));
        // The window is a strip already, so its bounds are turned back into those of the settings
        // view before they are kept.
        saved_ = {w.Left(), w.Top() - kViewDelta, w.Width(), w.Height() + kViewDelta};
        if (c_.CheckBox4->Checked())
            w.setBounds(t.left, t.top, t.width, w.Height());
        if (c_.CheckBox14->Checked())
            w.setBounds(t.left, t.top + t.height - w.Height(), t.width, w.Height());
    }
    ui::Bitmap& surface = c_.Image2->Picture();
    // The width follows the window because tick() starts the text at the picture's right edge; the
    // height may grow here but not shrink, except to the screen's limit.
    surface.setSize(std::min(w.Width(), mostWidth_), std::min(std::max(surface.Height(), w.Height()), mostHeight_));
    fillSurface();
    // The key sink needs the focus for F1 to reach keyDown() during a run.
    c_.Edit77->SetFocus();
    // The count starts afresh but run_.offset is left alone, so a show during or after a paused
    // run goes on from where the text stood.
    run_.repeatsLeft = number(*c_.Edit4, *c_.UpDown3);
    // Read once for the run, whereas tick() reads the step and the count each time.
    c_.Timer1->setInterval(number(*c_.Edit2, *c_.UpDown1));
}

void TelopFlow::stopTelop()
{
    c_.Timer1->setInterval(0);
    // Without this the next show would begin in mid-surface, where the stopped text was.
    run_.offset = 0;
    endTelop();
    // Wipes the text that endTelop() writes when the window stays visible.
    fillSurface();
}

void TelopFlow::endTelop()
{
    ui::Form& w = *c_.window;
    if (c_.CheckBox5->Checked()) {
        w.setVisible(false);
    } else {
        fillSurface();
        canvas().Font = c_.Image2->font();
        canvas().TextOut(0, 5, c_.Edit1->Text());
    }
    const bool place = c_.CheckBox9->Checked(), settings = c_.CheckBox8->Checked();
    // With both switches the saved bounds return whole. With place alone the strip stays a strip
    // at the saved spot, with its present height. With settings alone the window opens where the
    // strip ended: a strip at 300 with a saved height of 99 goes to 255. With neither it stays as
    // it is.
    if (place && settings) {
        setView(false);
        w.setBounds(saved_.left, saved_.top, saved_.width, saved_.height);
    } else if (place) {
        w.setBounds(saved_.left, saved_.top + kViewDelta, saved_.width, w.Height());
    } else if (settings) {
        setView(false);
        w.setBounds(w.Left(), w.Top() - kViewDelta, w.Width(), saved_.height);
    }
    if (c_.CheckBox10->Checked() && settings)
        w.setHeight(200);
    // Going back up by kViewDelta can put the caption above the screen: a strip at 0 would land at
    // -45.
    if (w.Top() < 0)
        w.setTop(0);
    if (view_.frontSwitch())
        view_.bringDisplayToFront();
}

void TelopFlow::tick()
{
    ui::Canvas& c = canvas();
    const Bytes text = c_.Edit1->Text();
    const int limit = TelopRun::limit(c_.CheckBox11->Checked(), c.TextWidth(text));
    const int width = c_.Image2->Picture().Width();
    const Bytes& stepText = c_.Edit3->Text();
    bool stepIsNumber = true;
    // Tried just to learn whether the box holds a number; the step itself comes from number()
    // below.
    try {
        (void)text::strToInt(stepText);
    } catch (const text::ConvertError&) {
        stepIsNumber = false;
    }
    if (!stepIsNumber) {
        // Ticks come many times with the same text, so it is compared with the last one told; a
        // good number clears the memory and the same bad text is told again later.
        if (stepText != badStep_)
            view_.badStep(stepText);
        badStep_ = stepText;
    } else {
        badStep_.clear();
    }
    const TelopTick t = run_.tick(width, limit, number(*c_.Edit3, *c_.UpDown2), c_.CheckBox1->Checked(),
                                  number(*c_.Edit4, *c_.UpDown3));
    switch (t.kind) {
    case TelopTick::Kind::Draw: {
        // The whole surface is wiped before each draw, or the text would leave a trail.
        fillSurface();
        // A copy, because the markup changes the canvas's colour while it still needs this one for
        // its "0" tag.
        const ui::FontSpec font = c_.Image2->font();
        c.Font = font;
        if (view_.tagsOn())
            drawTelopMarkup(c, text, t.x, font.Color, view_.tags());
        else
            c.TextOut(t.x, 5, text);
        c.Brush.Style = ui::BrushStyle::Solid;
        break;
    }
    // Nothing is drawn; the run has put its offset back, and the next tick draws at the right
    // edge.
    case TelopTick::Kind::Restart: break;
    case TelopTick::Kind::End:
        c_.Timer1->setInterval(0);
        endTelop();
        break;
    }
}

void TelopFlow::toggleView()
{
    ui::Form& w = *c_.window;
    if (!telopView_) {
        setView(true);
        // The top goes down by as much as the height shrinks, so the bottom edge stays in place.
        w.setBounds(w.Left(), w.Top() + kViewDelta, w.Width(), w.Height() - kViewDelta);
        return;
    }
    // The offset is not cleared, which makes this a pause: the next showTelop() carries on from
    // it.
    c_.Timer1->setInterval(0);
    fillSurface();
    setView(false);
    w.setBounds(w.Left(), std::max(0, w.Top() - kViewDelta), w.Width(), w.Height() + kViewDelta);
}

void TelopFlow::keyDown(int& key)
{
    if (key == ui::kVkF1)
        toggleView();
}

void TelopFlow::drag(ui::MouseShift shift, int x, int y)
{
    if (!shift.left)
        return;
    ui::Form& w = *c_.window;
    // The surface works like a small joystick: each move event shifts the window 2 pixels, left at
    // x = 5, right at x = 25, and not at all from 10 to 20.
    const int dx = x < 10 ? -2 : (x > 20 ? 2 : 0);
    const int dy = y < 10 ? -2 : (y > 20 ? 2 : 0);
    w.setBounds(w.Left() + dx, w.Top() + dy, w.Width(), w.Height());
}

void TelopFlow::chooseFont()
{
    c_.FontDialog1->Font = c_.Image2->font();
    // Cancelled, both fonts stay as they were.
    if (!c_.FontDialog1->Execute(view_.dialogs()))
        return;
    c_.Image2->setFont(c_.FontDialog1->Font);
    canvas().Font = c_.FontDialog1->Font;
}

void TelopFlow::chooseBackground()
{
    if (!c_.ColorDialog1->Execute(view_.dialogs()))
        return;
    fillSurface();
}

void TelopFlow::topmostClicked()
{
    c_.window->setFormStyle(c_.CheckBox2->Checked() ? ui::Form::Style::StayOnTop : ui::Form::Style::Normal);
}

void TelopFlow::overTopClicked()
{
    // The strip can lie over one edge only, so switching this on takes the other off.
    if (c_.CheckBox4->Checked())
        c_.CheckBox14->setChecked(false);
    // With neither edge chosen the show does not move the strip over the display, and the return
    // to the saved place is switched off with them.
    if (!c_.CheckBox4->Checked() && !c_.CheckBox14->Checked())
        c_.CheckBox9->setChecked(false);
}

void TelopFlow::overBottomClicked()
{
    if (c_.CheckBox14->Checked())
        c_.CheckBox4->setChecked(false);
    if (!c_.CheckBox4->Checked() && !c_.CheckBox14->Checked())
        c_.CheckBox9->setChecked(false);
}

void TelopFlow::numberChanged(ui::Edit& box, ui::UpDown& upDown)
{
    // Ends the round trip: a click on the up-down writes the box, whose change comes back here
    // with the number already equal.
    if (intToStr(upDown.Position()) == box.Text())
        return;
    const int n = text::strToIntDef(box.Text(), upDown.Position());
    upDown.setPosition(n);
}

void TelopFlow::upDownClicked(ui::UpDown& upDown, ui::Edit& box) { box.setText(intToStr(upDown.Position())); }

} // namespace mirelo::telop
