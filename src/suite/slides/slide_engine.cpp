/*
 * Carries out slide records on a target: a page line opens and works the video, places the window
 * and repaints the display, then line records are drawn over it as text or pictures. ApplyPageLine
 * has to run before DrawPageLines, which draws nothing on a pause page. Two states link the line
 * records: Carry lives in the engine and supplies place, size, colour, font and edge where fields
 * are empty or relative, while a PageAdvance made for each DrawPageLines call holds the extent of
 * the last measured piece. Offset records read Carry but do not change it.
 */
#include "suite/slides/slide_engine.h"

#include "suite/caption/outline.h"

#include "platform/text/cp932.h"
#include "platform/text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mirelo::slides {

using text::sj;

std::string tooManyCommasText() { return sj("カンマが多すぎる行があります!"); }

std::string missingVideoText()
{
    return sj("動画ファイルが見つかりません。\n動画ファイルは、Mireloと同じフォルダーにある必要があります。\n"
              "この警告文が出るは、「作成・修正」ページだけです。\n"
              "表示の時は、動画ファイルが無くても単に表示しないだけです。");
}

std::string notAVideoText() { return sj("動画ではないファイルを\n再生しようとしました。"); }

// Gives tenths of a degree, keeping the sign: -90 becomes -900 and 450 becomes 900. Taking the
// remainder first keeps the product small for any input.
int escapementOf(int degrees) { return (degrees % 360) * 10; }

// Points to dots at 96 per inch, fraction dropped: 24 points give 32, 10 give 13. The product is
// formed in long long so that a large size cannot overflow it.
int linePitchOf(int points) { return static_cast<int>(static_cast<long long>(points) * 96 / 72); }

namespace {

int clampWide(double v, int least, int most)
{
    // Clamping does not catch NaN, and casting it to int is undefined, so it becomes the least
    // value. Other values lose their fraction towards zero and are clamped before the cast,
    // because a double outside the int range may not be cast either.
    if (std::isnan(v))
        return least;
    return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(least), static_cast<double>(most)));
}

// Takes long long so that callers can add two ints without overflow before the result is held to
// its range.
int clampInt(long long v, int least, int most)
{
    return static_cast<int>(std::clamp<long long>(v, least, most));
}

// The count or offset after "r" or "o": a decimal fraction read the same
// in every locale; anything else is the conversion error of the field.
double fractionOf(std::string_view s) { return text::strToFloat(s); }

int textPlace(long long v) { return clampInt(v, -kMostTextPlace, kMostTextPlace); }

// The named colours a line's colour field may give.
std::optional<ui::Color> namedColour(std::string_view field)
{
    if (field == "clRed")
        return ui::clRed;
    // A colour keeps blue in its high byte and red in its low one, so 0xFF0000 is blue and
    // 0x00FFFF yellow. Numeric colour fields are read in the same order.
    if (field == "clBlue")
        return 0xFF0000; // clBlue
    if (field == "clWhite")
        return ui::clWhite;
    if (field == "clYellow")
        return 0x00FFFF; // clYellow
    if (field == "clBlack")
        return ui::clBlack;
    return std::nullopt;
}

bool isOffset(std::string_view field) { return !field.empty() && field.front() == 'o'; }

// The font of the canvas turned by a rotation's text for the time of one
// drawing; the unturned font comes back afterwards.
class TurnedFont {
public:
    TurnedFont(ui::Canvas& c, std::string_view rotation) : c_(c), kept_(c.Font)
    {
        // The conversion may throw; it runs before the font is touched, so nothing needs restoring
        // although the destructor would not run. An empty rotation leaves the font as it is.
        if (!rotation.empty())
            c_.Font.Escapement = escapementOf(text::strToInt(rotation));
    }
    ~TurnedFont() { c_.Font = kept_; }
    // A copy would put the kept font back a second time, at the end of its own life.
    TurnedFont(const TurnedFont&) = delete;
    TurnedFont& operator=(const TurnedFont&) = delete;

private:
    ui::Canvas& c_;
    ui::CanvasFont kept_;
};

ui::Rect wholeOf(const ui::Bitmap& b) { return {0, 0, b.Width(), b.Height()}; }

} // namespace

void SlideEngine::commaMessages(int extra)
{
    if (!target_.commaMessagesOn())
        return;
    // One message for each comma too many, not one for each line.
    for (int i = 0; i < extra; ++i)
        target_.showMessage(tooManyCommasText());
}

// ---------------------------------------------------------------------------
// The page line.

void SlideEngine::ApplyPageLine(std::string pageLine)
{
    const SlideFields fields = SlideFieldSplit(pageLine);
    commaMessages(fields.extraCommas);
    const PageLine page = PageLine::fromFields(fields);

    // Settled first because it steers the rest: a pause page leaves window, display and background
    // alone and only opens or works the video.
    pausePage_ = page.VideoOperation == "pause";
    target_.markPausePage(pausePage_);

    // A page naming the video already open does not reopen it, so it can play on across pages. A
    // failed open clears the name, and the next page naming that file tries again.
    if (!page.VideoFile.empty() && page.VideoFile != OpenedVideoFile)
        openVideo(page.VideoFile);

    if (!pausePage_) {
        // Held to the bounds of the window geometry keys.
        const settings::ScreenArea area = target_.screenArea();
        const auto bounded = [&](const std::string& field, settings::Bound kind) -> std::optional<int> {
            // An empty field gives no value, which leaves that side of the window to the target;
            // zero is a real place.
            if (field.empty())
                return std::nullopt;
            const int v = text::strToInt(field);
            const std::optional<std::pair<int, int>> range = settings::boundRange(settings::ValueBound{kind}, area);
            return range ? std::clamp(v, range->first, range->second) : v;
        };
        WindowPlace place;
        place.left = bounded(page.WindowX, settings::Bound::Left);
        place.top = bounded(page.WindowY, settings::Bound::Top);
        place.width = bounded(page.WindowWidth, settings::Bound::Width);
        place.height = bounded(page.WindowHeight, settings::Bound::Height);
        if (place.left || place.top || place.width || place.height)
            target_.placeWindow(place);

        ui::Bitmap& display = target_.displayImage();
        ui::Canvas& c = display.Canvas();
        // "stay" skips the fill. An empty field fills with the display colour in force, while a
        // name or number fills and then becomes that colour for later pages.
        if (page.EraseColour != "stay") {
            ui::Color colour = target_.displayColour();
            if (page.EraseColour == "clWhite")
                colour = ui::clWhite;
            else if (page.EraseColour == "clBlack")
                colour = ui::clBlack;
            else if (!page.EraseColour.empty())
                colour = text::strToInt(page.EraseColour);
            c.Pen.Color = colour;
            c.Brush.Color = colour;
            c.Brush.Style = ui::BrushStyle::Solid;
            c.FillRect(wholeOf(display));
            if (!page.EraseColour.empty())
                target_.setDisplayColour(colour);
        }

        // Drawn after the fill, which would otherwise cover it. "同じ" draws the picture the target
        // already holds, without loading a file.
        if (page.Background == sj("同じ"))
            c.StretchDraw(target_.shownArea(), target_.backgroundPicture());
        else if (!page.Background.empty())
            showBackground(page.Background);
    }

    // Tests the state and not this page's file name, so a page giving only an operation works the
    // video an earlier page opened.
    if (VideoOpen)
        workVideo(page);
}

void SlideEngine::showBackground(const std::string& name)
{
    const std::optional<std::filesystem::path> file = target_.pageFile(name);
    if (!file)
        return;
    const ui::PictureKind kind = ui::pictureKindOf(name);
    // Decoded aside: a picture too large counts as a missing file and
    // leaves the holders and their name as they were.
    ui::Bitmap picture;
    const ui::PictureLoad loaded =
        kind == ui::PictureKind::None ? ui::PictureLoad::NotAPicture : target_.loadPicture(picture, *file);
    if (loaded == ui::PictureLoad::TooLarge)
        return;
    // Also reached when the file is no picture or fails to load for a reason other than size: the
    // name then changes, while the held picture and the display stay.
    target_.nameBackgroundPicture(name);
    if (loaded != ui::PictureLoad::Loaded)
        return;
    // Has to come before the drawing, which takes the picture back from the target.
    target_.takeBackgroundPicture(picture);
    ui::Bitmap& display = target_.displayImage();
    display.Canvas().StretchDraw(target_.shownArea(), target_.backgroundPicture());
}

void SlideEngine::openVideo(const std::string& videoFile)
{
    media::MediaPlayer& player = target_.player();
    // A player that shows no video (a build without one) finds none.
    const std::optional<std::filesystem::path> file =
        player.showsVideo() ? target_.pageFile(videoFile) : std::nullopt;
    if (!file) {
        OpenedVideoFile.clear();
        // With this false, ApplyPageLine skips the page's video operation.
        VideoOpen = false;
        if (target_.missingVideoNoticeOn())
            target_.showMessage(missingVideoText());
        return;
    }
    target_.showVideoName(videoFile);
    // The target is told that an opening is under way before the old video is closed, and that it
    // has ended before the result is looked at, so success and failure both clear the mark.
    target_.videoOpening(true);
    player.close();
    const bool opened = player.open(*file);
    target_.videoOpening(false);
    if (opened) {
        target_.markVideoLoaded(true);
        OpenedVideoFile = videoFile;
        VideoOpen = true;
        return;
    }
    OpenedVideoFile.clear();
    target_.markVideoLoaded(false);
    VideoOpen = false;
    target_.showWarningBox(notAVideoText());
}

void SlideEngine::workVideo(const PageLine& page)
{
    media::MediaPlayer& player = target_.player();
    const auto take = [&](const std::string& field, int& into) {
        // An empty field keeps that side from earlier pages; VideoRect is never reset here.
        if (field.empty())
            return;
        into = std::clamp(text::strToInt(field), kLeastVideoValue, kMostVideoValue);
        VideoRectChanged = true;
    };
    take(page.VideoX, VideoRect.left);
    take(page.VideoY, VideoRect.top);
    take(page.VideoHeight, VideoRect.height);
    take(page.VideoWidth, VideoRect.width);
    // The place is set before the operation runs, so playing starts in the new rectangle and
    // DrawVideoFrame, which asks the player for its rectangle, draws there.
    if (VideoRectChanged) {
        player.setDisplayRect(VideoRect);
        VideoRectChanged = false;
    }

    const std::string& op = page.VideoOperation;
    if (op == "play") {
        target_.markVideoOperation(VideoMark::Play);
        if (target_.playShowsFrameOnly()) {
            DrawVideoFrame();
        } else {
            showVideoSurface(player);
            player.play();
        }
    } else if (op == "stop") {
        target_.markVideoOperation(VideoMark::Stop);
        showVideoSurface(player);
        player.stop();
        // The parked place is written into VideoRect itself. On a 1920 by 1080 screen it is 1940,
        // 1100 unless the cap is lower, so a page giving only a new X would still leave the video
        // below the screen.
        if (target_.parksStoppedVideo()) {
            // Off the screen: a later page shows it again only by giving
            // its place.
            VideoRect.left = clampInt(static_cast<long long>(target_.screenWidth()) + 20, 0, kMostVideoValue * 10);
            VideoRect.top = clampInt(static_cast<long long>(target_.screenHeight()) + 20, 0, kMostVideoValue * 10);
            player.setDisplayRect(VideoRect);
        }
    } else if (op == "pause") {
        target_.markVideoOperation(VideoMark::Pause);
        showVideoSurface(player);
        // The same operation pauses and resumes, depending on the player's state; in any other
        // state it does nothing.
        if (player.state() == media::PlayState::Playing)
            player.pause();
        else if (player.state() == media::PlayState::Paused)
            player.resume();
    } else if (op == "prev") {
        target_.markVideoOperation(VideoMark::Prev);
        showVideoSurface(player);
        player.seekToStart();
    } else if (!op.empty()) {
        // An unknown operation clears the mark, whereas an empty one leaves the mark of the
        // earlier page.
        target_.markVideoOperation(VideoMark::None);
    }
}

// Undoes the hiding done by DrawVideoFrame. The flag spares the player a call when the surface was
// not put away.
void SlideEngine::showVideoSurface(media::MediaPlayer& player)
{
    if (!surfaceHidden_)
        return;
    player.setSurfaceShown(true);
    surfaceHidden_ = false;
}

void SlideEngine::DrawVideoFrame()
{
    ui::Canvas& c = target_.displayImage().Canvas();
    media::MediaPlayer& player = target_.player();
    // The placeholder stands where the video would, and the video's own
    // surface, over the display, would hide it: the surface is put away
    // until a page works the video again.
    player.setSurfaceShown(false);
    surfaceHidden_ = true;
    const media::DisplayRect r = player.displayRect();
    c.Pen.Color = ui::clRed;
    c.Pen.Mode = ui::PenMode::Copy;
    c.Brush.Color = ui::clWhite;
    c.Brush.Style = ui::BrushStyle::Solid;
    c.Rectangle(r.left, r.top, r.left + r.width, r.top + r.height);
    c.Font.Size = 16;
    c.Font.Color = ui::clBlack;
    const std::string name = sj(player.fileName().string());
    // Centres the name: left 100, width 320 and a text 80 wide give 220. A name wider than the
    // frame makes the half negative and sticks out on both sides. The size has to be set before
    // this, as the measuring uses the canvas font.
    const int x = r.left + (r.width - c.TextWidth(name)) / 2;
    const int y = r.top + (r.height - c.TextHeight(name)) / 2;
    c.TextOut(x, y, name);
}

// ---------------------------------------------------------------------------
// The line records.

void SlideEngine::DrawPageLines(std::vector<std::string> records)
{
    if (pausePage_)
        return;
    // Fresh for each call, so "c" and "r" never measure from a piece of an earlier page, while
    // Carry does reach over from it. Records must be drawn in order, as each builds on the one
    // before.
    PageAdvance advance;
    for (const std::string& record : records)
        drawLine(record, advance);
}

void SlideEngine::drawLine(const std::string& record, PageAdvance& advance)
{
    const SlideFields fields = SlideFieldSplit(record);
    commaMessages(fields.extraCommas);
    const LineRecord line = LineRecord::fromFields(fields);
    // One "o" in either place marks the whole record: neither its place nor its size, colour, font
    // or edge is carried on.
    const bool offset = isOffset(line.X) || isOffset(line.Y);
    ui::Bitmap& display = target_.displayImage();
    ui::Canvas& c = display.Canvas();
    LineCarry& carry = Carry;

    // Places are worked out wide and held to where a text may stand.
    int x = carry.CarryX;
    const Position px = readPosition(line.X);
    switch (px.form) {
    case PositionForm::AsPrevious:
        break;
    case PositionForm::Continue:
        // With CarryX 100 and a last piece 60 wide this gives 160, which then becomes CarryX, so a
        // run of "c" records lines up end to end.
        x = textPlace(static_cast<long long>(carry.CarryX) + advance.AdvanceWidth);
        break;
    case PositionForm::Breaks:
        // No piece has been measured yet. The record's own size is applied further down, so this
        // pitch comes from the size the canvas had before.
        if (advance.LinePitch == 0)
            advance.LinePitch = linePitchOf(c.Font.Size);
        // Moves left, as columns of vertical writing follow each other from right to left: CarryX
        // 500, pitch 32 and "r2" give 436.
        x = clampWide(carry.CarryX - fractionOf(px.amount) * advance.LinePitch, -kMostTextPlace,
                      kMostTextPlace);
        break;
    case PositionForm::Offset:
        x = clampWide(carry.CarryX + fractionOf(px.amount), -kMostTextPlace, kMostTextPlace);
        break;
    case PositionForm::Absolute:
        x = textPlace(text::strToInt(px.amount));
        break;
    }
    // An empty field leaves x equal to CarryX anyway; an offset must not move the base from which
    // the next record is placed.
    if (!line.X.empty() && !offset)
        carry.CarryX = x;

    int y = carry.CarryY;
    const Position py = readPosition(line.Y);
    switch (py.form) {
    case PositionForm::AsPrevious:
        break;
    case PositionForm::Continue:
        // Below the previous text, which runs downwards in vertical writing.
        y = textPlace(static_cast<long long>(carry.CarryY) + advance.AdvanceWidth);
        break;
    case PositionForm::Breaks:
        // Counts in heights of the last piece, not in LinePitch as X does: CarryY 200, height 40
        // and "r1.5" give 260.
        y = clampWide(fractionOf(py.amount) * advance.AdvanceHeight + carry.CarryY, -kMostTextPlace,
                      kMostTextPlace);
        break;
    case PositionForm::Offset:
        y = clampWide(carry.CarryY + fractionOf(py.amount), -kMostTextPlace, kMostTextPlace);
        break;
    case PositionForm::Absolute:
        y = textPlace(text::strToInt(py.amount));
        break;
    }
    if (!line.Y.empty() && !offset)
        carry.CarryY = y;

    if (!line.Size.empty()) {
        c.Font.Size = std::clamp(text::strToInt(line.Size), kLeastPageFontSize, kMostPageFontSize);
        if (!offset)
            carry.CarrySize = c.Font.Size;
    } else {
        // Set again from Carry for every record, which also undoes the size an offset record left
        // on the canvas. The font name works the same way.
        c.Font.Size = std::clamp(carry.CarrySize, kLeastPageFontSize, kMostPageFontSize);
    }

    if (line.Colour.empty()) {
        c.Font.Color = carry.CarryColour;
    } else {
        // A text beginning with "c" that is no known name is not converted, which would throw; the
        // canvas colour stays as it is and is the one carried.
        if (const std::optional<ui::Color> named = namedColour(line.Colour))
            c.Font.Color = *named;
        else if (line.Colour.front() != 'c')
            c.Font.Color = text::strToInt(line.Colour);
        if (!offset)
            carry.CarryColour = c.Font.Color;
    }

    if (!line.Font.empty()) {
        c.Font.Name = line.Font;
        if (!offset)
            carry.CarryFont = line.Font;
    } else {
        c.Font.Name = carry.CarryFont;
    }

    // A picture width makes this a picture record, whose text is a file name. The height must then
    // be an integer too. Place, size, colour and font are already carried by now, even if the
    // picture cannot be shown.
    if (!line.PictureWidth.empty()) {
        const std::optional<std::filesystem::path> file = target_.pageFile(line.Text);
        if (!file || ui::pictureKindOf(line.Text) == ui::PictureKind::None)
            return;
        const int width = std::clamp(text::strToInt(line.PictureWidth), kLeastPictureSize, kMostPictureSize);
        const int height = std::clamp(text::strToInt(line.PictureHeight), kLeastPictureSize, kMostPictureSize);
        ui::Bitmap picture;
        if (target_.loadPicture(picture, *file) != ui::PictureLoad::Loaded)
            return;
        target_.showLinePicture(picture);
        const int left = std::clamp(x, kLeastPicturePlace, kMostPicturePlace);
        const int top = std::clamp(y, kLeastPicturePlace, kMostPicturePlace);
        c.StretchDraw({left, top, left + width, top + height}, picture);
        // The next "c" or "r" goes on from the picture's edge. Unlike text, an offset picture sets
        // this too.
        advance.AdvanceHeight = height;
        advance.AdvanceWidth = width;
        advance.LinePitch = linePitchOf(c.Font.Size);
        return;
    }

    // Vertical writing is text turned by -90 degrees, which makes it run downwards.
    const std::string rotation = !line.Rotation.empty() && line.Rotation.front() == 'j' ? "-90" : line.Rotation;
    // Any edge colour beginning with "c" repeats the carried edge, so colour names are not read
    // here. The edge is drawn before the text, which then covers its middle.
    if (!line.EdgeColour.empty() && line.EdgeColour.front() == 'c') {
        DrawSlideTextEdge(x, y, rotation, line.Text, carry.CarryEdgeWidth, carry.CarryEdgeColour);
    } else if (!line.EdgeColour.empty()) {
        const int width = std::clamp(text::strToInt(line.EdgeWidth), 0, kMostEdgeWidth);
        const ui::Color colour = text::strToInt(line.EdgeColour);
        DrawSlideTextEdge(x, y, rotation, line.Text, width, colour);
        if (!offset) {
            carry.CarryEdgeColour = colour;
            carry.CarryEdgeWidth = width;
        }
    } else if (!offset) {
        // A record without an edge ends the carried one: a later "c" finds width 0, for which
        // DrawSlideTextEdge draws nothing.
        carry.CarryEdgeWidth = 0;
    }

    // Measured while the font is still unturned, so AdvanceWidth is the length along the writing
    // and serves "c" in Y for vertical text as well. An offset text leaves it alone, and the next
    // record goes on from the main text.
    if (!offset) {
        advance.AdvanceHeight = c.TextHeight(line.Text);
        advance.AdvanceWidth = c.TextWidth(line.Text);
        advance.LinePitch = linePitchOf(c.Font.Size);
    }
    c.Brush.Style = ui::BrushStyle::Clear;
    // Needs a name to live until the end of the function; an unnamed object would put the font
    // back before TextOut.
    TurnedFont turned(c, rotation);
    c.TextOut(x, y, line.Text);
}

int SlideEngine::DrawSlideTextEdge(int x, int y, std::string_view rotation, const std::string& text, int width,
                                   ui::Color colour)
{
    // Returns 1 when there is no edge to draw and 0 after drawing one.
    if (width == 0)
        return 1;
    width = std::clamp(width, -kMostEdgeWidth, kMostEdgeWidth);
    ui::Canvas& c = target_.displayImage().Canvas();
    c.Brush.Style = ui::BrushStyle::Clear;
    target_.keepFontColour(c.Font.Color);
    TurnedFont turned(c, rotation);
    ui::TextStamp stamps[8];
    // Eight copies of the text in the edge colour surround its place, each shift multiplied by the
    // width: a shift of 1 at width 3 moves 3 dots. The array size, the loop and the count passed
    // on must stay equal and within kOutlineShifts.
    for (int i = 0; i < 8; ++i)
        stamps[i] = {caption::kOutlineShifts[i][0] * width, caption::kOutlineShifts[i][1] * width, colour};
    // The font colour stays what it was.
    c.TextOutStamps(x, y, text, stamps, 8);
    return 0;
}

} // namespace mirelo::slides
