#pragma once
// Controls in the terms the windows of this suite are written in: thin
// wrappers over Qt widgets with the event rules the program relies on.
//
// - Setting Checked or Text from code runs the control's own click/change
//   handler synchronously, once, and only when the value really changes.
// - Setting a combo box's ItemIndex or a page control's ActivePage from code
//   runs nothing. A click on an already checked radio button runs nothing.
//   Radio buttons exclude each other within their parent.
// - Text is CP932 bytes; MaxLength, SelStart and SelLength count bytes, and a
//   line break counts two (CR LF). QString appears only at the widget edge.
// - Every handler runs through the application's trampoline.
//
// Controls are owned by their parent control (a Form at the root); create
// them with Control::create<T>(parent, name, ...). The returned pointer stays
// valid as long as the parent lives.

#include "platform/canvas/file_error.h"
#include "platform/canvas/qt_values.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/text/text_search.h"
#include "platform/ui/application.h"
#include "platform/ui/virtual_keys.h"
#include "platform/values/cursor.h"
#include "platform/values/font_and_colour.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QInputMethodEvent;
class QMouseEvent;
class QTabWidget;
class QTimer;

namespace mirelo::ui {

using Bytes = std::string;

// Shift state of a key or mouse event.
struct ShiftState {
    bool shift = false, ctrl = false, alt = false;
};

enum class MouseButton { Left, Right, Middle };

// The shift state of a mouse event: the keys, and the buttons held at that
// moment (a move with the left button held is a drag).
struct MouseShift : ShiftState {
    bool left = false, right = false, middle = false;
};

// What a Qt mouse event says in those terms. A button other than these three
// gives false.
MouseShift mouseShiftOf(const QMouseEvent& m);
bool mouseButtonOf(Qt::MouseButton b, MouseButton& out);


class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    template <typename T, typename... Args>
    static T* create(Control* parent, std::string name, Args&&... args)
    {
        auto owned = std::unique_ptr<T>(new T(parent, std::move(name), std::forward<Args>(args)...));
        T* raw = owned.get();
        parent->children_.push_back(std::move(owned));
        raw->afterCreate();
        return raw;
    }

    const std::string& Name() const { return name_; }
    Control* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Control>>& children() const { return children_; }
    Application& app() const;
    QWidget* widget() const { return widget_; }

    bool Visible() const { return visible_; }
    virtual void setVisible(bool v);
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void setBounds(int left, int top, int width, int height);

    // Following the parent's size, as a form resource lays its controls
    // out. An aligned control stands along an edge of its parent (Top and
    // Bottom: the whole width, its own height; Left and Right: the height
    // the Top and Bottom ones leave, its own width) or fills what those
    // leave (Client). The parent lays its aligned children out again
    // whenever its size changes or one of them changes its bounds or shows
    // or hides: the Top ones first, then Bottom, Left, Right and Client;
    // along one edge, the one that stands nearest to it goes first (ties
    // in the order of creation). A hidden aligned control takes no room.
    enum class Align { None, Top, Bottom, Left, Right, Client };
    Align align() const { return align_; }
    void setAlign(Align a);
    // The edges of its parent that a control that is not aligned keeps its
    // distance to as the parent's size changes: a pair stretches it, the
    // right or the bottom edge alone moves it. The distances are the ones
    // it has when its bounds are set from code (or the anchors are set).
    struct Anchors {
        bool left = true, top = true, right = false, bottom = false;
    };
    Anchors anchors() const { return anchors_; }
    void setAnchors(Anchors a);
    // The rest of a control's own layout: controls that share a width, or
    // stand beside another. It runs right after the control has laid its
    // aligned and anchored children out (for a new size of its own, or a
    // new size of an aligned child), and whenever code sets the bounds of
    // one of its children or shows or hides one; what it places itself
    // does not run it again.
    std::function<void()> OnArrange;

    Color color() const { return color_; }
    void setColor(Color c);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f);

    ui::Cursor Cursor() const { return cursor_; }
    void setCursor(ui::Cursor c);
    // The hint shown while the pointer rests on the control.
    const Bytes& Hint() const { return hint_; }
    void setHint(const Bytes& cp932);
    // Paints the control and its children at once, before the handler
    // goes on (Repaint).
    void Repaint();
    // Raises the control above its siblings (a window: in front of the
    // other windows).
    virtual void BringToFront();

    // Keyboard focus (SetFocus) and the exit/enter events the forms use.
    void SetFocus();
    bool Focused() const;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

protected:
    Control(Control* parent, std::string name, QWidget* widget);
    // For Form only: a top-level control with an application and no parent.
    Control(Application& app, std::string name, QWidget* widget);
    virtual void afterCreate() {}
    // Runs a handler (if set) through the trampoline.
    void fire(const std::function<void()>& handler) const;
    virtual void applyFont();
    virtual void applyColor();
    // The bounds were set from code (shown or not: a hidden widget gets its
    // resize event only when it shows).
    virtual void boundsChanged() {}
    // Events of the widget, seen before the widget sees them (focus for
    // OnEnter/OnExit here; keys, closing and resizing in the subclasses).
    // True swallows the event.
    virtual bool handleEvent(QEvent* e);
    // The OnKeyDown protocol shared by edits and memos: maps the key, runs the
    // handler, and tells whether the handler swallowed it (set key to 0).
    bool runKeyDown(QEvent* e, const std::function<void(int& key, ShiftState shift)>& handler);
    // Context of every signal connection of this control: deleted first when
    // the control goes, so no signal reaches a half-destroyed control.
    QObject* hook() const { return hook_; }
    // The widget a new child of parent goes on (the nearest one that has a
    // widget: a timer has none).
    static QWidget* hostFor(Control* parent);
    // The widget this control's children go on: its own, unless it shows
    // them on an area of its own (a scroll box's content).
    virtual QWidget* childHost() const { return widget_; }
    // A child's bounds were set (from code or by the layout), or it showed
    // or hid: runs OnArrange unless the control is laying its children out.
    virtual void childBoundsChanged();

private:
    friend class Form;
    friend class ControlHook;
    void attachWidget();
    void takeWindowPosition();
    void applyGeometry();
    // Lays the aligned and anchored children out for this control's size:
    // at once when one of them asks (always), else only when the size
    // differs from the one they were last laid out for.
    void alignChildren(bool always);
    void keepAnchorGaps();
    Application* app_ = nullptr;
    Control* parent_ = nullptr;
    std::string name_;
    QPointer<QWidget> widget_;
    QPointer<QObject> hook_;
    std::vector<std::unique_ptr<Control>> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    Align align_ = Align::None;
    Anchors anchors_;
    int rightGap_ = 0, bottomGap_ = 0;
    bool aligning_ = false;
    int alignedWidth_ = -1, alignedHeight_ = -1;
    Color color_ = clBtnFace;
    FontSpec font_;
    ui::Cursor cursor_ = ui::Cursor::Default;
    Bytes hint_;
};

class Form : public Control {
public:
    // A top-level window. The first Form of an application becomes its main
    // form.
    Form(Application& app, std::string name, Bytes caption);
    ~Form() override;

    const Bytes& Caption() const { return caption_; }
    void setCaption(const Bytes& c);

    void setVisible(bool v) override;
    // Close: runs OnCloseQuery (may refuse), then OnClose, then hides; closing
    // the main form terminates the application.
    void Close();
    // Raises the window in front of the others (Show on a visible window);
    // a minimized window is restored first, or it would stay an icon that,
    // without a task bar, nobody finds.
    void BringToFront() override;
    bool Minimized() const;
    void Minimize();

    // The window manager's frame around the client area: the title bar
    // above it, the borders around. A window not framed yet (never shown,
    // or offscreen) has the frame the main form has, the same window
    // manager drawing both; none where no window is framed.
    struct FrameMargins {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const FrameMargins&) const = default;
    };
    FrameMargins frameMargins() const;
    enum class Style { Normal, StayOnTop };
    Style FormStyle() const { return style_; }
    void setFormStyle(Style s);
    bool BorderNone() const { return borderNone_; }
    void setBorderNone(bool none);
    // Whether the window is the desktop's active window (the one the keys go
    // to).
    bool Active() const;

    // Above every window that is not topmost, or back among them, where
    // the window stands and as large as it is, without taking the focus:
    // what SetWindowPos with HWND_TOPMOST / HWND_NOTOPMOST and SWP_NOMOVE |
    // SWP_NOSIZE gives. A hidden window keeps the state for its next
    // showing. The form style sets it too (stay-on-top is topmost).
    bool Topmost() const { return topmost_; }
    void setTopmost(bool on);

    // Layered-window see-through: the whole window at an opacity of 0
    // (invisible) to 255 (opaque) while AlphaBlend is on, and every pixel of
    // the key colour in its images let through while TransparentColor is on
    // (its boxes and buttons stay as they are). The window system shows it
    // where a compositing manager runs; elsewhere the fade does nothing and
    // the let-through pixels show black.
    bool AlphaBlend() const { return alphaBlend_; }
    void setAlphaBlend(bool on);
    int AlphaBlendValue() const { return alphaBlendValue_; }
    void setAlphaBlendValue(int value);
    bool TransparentColor() const { return transparentColor_; }
    void setTransparentColor(bool on);
    Color TransparentColorValue() const { return transparentColorValue_; }
    void setTransparentColorValue(Color c);
    // The key colour while TransparentColor is on, for the images that
    // paint the window's pixels.
    std::optional<Color> keyColour() const;

    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void()> OnClose;
    std::function<void()> OnResize;
    // A hidden form about to show, and the window taking the focus.
    std::function<void()> OnShow;
    // Where a form stands as it shows (after OnShow), or as a shown one is
    // shown again: the program's rule for keeping its windows where the
    // user can reach them (platform/app/window_placement.h).
    std::function<void()> OnPlace;
    std::function<void()> OnActivate;
    bool closed() const { return closed_; }

    // The Ctrl shortcuts of the window's hidden menu (a letter or a digit):
    // the window's controls leave those keys to the menu, as a menu's
    // shortcuts come before a control's own keys.
    void addMenuShortcut(char ctrlKey) { menuShortcuts_.push_back(ctrlKey); }
    bool isMenuShortcut(int qtKey, bool ctrlAlone) const;

protected:
    bool handleEvent(QEvent* e) override;
    void boundsChanged() override;

private:
    void changeWindowFlag(Qt::WindowType flag, bool on);
    void keepAskedGeometry();
    bool standsAsAsked() const;
    void applyAlphaBlend();
    void repaintImages();
    Bytes caption_;
    Style style_ = Style::Normal;
    bool borderNone_ = false;
    bool closed_ = false;
    bool topmost_ = false;
    bool alphaBlend_ = false;
    int alphaBlendValue_ = 255;
    bool transparentColor_ = false;
    Color transparentColorValue_ = clBlack;
    std::vector<char> menuShortcuts_;
    // After a change of the frame, the window manager frames the window
    // again and may then put it back where and as large as it was, over
    // what the program asked since; for a while the asked place and size
    // are held and asked again.
    struct Settling {
        QElapsedTimer since;
        int left = 0, top = 0, width = 0, height = 0;
        int asks = 0;
        QTimer* again = nullptr;
    };
    Settling settling_;
};

class Panel : public Control {
public:
    const Bytes& Caption() const { return caption_; }
    void setCaption(const Bytes& c);
    // The panel's size changed (a splitter moved it, or code set it); a
    // handler that sets the size again runs once more for that change.
    std::function<void()> OnResize;
    // A press of any mouse button on the panel itself, not on a control
    // it holds.
    std::function<void()> OnMouseDown;

protected:
    friend class Control;
    Panel(Control* parent, std::string name, Bytes caption = {});
    void boundsChanged() override;
    bool handleEvent(QEvent* e) override;

private:
    Bytes caption_;
    int resizedWidth_ = -1, resizedHeight_ = -1;
};

// A framed group with a title; holds controls like a panel.
class GroupBox : public Control {
public:
    const Bytes& Caption() const { return caption_; }

protected:
    friend class Control;
    GroupBox(Control* parent, std::string name, Bytes caption);

private:
    Bytes caption_;
};

class Label : public Control {
public:
    const Bytes& Caption() const { return caption_; }
    void setCaption(const Bytes& c);
    // A caption wider than the label goes on in the rows below.
    void setWordWrap(bool on);
    // The height the caption takes in the label's font, broken into rows
    // width wide while word wrap is on (one row while it is off).
    int heightFor(int width) const;

protected:
    friend class Control;
    Label(Control* parent, std::string name, Bytes caption);

private:
    Bytes caption_;
};

class Button : public Control {
public:
    const Bytes& Caption() const { return caption_; }
    void setCaption(const Bytes& c);
    std::function<void()> OnClick;
    // A click as the user makes it (only while visible and enabled).
    void Click();

    // ---- the tab order: whether Tab stops at the button (a click still
    // gives it the focus); the order is that of creation.
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool on);

protected:
    friend class Control;
    Button(Control* parent, std::string name, Bytes caption);

private:
    Bytes caption_;
    bool tabStop_ = true;
};

class CheckBox : public Control {
public:
    const Bytes& Caption() const { return caption_; }
    void setCaption(const Bytes& c);
    bool Checked() const { return checked_; }
    // Runs OnClick once when the value changes; nothing when it stays.
    void setChecked(bool c);
    std::function<void()> OnClick;
    // The user's click: toggles, which runs OnClick.
    void Click();
    // A press of any mouse button on the box, before the click it makes.
    std::function<void()> OnMouseDown;

    // ---- the tab order, as for a button
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool on);

protected:
    friend class Control;
    CheckBox(Control* parent, std::string name, Bytes caption, bool checked = false);
    bool handleEvent(QEvent* e) override;

private:
    void syncWidget();
    Bytes caption_;
    bool checked_ = false;
    bool syncing_ = false;
    bool tabStop_ = true;
};

class RadioButton : public Control {
public:
    const Bytes& Caption() const { return caption_; }
    bool Checked() const { return checked_; }
    // Checking unchecks the other radio buttons of the same parent and runs
    // this button's OnClick; unchecking from code runs nothing; setting the
    // value it has runs nothing.
    void setChecked(bool c);
    std::function<void()> OnClick;
    // A mouse button, any of them, let go over the button (just before the
    // click it makes); a choice made with the keyboard lets no mouse go.
    std::function<void()> OnMouseUp;
    // The user's click: checks it (nothing when already checked).
    void Click();
    // Whether Tab stops at the button (a click still gives it the focus).
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool on);

protected:
    friend class Control;
    RadioButton(Control* parent, std::string name, Bytes caption, bool checked = false);
    bool handleEvent(QEvent* e) override;

private:
    void syncWidget();
    void turnSiblingsOff();
    Bytes caption_;
    bool checked_ = false;
    bool tabStop_ = true;
    bool syncing_ = false;
};

class Edit : public Control {
public:
    const Bytes& Text() const { return text_; }
    // Runs OnChange once when the text changes. Not cut to MaxLength (only
    // typing is limited, as in the class library).
    void setText(const Bytes& t);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int bytes) { maxLength_ = bytes; }
    // Byte positions.
    int SelStart() const { return selStart_; }
    void setSelStart(int pos);
    int SelLength() const { return selLength_; }
    void setSelLength(int len);
    Bytes SelText() const;
    // Replaces the selection (typing or pasting), within MaxLength.
    void setSelText(const Bytes& t);
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool r);
    // A masking character, 0 for none.
    void setPasswordChar(char c);

    std::function<void()> OnChange;
    // Key events; a handler may set key to 0 to swallow the key.
    std::function<void(int& key, ShiftState shift)> OnKeyDown;
    std::function<void(char& key)> OnKeyPress;
    // A key let go (not the repeats of a held key), as a virtual-key code,
    // whatever key it is; after the box has taken the key's text.
    std::function<void(int key)> OnKeyUp;
    // The mouse over the box, in its own coordinates. The box still takes
    // each event (the caret and the selection follow the mouse as usual).
    // A second press in quick succession runs OnDblClick and then
    // OnMouseDown again, as the class library orders them.
    std::function<void(MouseButton button, MouseShift shift, int x, int y)> OnMouseDown;
    std::function<void(MouseShift shift, int x, int y)> OnMouseMove;
    std::function<void(MouseButton button, MouseShift shift, int x, int y)> OnMouseUp;
    std::function<void()> OnDblClick;
    // Typing as the user does it: the text goes in at the caret within
    // MaxLength (characters are never split), and OnChange runs.
    void typeText(const Bytes& t);

    // ---- the tab order, as for a button
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool on);

    // ---- the input method: whether it composes in this box. Off for a
    // box of numbers, where every key is a digit typed as it is; on (the
    // default) for a box of Japanese text. Which conversion mode the input
    // method starts in is its own and cannot be set from here.
    bool InputMethodOn() const { return inputMethodOn_; }
    void setInputMethodOn(bool on);

protected:
    friend class Control;
    Edit(Control* parent, std::string name, Bytes text = {});
    bool handleEvent(QEvent* e) override;

private:
    void syncWidget();
    void readSelection();
    void widgetEdited(const QString& now);
    // Puts t in place of the selection, cut to fit limit bytes (0: none);
    // true when the text changed.
    bool replaceSelection(const Bytes& t, int limit);
    Bytes text_;
    int maxLength_ = 0; // 0: no limit
    int selStart_ = 0;
    int selLength_ = 0;
    bool readOnly_ = false;
    bool syncing_ = false;
    bool tabStop_ = true;
    bool inputMethodOn_ = true;
};

class ListBox : public Control {
public:
    const std::vector<Bytes>& Items() const { return items_; }
    void addItem(const Bytes& item);
    void clearItems();
    // Items.Delete(i): the entry goes and nothing is selected; runs nothing.
    void deleteItem(int i);
    int ItemIndex() const { return itemIndex_; }
    // From code: runs nothing.
    void setItemIndex(int i);
    std::function<void()> OnClick;
    // The user's click on entry i: selects it and runs OnClick.
    void clickItem(int i);

protected:
    friend class Control;
    ListBox(Control* parent, std::string name);

private:
    std::vector<Bytes> items_;
    int itemIndex_ = -1;
    bool syncing_ = false;
};

class ComboBox : public Control {
public:
    // DropDownList: a list to choose from, its text is the chosen entry.
    // DropDown: the text can also be typed; it is kept apart from the
    // entries (a text with no entry chosen, ItemIndex -1), and typing into
    // it drops its list down.
    enum class Style { DropDownList, DropDown };
    Style style() const { return style_; }

    const std::vector<Bytes>& Items() const { return items_; }
    // Clears the choice (and, when typed, the text).
    void setItems(std::vector<Bytes> items);
    int ItemIndex() const { return itemIndex_; }
    // From code: runs nothing (OnChange only follows the user's choice). The
    // text becomes the entry's (empty for -1).
    void setItemIndex(int i);
    Bytes Text() const;
    // From code: runs nothing. DropDown: the text only, the choice stays as
    // it is. DropDownList: chooses the entry of that text (or none).
    void setText(const Bytes& t);
    // The user's choice of an entry, or a typed text: runs OnChange.
    std::function<void()> OnChange;
    // The user's choice of entry i: selects it and runs OnChange.
    void chooseItem(int i);
    // DropDown: typing as the user does it, at the end of the text. The
    // choice becomes the entry that the text now names (or none), the list
    // drops down and OnChange runs.
    void typeText(const Bytes& t);
    bool DroppedDown() const;
    // DropDown: whether typing drops the list down (it does unless told).
    bool AutoDropDown() const { return autoDropDown_; }
    void setAutoDropDown(bool on) { autoDropDown_ = on; }

protected:
    friend class Control;
    ComboBox(Control* parent, std::string name, std::vector<Bytes> items = {}, int index = -1,
             Style style = Style::DropDownList);

private:
    // caret: where the caret of the typed text goes (-1: as set from code).
    void syncWidget(int caret = -1);
    void typed(Bytes now);
    void dropDown();
    Style style_;
    bool autoDropDown_ = true;
    std::vector<Bytes> items_;
    int itemIndex_ = -1;
    Bytes text_; // DropDown only
    bool syncing_ = false;
};

class PageControl;

class TabSheet : public Control {
public:
    const Bytes& Caption() const { return caption_; }
    // The caption, shown on the page's tab at once. Runs nothing.
    void setCaption(const Bytes& c);
    PageControl* pageControl() const;

protected:
    friend class Control;
    TabSheet(Control* parent, std::string name, Bytes caption);
    void afterCreate() override;

private:
    Bytes caption_;
};

class PageControl : public Control {
public:
    TabSheet* ActivePage() const { return active_; }
    // How far below the top of its form's client area the strip of tabs
    // above the pages ends.
    int tabStripBottomInForm() const;
    // From code: runs nothing.
    void setActivePage(TabSheet* page);
    const std::vector<TabSheet*>& pages() const { return pages_; }
    std::function<void()> OnChange; // the user's choice of page
    // The user's click on a page's tab: activates it and runs OnChange (not
    // when it is already the active page).
    void clickTab(TabSheet* page);

protected:
    friend class Control;
    friend class TabSheet;
    PageControl(Control* parent, std::string name);
    void addPage(TabSheet* page);

private:
    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
    bool syncing_ = false;
};

// A timer on the application's scheduler. It runs while Enabled and
// Interval > 0; Interval 0 stops it; setting the interval it already has
// does not restart it; a new interval restarts the count.
class Timer : public Control {
public:
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool running() const { return pending_ != 0; }
    std::function<void()> OnTimer;
    ~Timer() override;

protected:
    friend class Control;
    Timer(Control* parent, std::string name, int interval = 1000, bool enabled = true);

private:
    void restart();
    void stop();
    void tick();
    int interval_;
    bool enabled_;
    sys::TimerId pending_ = 0;
};

// The text model of a memo or rich edit: CP932 bytes with CR LF between
// lines. Lines are the rows as the control breaks them: with WordWrap on, a
// paragraph wider than the box is broken into visual rows computed from the
// font and the client width (so it works while the box is hidden).
class Memo : public Control {
public:
    // Text of the whole box as stored: paragraphs joined by CR LF, a trailing
    // CR LF when the text ends with a line break (as after Lines.Add). The
    // rows of a wrapped paragraph are not broken here.
    Bytes Text() const { return Bytes(text()); }
    // Sets the whole text; runs OnChange once when it differs.
    void setText(const Bytes& t);

    // Lines (rows as shown).
    int lineCount() const;
    Bytes line(int i) const;
    std::vector<Bytes> lines() const;
    // Lines.Add: appends a paragraph (and a line break after it): one change.
    void addLine(const Bytes& l);
    // Lines.Insert / Delete / [i] = at row positions: one change each.
    void insertLine(int i, const Bytes& l);
    void deleteLine(int i);
    void setLine(int i, const Bytes& l);
    // Lines.Clear: one change when there was text.
    void clear();
    // Every mutation above runs OnChange exactly once, and only when the
    // stored text really changed. Row operations work on the row's bytes: a
    // row of a wrapped paragraph is only a part of that paragraph.

    // Byte positions over Text().
    int SelStart() const { return selStart_; }
    void setSelStart(int pos);
    int SelLength() const { return selLength_; }
    void setSelLength(int len);
    Bytes SelText() const;
    // Replaces the selection within MaxLength (as the edit does); one change.
    void setSelText(const Bytes& t);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int bytes) { maxLength_ = bytes; }
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool r);
    // Whether Tab reaches the box (a click still gives it the focus).
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool on);

    // Lines.LoadFromFile / SaveToFile (paths in UTF-8): CP932 with CR LF.
    // Load reads the file whole, once, and raises FileError when it is
    // missing, unreadable or larger than limit bytes (then unread). Save
    // writes it whole and atomically (sys::writeFileAtomically: a link at
    // the name is replaced, not followed) and raises FileError, keeping the
    // old file, when it cannot be written.
    void loadFromFile(const std::string& path, std::size_t limit = sys::kDefaultFileReadLimit,
                      sys::FollowLinks links = sys::FollowLinks::Yes);
    void saveToFile(const std::string& path) const;

    std::function<void()> OnChange;
    // A key let go (not the repeats of a held key), as a virtual-key code:
    // every key, whatever it is.
    std::function<void(int key)> OnKeyUp;
    // A key pressed, before the box takes it; setting key to 0 swallows it.
    // A key pressed with Alt held that the handler leaves goes on to the
    // box as the key alone: it types, moves the caret, breaks the line.
    std::function<void(int& key, ShiftState shift)> OnKeyDown;
    // The character of a key pressed, after OnKeyDown: Enter gives 13,
    // Ctrl+Enter 10, and the keys of the keyboard their ASCII character
    // (Backspace 8, Esc 27); text of the input method comes committed, not
    // here. Setting key to 0 swallows the key; another character is typed
    // in its place. Enter or Ctrl+Enter that is not swallowed puts a line
    // break (CR LF) in at the caret.
    std::function<void(char& key)> OnKeyPress;
    // A press of any mouse button in the box, before the box handles it.
    std::function<void()> OnMouseDown;
    // The same press with its button, after OnMouseDown.
    std::function<void(MouseButton button)> OnMouseButtonDown;
    // A mouse button let go over the box (the caret stands where the
    // press put it).
    std::function<void()> OnMouseUp;
    // Each event of the input method, once, as it comes and before the box
    // takes it in: the caret still stands where the composition began. For
    // the input-method observer (input_method_observer.h).
    std::function<void(const QInputMethodEvent& e)> OnInputMethod;
    // The rows were broken anew without a change of the text: the client
    // width, the word wrap or the font changed (a resize from code or by
    // the window, a show or hide that changes the width in force, a font
    // set). Once per change of any of the three, after it.
    std::function<void()> OnLayoutChange;
    // Typing as the user does it: at the caret, within MaxLength, characters
    // never split; one change, one step of undo (typing in a row is one
    // step). Nothing while ReadOnly.
    void typeText(const Bytes& t);

    void selectAll();
    // Selects line i (a row as the box breaks them) with its line break:
    // the next line's start stands after the selection. Past the last
    // line the caret goes to the end of the text.
    void selectLine(int i);
    // The line that byte position pos stands on (a position in a line
    // break is on the line it ends); lineCount() after a final line break.
    int lineAt(int pos) const;
    // The byte position of the first line break (CR LF) at or after pos:
    // where a line of the text itself ends, however the rows break it; -1
    // when none follows.
    int nextLineBreak(int pos) const;

    // The first line the box shows. The box scrolls so that line i is its
    // top line, as far as it scrolls: past the last page it shows the last
    // page. A hidden box keeps the line and shows it so when it shows.
    int TopLine() const;
    void setTopLine(int i);
    // ---- scroll metrics as the rich edit gives them (TopLine is its first
    // visible line); like TopLine they work while the box is hidden.
    // Scrolls the view by n lines (down for n > 0), as far as it scrolls.
    void scrollLines(int n);
    // The least scroll that brings the caret's line into view.
    void scrollCaret();
    // The height in pixels inside the frame: the widget's while it shows,
    // the set bounds' while it is hidden.
    int clientHeight() const;
    // The font's height in pixels as the class library gives it: a negative
    // number, the character height at 96 dots an inch.
    int fontHeight() const;

    // Cut as the user does it: takes the selection out as one step of undo
    // and gives its bytes, for the caller to put on the clipboard. Nothing
    // (and nothing given) while ReadOnly.
    Bytes cutSelection();
    // The box's own undo, which Ctrl+Z runs: takes back the user's last edit
    // (typing, a line break, a cut), the text taken back selected. A change
    // made from code (Text, Lines, SelText) cannot be undone and ends what
    // could be undone before it.
    bool CanUndo() const { return !undo_.empty(); }
    void undo();

    // The width in pixels that rows are broken to (0: not known, no breaks).
    int clientWidth() const;

    // ---- the input method's composition colours: four entries, each a text
    // colour, a background and effects, kept per box as the rich edit keeps
    // them. Entry 2 (index 1) is the look of the text being composed; the
    // box leaves the input method's own look alone until they are set.
    static constexpr std::uint32_t kCompositionBold = 0x1;
    static constexpr std::uint32_t kCompositionItalic = 0x2;
    static constexpr std::uint32_t kCompositionUnderline = 0x4;
    static constexpr std::uint32_t kCompositionStrikeOut = 0x8;
    struct CompositionColour {
        Color text = clWindowText;
        Color background = clWindow;
        std::uint32_t effects = kCompositionUnderline;
        bool operator==(const CompositionColour&) const = default;
    };
    using CompositionColours = std::array<CompositionColour, 4>;
    const CompositionColours& compositionColours() const { return composition_; }
    void setCompositionColours(const CompositionColours& colours);

    // ---- searching the text (memo_find.cpp)
    // The edit's own text search (text_search.h): the first occurrence of
    // what wholly inside [from, to) of Text(), or -1.
    int findText(const Bytes& what, int from, int to, text::SearchOptions options) const;
    // The last occurrence wholly before to, or -1.
    int findTextBefore(const Bytes& what, int to, text::SearchOptions options) const;

protected:
    friend class Control;
    Memo(Control* parent, std::string name);
    void applyFont() override;
    void boundsChanged() override;
    bool handleEvent(QEvent* e) override;

private:
    struct Row {
        std::size_t start = 0;  // byte offset in buf_
        std::size_t length = 0; // bytes, without the line break
    };
    // Replaces len bytes at pos with t: the one mutation every operation
    // ends in (model, widget mirror, OnChange).
    void replaceBytes(std::size_t pos, std::size_t len, const Bytes& t, std::size_t caret);
    // Who makes an edit: code (ends the undo history), the user (a step of
    // it), or undo itself.
    enum class Origin { Code, User, Undo };
    struct UndoStep {
        std::size_t pos = 0;
        Bytes removed;
        Bytes inserted;
    };
    void record(std::size_t pos, std::string_view removed, std::string_view inserted);
    void typeAsUser(const Bytes& t);
    Origin origin_ = Origin::Code;
    std::vector<UndoStep> undo_;
    // The stored text and its rows after an edit, at a cost in proportion to
    // the paragraphs it touches (not to the whole text).
    void store(std::size_t pos, std::size_t len, std::string_view t);
    bool replaceSelection(const Bytes& t, int limit);
    void syncSelectionToWidget();
    void readSelection();
    void widgetEdited();
    int rowWidth() const;
    void rebreak() const;
    // Appends the rows of the paragraphs of text()[from, to) (to: the text's
    // end, or just after a line break) to out.
    void breakRegion(std::size_t from, std::size_t to, std::deque<Row>& out) const;
    const std::deque<Row>& rows() const;
    // The widget position of byte position pos (a character boundary):
    // counted from whichever is nearest of the two ends and the last
    // position asked for (kept up by every edit).
    int unitsAt(std::size_t pos) const;
    struct UnitsMark {
        std::size_t pos = 0;
        int units = 0;
    };
    mutable UnitsMark unitsMark_;
    // The text is buf_ from head_ on. Lines taken off the front (the trim
    // of a full box) only move head_; the bytes before it are dropped when
    // they are the larger part, so trimming costs what the line costs.
    std::string_view text() const { return std::string_view(buf_).substr(head_); }
    Bytes buf_;
    std::size_t head_ = 0;
    std::size_t units_ = 0; // widget positions in the whole text
    mutable std::deque<Row> rows_;
    mutable bool rowsValid_ = false;
    mutable int rowsWidth_ = -1;
    // Row lengths of each paragraph text at rowsWidth_ and the current font:
    // a full re-break measures each distinct paragraph once.
    mutable std::unordered_map<Bytes, std::vector<std::size_t>> breaks_;
    // The widget lags behind the model while hidden (see replaceBytes).
    bool widgetStale_ = false;
    void showModelInWidget();
    int selStart_ = 0;
    int selLength_ = 0;
    int maxLength_ = 0;
    bool wordWrap_ = true;
    bool readOnly_ = false;
    bool tabStop_ = true;
    bool syncing_ = false;
    // A key with Alt held on its way to the box as the key alone.
    bool forwardingAltKey_ = false;
    // ---- scrolling: the top line while the widget does not show the
    // model (hidden, or behind it), and whether it was asked for then
    int topLine_ = 0;
    bool topLinePending_ = false;
    bool widgetShowsModel() const;
    int maxTopLine() const;
    // Whole rows that fit inside the frame (at least one).
    int rowsThatFit() const;
    int widgetTopLine() const;
    void showTopLineInWidget(int line);
    // What the rows are broken to, as last told through OnLayoutChange.
    struct Layout {
        int width = 0;
        bool wrap = true;
        FontSpec font;
        bool operator==(const Layout&) const = default;
    };
    Layout currentLayout() const;
    void noticeLayout();
    Layout layout_;
    // ---- composition colours (composition_colours.cpp)
    CompositionColours composition_{};
    bool compositionSet_ = false;
    bool restyling_ = false;
    // An input method event given entry 2's look and passed on in its
    // place; false when the event goes on as it came.
    bool restyleComposition(QEvent* e);
};

// The rich edit of the class library: the same model, plain text here.
using RichEdit = Memo;

} // namespace mirelo::ui
