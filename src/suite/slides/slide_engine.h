#pragma once
// The page drawing engine: one slide page, its page line and its line
// records, drawn on a display. The page line moves and sizes the window,
// erases, lays a background picture and drives the page video; the line
// records draw texts (position, size, colour, font, edge, rotation) and
// pictures. The engine draws the page it is handed, a copy taken when the
// call begins, never a window's boxes: a page that arrives while a box is
// open cannot change the page being drawn.
//
// What it draws on is a SlideTarget: the display edition's main window, or
// the slide editor's preview. Each one answers the questions where the two
// differ (when "play" draws a placeholder, whether "stop" parks the video
// off the screen, when a missing video is worth a message).
//
// Every number a page gives is held to a bound before it is used: pages
// come from peers and from files edited by hand.

#include "platform/canvas/canvas.h"
#include "platform/media/media_player.h"
#include "suite/settings/key_table.h"
#include "suite/slides/slide_records.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::slides {

// What an empty field of a line record stands for: the values carried from
// line to line, from page to page, for received pages alike. Only the
// drawing of lines that are no offset lines changes them.
struct LineCarry {
    int CarryX = 0;
    int CarryY = 0;
    int CarrySize = 36; // points
    ui::Color CarryColour = ui::clBlack;
    std::string CarryFont = text::sj("ＭＳ Ｐゴシック");
    ui::Color CarryEdgeColour = 0;
    int CarryEdgeWidth = 0;
    bool operator==(const LineCarry&) const = default;
};

// What one run over a page's lines carries from a line to the next: the
// extent of the last text (or picture) of a line that is no offset line,
// and the pitch of a line break in pixels.
struct PageAdvance {
    int AdvanceWidth = 0;
    int AdvanceHeight = 0;
    int LinePitch = 0;
};

// The operation radios of the page video, as the window shows them.
enum class VideoMark {
    None,  // "操作なし"
    Play,  // "再生"
    Stop,  // "停止"
    Pause, // "一時停止"
    Prev,  // "巻き戻し"
};

// ---- bounds of the values a page gives

// Font sizes in points.
inline constexpr int kLeastPageFontSize = 0;
inline constexpr int kMostPageFontSize = 1000;
// A picture line's rectangle: its place and its size as the line editor's
// arrows take them.
inline constexpr int kLeastPicturePlace = -1000;
inline constexpr int kMostPicturePlace = 10000;
inline constexpr int kLeastPictureSize = 1;
inline constexpr int kMostPictureSize = 10000;
// The video's place and size as the video sheet's arrows take them.
inline constexpr int kLeastVideoValue = 0;
inline constexpr int kMostVideoValue = 10000;
// The edge's width as its arrows take it.
inline constexpr int kMostEdgeWidth = 1000;
// Where a text may stand: further than this is off every screen, and the
// sums of places and extents stay far inside an int.
inline constexpr int kMostTextPlace = 1000000;

// The messages of the engine (CP932).
std::string tooManyCommasText();  // "カンマが多すぎる行があります!"
std::string missingVideoText();   // "動画ファイルが見つかりません。..."
std::string notAVideoText();      // "動画ではないファイルを\n再生しようとしました。"

// Where the window stands, each part given or left as it is.
struct WindowPlace {
    std::optional<int> left, top, width, height;
};

class SlideTarget {
public:
    virtual ~SlideTarget() = default;

    // ---- the display
    // The display image everything is drawn on; its canvas keeps the font,
    // pen and brush the last drawing set.
    virtual ui::Bitmap& displayImage() = 0;
    // The part of it the screen shows, from its top left corner: the
    // image's own extent, which follows the window's size while its bitmap
    // keeps the size it was made with. A background is stretched over it.
    virtual ui::Rect shownArea() const = 0;
    // The display's background colour (an empty erase colour's).
    virtual ui::Color displayColour() const = 0;
    virtual void setDisplayColour(ui::Color colour) = 0;
    // The background picture holder, stretched over the display for
    // "同じ"; a page's picture replaces it (and what shows it as a
    // thumbnail), named by its label.
    virtual const ui::Bitmap& backgroundPicture() const = 0;
    virtual void takeBackgroundPicture(const ui::Bitmap& picture) = 0;
    virtual void nameBackgroundPicture(const std::string& cp932Name) = 0;
    // A picture line's picture passes through the line editor's preview.
    virtual void showLinePicture(const ui::Bitmap& picture) = 0;
    // The font colour the last edge drawing kept (the colour dialog
    // then opens with it).
    virtual void keepFontColour(ui::Color) {}

    // ---- the window
    // The desktop the window's place and size are held to (the bounds of
    // the window geometry keys).
    virtual settings::ScreenArea screenArea() const = 0;
    // The screen a stopped video is parked beyond.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual void placeWindow(const WindowPlace& place) = 0;

    // ---- the page video
    virtual media::MediaPlayer& player() = 0;
    // Whether "play" draws the placeholder instead of playing.
    virtual bool playShowsFrameOnly() const = 0;
    // Whether "stop" moves the video off the screen.
    virtual bool parksStoppedVideo() const = 0;
    // Whether a missing video gets its message now.
    virtual bool missingVideoNoticeOn() const = 0;
    // The window's video controls: the operation radios, "一時停止" among
    // them (which also stands for a pause page), the file name box and its
    // two radios ("読み込む" when loaded, "なし" when not).
    virtual void markVideoOperation(VideoMark mark) = 0;
    virtual void markPausePage(bool pause) = 0;
    virtual void showVideoName(const std::string& cp932Name) = 0;
    virtual void markVideoLoaded(bool loaded) = 0;
    // While a video is being opened (the window repaints, the cursor
    // waits).
    virtual void videoOpening(bool) {}

    // ---- files, gates and messages
    // The file a page names: a bare name that is a regular file of the
    // program folder (no link), or nothing.
    virtual std::optional<std::filesystem::path> pageFile(std::string_view cp932Name) const = 0;
    // A picture file into `into` by its kind, read without following a
    // link. A picture beyond the picture bounds loads nothing and leaves a
    // line on the explanation page. Raises FileError for a file that
    // cannot be read or decoded.
    virtual ui::PictureLoad loadPicture(ui::Bitmap& into, const std::filesystem::path& file) = 0;
    // Whether a line with too many commas shows its message.
    virtual bool commaMessagesOn() const = 0;
    virtual void showMessage(const std::string& cp932) = 0;
    // The exclamation box of a file that is no video.
    virtual void showWarningBox(const std::string& cp932) = 0;
};

class SlideEngine {
public:
    explicit SlideEngine(SlideTarget& target) : target_(target) {}

    LineCarry Carry;
    // The VideoFile text under which the player last opened a video
    // (empty: none), and whether it holds one open.
    std::string OpenedVideoFile;
    bool VideoOpen = false;
    // The video's rectangle on its display (0 x 0: its own size), and
    // whether a page changed it since it went to the player.
    media::DisplayRect VideoRect;
    bool VideoRectChanged = false;

    // The page line: window, erase, background, video. A "pause" page
    // only opens its video and works the player.
    void ApplyPageLine(std::string pageLine);
    // The line records; nothing on a pause page.
    void DrawPageLines(std::vector<std::string> records);
    // The edge of one text: eight copies in the edge colour around (x, y).
    // 1 and nothing drawn for a width of 0.
    int DrawSlideTextEdge(int x, int y, std::string_view rotation, const std::string& text, int width,
                          ui::Color colour);
    // The video's placeholder: a white box with a red border at the
    // player's rectangle, the video's path in its middle. The video's
    // surface is hidden while the placeholder stands for it; the next page
    // that plays, stops, pauses or rewinds the video shows it again.
    void DrawVideoFrame();

    // Whether the page applied last was a pause page.
    bool pausePage() const { return pausePage_; }

private:
    void showBackground(const std::string& name);
    void openVideo(const std::string& videoFile);
    void workVideo(const PageLine& page);
    void showVideoSurface(media::MediaPlayer& player);
    void drawLine(const std::string& record, PageAdvance& advance);
    void commaMessages(int extra);

    SlideTarget& target_;
    bool pausePage_ = false;
    // The placeholder hid the video's surface.
    bool surfaceHidden_ = false;
};

// The escapement of a rotation in whole degrees (tenths of a degree,
// counter-clockwise), the same turn for any number of whole turns.
int escapementOf(int degrees);
// A font size in points as a line break's pitch in pixels.
int linePitchOf(int points);

} // namespace mirelo::slides
