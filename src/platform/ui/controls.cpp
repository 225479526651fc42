#include "platform/ui/controls.h"

#include "platform/canvas/canvas.h"
#include "platform/ui/qt_cursor.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <optional>

namespace mirelo::ui {

MouseShift mouseShiftOf(const QMouseEvent& m)
{
    MouseShift s;
    const Qt::KeyboardModifiers k = m.modifiers();
    s.shift = k.testFlag(Qt::ShiftModifier);
    s.ctrl = k.testFlag(Qt::ControlModifier);
    s.alt = k.testFlag(Qt::AltModifier);
    const Qt::MouseButtons b = m.buttons();
    s.left = b.testFlag(Qt::LeftButton);
    s.right = b.testFlag(Qt::RightButton);
    s.middle = b.testFlag(Qt::MiddleButton);
    return s;
}

bool mouseButtonOf(Qt::MouseButton b, MouseButton& out)
{
    switch (b) {
    case Qt::LeftButton: out = MouseButton::Left; return true;
    case Qt::RightButton: out = MouseButton::Right; return true;
    case Qt::MiddleButton: out = MouseButton::Middle; return true;
    default: return false;
    }
}

// ---------------------------------------------------------------------------
// Control

// Sees the widget's events before the widget does and hands them to the
// control. It is also the context of the control's signal connections.
class ControlHook final : public QObject {
public:
    ControlHook(Control* c, QWidget* w) : QObject(w), control_(c) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != control_->widget())
            return false;
        if (e->type() == QEvent::Resize)
            followPageSize(static_cast<QResizeEvent*>(e)->size());
        return control_->handleEvent(e);
    }

private:
    // A page of a page control is sized by the page control, never by
    // code: the bounds set on it are a first guess, and its client area is
    // what the page shows and what its aligned controls (a scroll box that
    // fills the page) must fill.
    void followPageSize(QSize s)
    {
        Control& c = *control_;
        if (!dynamic_cast<TabSheet*>(&c) || !dynamic_cast<PageControl*>(c.parent_) ||
            (s.width() == c.width_ && s.height() == c.height_))
            return;
        c.width_ = s.width();
        c.height_ = s.height();
        c.alignChildren(false);
        c.boundsChanged();
    }
    Control* control_;
};

namespace {
// Widget positions count characters; CP932 gives one UTF-16 unit for each
// character (one or two bytes), invalid bytes included (one U+FFFD each).
int unitsBefore(const Bytes& b, std::size_t pos)
{
    return static_cast<int>(text::charCount(std::string_view(b).substr(0, std::min(pos, b.size()))));
}
std::size_t bytesBefore(const Bytes& b, int units)
{
    std::size_t i = 0;
    for (int u = 0; u < units && i < b.size(); ++u)
        i += text::charLengthAt(b, i);
    return i;
}
// Moves a window. A window without a frame goes by its own corner: moved
// as a framed one, by the corner of its frame, it would stand off by the
// frame it had, whose extents are what the window system still tells for
// a while after the frame went.
bool placedByOwnCorner(const QWidget* w)
{
    return w->windowFlags().testFlag(Qt::FramelessWindowHint) && w->isVisible() && w->windowHandle();
}

void moveWindow(QWidget* w, int left, int top)
{
    if (placedByOwnCorner(w))
        w->windowHandle()->setPosition(left, top);
    else
        w->move(left, top);
}

// A frame that came back is put where its corner was asked once the
// window manager has framed the window: the move that asked for it went
// out before the frame was there, as the window's own corner, and the
// window manager keeps that corner where it is and puts the frame around
// it, off by the frame's extents (above the screen's top for a window at
// it). The check is a timer of the window's, which holds the asked corner
// while the frame is on its way.
const QString kFrameCheck = QStringLiteral("frameCheck");
const char* const kFramePending = "framePending";
const char* const kFrameCorner = "frameCorner";
const char* const kFrameChecksLeft = "frameChecksLeft";
const char* const kFrameMoves = "frameMoves";

QTimer* frameCheckOf(const QWidget* w) { return w->findChild<QTimer*>(kFrameCheck, Qt::FindDirectChildrenOnly); }

std::optional<QPoint> frameOnItsWay(const QWidget* w)
{
    const QTimer* check = frameCheckOf(w);
    if (!check || !check->property(kFramePending).toBool())
        return std::nullopt;
    return check->property(kFrameCorner).toPoint();
}

// Starts the check of a window whose frame comes back, asked at corner.
void placeFrameOnceKnown(QWidget* w, QPoint corner, qint64 withinMs)
{
    constexpr int kEveryMs = 20;
    QTimer* check = frameCheckOf(w);
    if (!check) {
        check = new QTimer(w);
        check->setObjectName(kFrameCheck);
        check->setSingleShot(true);
        check->setInterval(kEveryMs);
        QObject::connect(check, &QTimer::timeout, w, [w, check] {
            if (!check->property(kFramePending).toBool())
                return;
            const int left = check->property(kFrameChecksLeft).toInt();
            QWindow* handle = w->windowHandle();
            if (left <= 0 || !handle || !w->isVisible() || w->windowFlags().testFlag(Qt::FramelessWindowHint)) {
                // No frame came (nothing frames the window): its own
                // corner is where it stands.
                check->setProperty(kFramePending, false);
                return;
            }
            const QMargins frame = handle->frameMargins();
            check->setProperty(kFrameChecksLeft, left - 1);
            if (frame.isNull()) {
                check->start();
                return;
            }
            // Where the frame's corner stands by what the window system
            // tells now (the widget's own idea of its frame may lag).
            const QPoint asked = check->property(kFrameCorner).toPoint();
            const QPoint corner = handle->geometry().topLeft() - QPoint(frame.left(), frame.top());
            if (corner == asked) {
                check->setProperty(kFramePending, false);
                return;
            }
            // Asked again until it stands there: by the frame's corner,
            // then by the window's own corner beside the frame, as the
            // window system takes one or the other for a window placed
            // the way this one was when it was shown.
            const int moves = check->property(kFrameMoves).toInt();
            check->setProperty(kFrameMoves, moves + 1);
            if (moves % 2 == 0)
                handle->setFramePosition(asked);
            else
                handle->setPosition(asked + QPoint(frame.left(), frame.top()));
            check->setInterval(100);
            check->start();
        });
    }
    check->setProperty(kFrameCorner, corner);
    check->setProperty(kFrameChecksLeft, static_cast<int>(withinMs / kEveryMs));
    check->setProperty(kFrameMoves, 0);
    check->setInterval(kEveryMs);
    check->setProperty(kFramePending, true);
    check->start();
}

// How long a shown window's frame is waited for.
constexpr qint64 kFrameWaitMs = 3000;

// A framed window shown and moved before the window manager has framed it:
// the move goes out as the window's own corner (the frame is not known
// yet), and the frame comes around that corner, its title bar above it.
// The asked place is the frame's, put there once the frame is known.
void placeFrameOnceFramed(QWidget* w, QPoint corner)
{
    QWindow* handle = w->windowHandle();
    if (!handle || !w->isVisible() || w->windowFlags().testFlag(Qt::FramelessWindowHint) ||
        !handle->frameMargins().isNull() || frameOnItsWay(w))
        return;
    placeFrameOnceKnown(w, corner, kFrameWaitMs);
}

// Where a shown window stands: its frame's corner (as asked while the
// frame is on its way), or, without a frame, its own corner as last asked
// (the one coordinate a move leaves is that, not what the window system
// has reported so far).
QPoint reportedPlace(const QWidget* w) { return placedByOwnCorner(w) ? w->windowHandle()->position() : w->pos(); }

// While a frameless window's place is asked again after the window
// manager gave an older one back, the window stands where it was asked.
const QString kSettleAgain = QStringLiteral("settleAgain");
const char* const kHoldsPlace = "holdsPlace";
const char* const kAskedPlace = "askedPlace";

// The place a window is asked to go, held at once by a frame on its way and
// by a place asked again: the resize that goes out before the move reports
// the window where these hold it, and that report is the window's place.
void holdAskedPlace(QWidget* w, QPoint at)
{
    if (QTimer* check = frameCheckOf(w); check && check->property(kFramePending).toBool())
        check->setProperty(kFrameCorner, at);
    if (QTimer* again = w->findChild<QTimer*>(kSettleAgain, Qt::FindDirectChildrenOnly))
        again->setProperty(kAskedPlace, at);
}

QPoint windowPlace(const QWidget* w)
{
    if (const std::optional<QPoint> asked = frameOnItsWay(w))
        return *asked;
    if (const QTimer* again = w->findChild<QTimer*>(kSettleAgain, Qt::FindDirectChildrenOnly);
        again && again->isActive() && again->property(kHoldsPlace).toBool())
        return again->property(kAskedPlace).toPoint();
    return reportedPlace(w);
}
} // namespace

Control::Control(Control* parent, std::string name, QWidget* widget)
    : app_(&parent->app()), parent_(parent), name_(std::move(name)), widget_(widget), font_(parent->font())
{
    attachWidget();
    if (widget_)
        widget_->setVisible(visible_);
}

Control::Control(Application& app, std::string name, QWidget* widget)
    : app_(&app), name_(std::move(name)), widget_(widget)
{
    attachWidget();
}

Control::~Control()
{
    // Connections first, so that nothing the teardown emits (a tab widget
    // losing its pages, focus leaving) reaches a half-destroyed control.
    delete hook_.data();
    while (!children_.empty())
        children_.pop_back();
    delete widget_.data();
}

void Control::attachWidget()
{
    if (!widget_)
        return;
    hook_ = new ControlHook(this, widget_);
    widget_->installEventFilter(hook_);
    widget_->setObjectName(QString::fromUtf8(name_.data(), static_cast<qsizetype>(name_.size())));
    const QRect g = widget_->geometry();
    left_ = g.x();
    top_ = g.y();
    width_ = g.width();
    height_ = g.height();
    // Set on every widget so that nothing is inherited behind our back: our
    // font_ is what the widget shows.
    Control::applyFont();
}

QWidget* Control::hostFor(Control* parent)
{
    for (Control* p = parent; p; p = p->parent_)
        if (p->widget_)
            return p->childHost();
    return nullptr;
}

Application& Control::app() const { return *app_; }

void Control::setVisible(bool v)
{
    const bool changed = v != visible_;
    visible_ = v;
    if (widget_)
        widget_->setVisible(v);
    if (changed && align_ != Align::None && parent_)
        parent_->alignChildren(true);
    if (changed && parent_)
        parent_->childBoundsChanged();
}

void Control::setAlign(Align a)
{
    align_ = a;
    if (parent_)
        parent_->alignChildren(true);
}

void Control::setAnchors(Anchors a)
{
    anchors_ = a;
    keepAnchorGaps();
}

void Control::keepAnchorGaps()
{
    if (!parent_)
        return;
    rightGap_ = parent_->width_ - (left_ + width_);
    bottomGap_ = parent_->height_ - (top_ + height_);
}

void Control::childBoundsChanged()
{
    if (aligning_ || !OnArrange)
        return;
    aligning_ = true;
    fire(OnArrange);
    aligning_ = false;
}

void Control::alignChildren(bool always)
{
    if (aligning_ || (!always && width_ == alignedWidth_ && height_ == alignedHeight_))
        return;
    alignedWidth_ = width_;
    alignedHeight_ = height_;
    aligning_ = true;
    int l = 0, t = 0, r = std::max(0, width_), b = std::max(0, height_);
    // Along an edge, the one nearest to it stays nearest (ties in the order
    // of creation): a control placed lower than another at the foot keeps
    // below it.
    const auto each = [this](Align a, const auto& lay) {
        std::vector<Control*> along;
        for (const auto& c : children_)
            if (c->align_ == a && c->visible_)
                along.push_back(c.get());
        std::stable_sort(along.begin(), along.end(), [a](const Control* x, const Control* y) {
            switch (a) {
            case Align::Top: return x->top_ < y->top_;
            case Align::Bottom: return x->top_ + x->height_ > y->top_ + y->height_;
            case Align::Left: return x->left_ < y->left_;
            case Align::Right: return x->left_ + x->width_ > y->left_ + y->width_;
            default: return false;
            }
        });
        for (Control* c : along)
            lay(*c);
    };
    each(Align::Top, [&](Control& c) {
        c.setBounds(l, t, r - l, c.height_);
        t += std::max(0, c.height_);
    });
    each(Align::Bottom, [&](Control& c) {
        b -= std::max(0, c.height_);
        c.setBounds(l, b, r - l, c.height_);
    });
    each(Align::Left, [&](Control& c) {
        c.setBounds(l, t, c.width_, std::max(0, b - t));
        l += std::max(0, c.width_);
    });
    each(Align::Right, [&](Control& c) {
        r -= std::max(0, c.width_);
        c.setBounds(r, t, c.width_, std::max(0, b - t));
    });
    each(Align::Client, [&](Control& c) { c.setBounds(l, t, std::max(0, r - l), std::max(0, b - t)); });
    for (const auto& c : children_) {
        const Anchors& a = c->anchors_;
        if (c->align_ != Align::None || (!a.right && !a.bottom))
            continue;
        int left = c->left_, top = c->top_, width = c->width_, height = c->height_;
        if (a.right) {
            const int right = width_ - c->rightGap_;
            if (a.left)
                width = std::max(0, right - left);
            else
                left = right - width;
        }
        if (a.bottom) {
            const int bottom = height_ - c->bottomGap_;
            if (a.top)
                height = std::max(0, bottom - top);
            else
                top = bottom - height;
        }
        c->setBounds(left, top, width, height);
    }
    fire(OnArrange);
    aligning_ = false;
}

void Control::setEnabled(bool e)
{
    enabled_ = e;
    if (widget_)
        widget_->setEnabled(e);
}

// A shown window is where the window system has put its frame: the frame
// becomes known only after the window is shown, without a move of its own.
int Control::Left() const { return widget_ && widget_->isWindow() && widget_->isVisible() ? windowPlace(widget_).x() : left_; }
int Control::Top() const { return widget_ && widget_->isWindow() && widget_->isVisible() ? windowPlace(widget_).y() : top_; }
int Control::Width() const { return width_; }
int Control::Height() const { return height_; }

void Control::setLeft(int v)
{
    takeWindowPosition();
    left_ = v;
    applyGeometry();
}
void Control::setTop(int v)
{
    takeWindowPosition();
    top_ = v;
    applyGeometry();
}
void Control::setWidth(int v)
{
    takeWindowPosition();
    width_ = v;
    applyGeometry();
}
void Control::setHeight(int v)
{
    takeWindowPosition();
    height_ = v;
    applyGeometry();
}
void Control::setBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::takeWindowPosition()
{
    // The other coordinate of a window moved in one direction is where the
    // window stands now, not where it was last asked to go.
    if (widget_ && widget_->isWindow() && widget_->isVisible()) {
        const QPoint at = windowPlace(widget_);
        left_ = at.x();
        top_ = at.y();
    }
}

void Control::applyGeometry()
{
    if (!widget_)
        return;
    const int w = std::max(0, width_), h = std::max(0, height_);
    if (widget_->isWindow()) {
        // A window's position is its frame's, its size the client area's.
        holdAskedPlace(widget_, QPoint(left_, top_));
        widget_->resize(w, h);
        moveWindow(widget_, left_, top_);
        placeFrameOnceFramed(widget_, QPoint(left_, top_));
    } else {
        widget_->setGeometry(left_, top_, w, h);
    }
    // Set from code, not by the parent's layout: an aligned control has
    // its parent lay it out, any other keeps its new distances.
    if (parent_ && !parent_->aligning_) {
        if (align_ != Align::None)
            parent_->alignChildren(true);
        else
            keepAnchorGaps();
    }
    alignChildren(false);
    if (parent_)
        parent_->childBoundsChanged();
    boundsChanged();
}

void Control::setColor(Color c)
{
    color_ = c;
    applyColor();
}

void Control::setFont(const FontSpec& f)
{
    font_ = f;
    applyFont();
}

void Control::applyColor()
{
    if (!widget_)
        return;
    QPalette p = widget_->palette();
    const QColor q = toQColor(color_);
    // Input boxes paint their Base; everything else its Window, which the
    // children of a container would inherit, so the two are kept apart.
    const bool input = qobject_cast<QLineEdit*>(widget_) || qobject_cast<QAbstractScrollArea*>(widget_) ||
                       qobject_cast<QComboBox*>(widget_);
    if (input) {
        p.setColor(QPalette::Base, q);
    } else {
        p.setColor(QPalette::Window, q);
        p.setColor(QPalette::Button, q);
        widget_->setAutoFillBackground(true);
    }
    widget_->setPalette(p);
}

void Control::applyFont()
{
    if (!widget_)
        return;
    widget_->setFont(toQFont(font_));
    QPalette p = widget_->palette();
    const QColor q = toQColor(font_.Color);
    p.setColor(QPalette::WindowText, q);
    p.setColor(QPalette::Text, q);
    p.setColor(QPalette::ButtonText, q);
    widget_->setPalette(p);
}

void Control::setCursor(ui::Cursor c)
{
    cursor_ = c;
    if (!widget_)
        return;
    widget_->setCursor(qtCursorShape(c));
}

void Control::setHint(const Bytes& cp932)
{
    hint_ = cp932;
    if (widget_)
        widget_->setToolTip(text::toQString(hint_));
}

void Control::Repaint()
{
    if (widget_)
        widget_->repaint();
}

void Control::BringToFront()
{
    if (widget_)
        widget_->raise();
}

void Control::SetFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::Focused() const { return widget_ && widget_->hasFocus(); }

void Control::fire(const std::function<void()>& handler) const
{
    if (!handler)
        return;
    // A copy: the handler may assign a new handler to the very member it
    // runs from.
    const std::function<void()> h = handler;
    app().runHandler(h);
}

bool Control::handleEvent(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        // Swallowed here, the key is not claimed by the control (a text box
        // would take Ctrl+K for itself) and goes to the window's menu.
        const auto* k = static_cast<const QKeyEvent*>(e);
        const bool ctrlAlone = k->modifiers() == Qt::ControlModifier;
        for (const Control* c = this; c; c = c->parent_)
            if (const auto* form = dynamic_cast<const Form*>(c)) {
                if (!form->isMenuShortcut(k->key(), ctrlAlone))
                    return false;
                e->ignore();
                return true;
            }
        return false;
    }
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return false;
    // Switching windows or opening a menu keeps the control the focused
    // one of its form, so it is no exit (nor a new entry).
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
        return false;
    fire(e->type() == QEvent::FocusIn ? OnEnter : OnExit);
    return false;
}

bool Control::runKeyDown(QEvent* e, const std::function<void(int& key, ShiftState shift)>& handler)
{
    if (e->type() != QEvent::KeyPress || !handler)
        return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    int key = virtualKeyOf(*k);
    const Qt::KeyboardModifiers m = k->modifiers();
    const ShiftState shift{m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
                           m.testFlag(Qt::AltModifier)};
    const auto h = handler;
    fire([&] { h(key, shift); });
    return key == 0;
}

// ---------------------------------------------------------------------------
// Form

namespace {

// The window of a form. The alpha channel of a window is fixed when its
// native window is made, so a window that is to let a key colour through
// later is made anew, in the same place, with one.
class FormWidget final : public QWidget {
public:
    FormWidget() : QWidget(nullptr) {}
    void remakeWithAlphaChannel()
    {
        setAttribute(Qt::WA_TranslucentBackground);
        // Only the key colour goes through: the window paints its own
        // background opaque as before.
        setAttribute(Qt::WA_NoSystemBackground, false);
        if (!testAttribute(Qt::WA_WState_Created))
            return;
        const QRect where = geometry();
        const bool shown = isVisible();
        const qreal opacity = windowOpacity();
        hide();
        destroy(true, true);
        create();
        setGeometry(where);
        setWindowOpacity(opacity);
        if (shown)
            show();
    }
};

// Platforms without a window system (offscreen tests) have no stacking.
bool hasStacking()
{
    static const bool stacking = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                                 QGuiApplication::platformName() != QLatin1String("minimal");
    return stacking;
}

// A window made anew that was the active one takes the focus back (its
// focused control keeps the keys). Without a window manager (offscreen
// tests) nobody answers the request to activate it: the application takes
// it itself.
void activateAgain(QWidget* window)
{
    if (hasStacking())
        window->activateWindow();
    else
        QApplication::setActiveWindow(window);
}

} // namespace

Form::Form(Application& app, std::string name, Bytes caption)
    : Control(app, std::move(name), new FormWidget()), caption_(std::move(caption))
{
    visible_ = false; // a form shows when asked to
    widget()->setWindowTitle(text::toQString(caption_));
    if (!app.mainForm())
        app.setMainForm(this);
}

Form::~Form()
{
    if (app().mainForm() == this)
        app().setMainForm(nullptr);
}

void Form::setCaption(const Bytes& c)
{
    caption_ = c;
    widget()->setWindowTitle(text::toQString(caption_));
}

void Form::setVisible(bool v)
{
    const bool wasVisible = visible_;
    visible_ = v;
    if (!v) {
        widget()->hide();
        return;
    }
    closed_ = false;
    if (!wasVisible)
        fire(OnShow);
    // Also a shown window asked to show again: code may have moved it.
    fire(OnPlace);
    // A window shown before and hidden since comes up again by its client
    // area, its frame around that: the window system may have forgotten
    // the frame it had (as openbox does once the window is withdrawn), so
    // that the place asked for the frame would go to the client area and
    // the title bar stand above it, off the screen at its top. The client
    // area is put inside the frame here, the frame the window manager
    // draws around every window counted.
    QWidget* w = widget();
    if (!wasVisible && !borderNone_ && w->testAttribute(Qt::WA_WState_Created)) {
        const FrameMargins m = frameMargins();
        if (m != FrameMargins{})
            w->setGeometry(left_ + m.left, top_ + m.top, std::max(0, width_), std::max(0, height_));
    }
    w->show();
    // Shown, the window has the frame the window system gives it, which
    // the place may not have counted yet.
    if (!wasVisible)
        fire(OnPlace);
    // Showing a window that is already visible brings it to the front.
    BringToFront();
}

void Form::Close()
{
    bool canClose = true;
    if (OnCloseQuery) {
        bool done = false;
        const auto query = OnCloseQuery;
        fire([&] {
            query(canClose);
            done = true;
        });
        // A query that failed did not agree to close.
        canClose = canClose && done;
    }
    if (!canClose)
        return;
    fire(OnClose);
    closed_ = true;
    setVisible(false);
    if (app().mainForm() == this)
        app().terminate(0);
}

void Form::BringToFront()
{
    if (Minimized())
        widget()->setWindowState(widget()->windowState() & ~Qt::WindowMinimized);
    if (hasStacking())
        widget()->raise();
    // A window that shows without taking the focus is raised only: the
    // window system activates a window once it is mapped, which would take
    // the focus from a window raised after it.
    if (!widget()->testAttribute(Qt::WA_ShowWithoutActivating))
        widget()->activateWindow();
}

bool Form::Minimized() const { return widget()->windowState().testFlag(Qt::WindowMinimized); }

void Form::Minimize() { widget()->setWindowState(widget()->windowState() | Qt::WindowMinimized); }

Form::FrameMargins Form::frameMargins() const
{
    const QWidget* w = widget();
    if (w->testAttribute(Qt::WA_WState_Created) && w->isVisible()) {
        const QRect frame = w->frameGeometry();
        const QRect client = w->geometry();
        const FrameMargins own{client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                               frame.bottom() - client.bottom()};
        if (own != FrameMargins{} || borderNone_)
            return own;
    }
    if (borderNone_)
        return {};
    const Form* main = app().mainForm();
    return main && main != this && !main->borderNone_ ? main->frameMargins() : FrameMargins{};
}

void Form::setFormStyle(Style s)
{
    style_ = s;
    // Stay-on-top is the topmost state, changed in place like it.
    setTopmost(s == Style::StayOnTop);
}

bool Form::Active() const { return widget() && widget()->isActiveWindow(); }

void Form::setBorderNone(bool none)
{
    borderNone_ = none;
    changeWindowFlag(Qt::FramelessWindowHint, none);
}

namespace {
// How long after a change of the frame the window manager's reports of
// an older place or size are answered, and how often at most.
constexpr qint64 kSettleMs = 3000;
constexpr int kMostAsks = 5;
} // namespace

void Form::changeWindowFlag(Qt::WindowType flag, bool on)
{
    QWidget* w = widget();
    if (w->windowFlags().testFlag(flag) == on)
        return;
    // Changed in place, as the topmost state is: the widget's own change of
    // its flags unmaps the window and maps it again at once, and a window
    // manager still busy with the unmap may forget the window while it
    // stays on the screen (no frame it manages, no state, no stacking). A
    // visible window keeps its place: the frame's corner, which is the
    // window's own once the frame is gone.
    takeWindowPosition();
    const Qt::WindowFlags flags = on ? w->windowFlags() | flag : w->windowFlags() & ~flag;
    w->overrideWindowFlags(flags);
    QWindow* handle = w->windowHandle();
    if (!handle)
        return;
    handle->setFlags(flags);
    if (visible_) {
        moveWindow(w, left_, top_);
        settling_.since.start();
        settling_.asks = 0;
        boundsChanged();
        if (flag == Qt::FramelessWindowHint && !on)
            placeFrameOnceKnown(w, QPoint(left_, top_), kSettleMs);
    }
}

void Form::boundsChanged()
{
    // What the program asked last; a frameless window's place is exact,
    // a framed one's is where the window manager puts the frame.
    settling_.left = left_;
    settling_.top = top_;
    // A frame on its way, or a place asked again, goes where the program
    // asked last.
    if (QTimer* check = frameCheckOf(widget()); check && check->property(kFramePending).toBool())
        check->setProperty(kFrameCorner, QPoint(left_, top_));
    if (settling_.again)
        settling_.again->setProperty(kAskedPlace, QPoint(left_, top_));
    settling_.width = std::max(0, width_);
    settling_.height = std::max(0, height_);
}

bool Form::standsAsAsked() const
{
    const QWidget* w = widget();
    const bool sized = w->width() == settling_.width && w->height() == settling_.height;
    return sized && (!borderNone_ || reportedPlace(w) == QPoint(settling_.left, settling_.top));
}

void Form::keepAskedGeometry()
{
    if (!settling_.since.isValid() || settling_.since.elapsed() > kSettleMs) {
        settling_.since.invalidate();
        return;
    }
    QWidget* w = widget();
    if (standsAsAsked() || settling_.asks >= kMostAsks || !w->isVisible())
        return;
    // Asked again once the reports queued behind this one are in.
    if (!settling_.again) {
        settling_.again = new QTimer(w);
        settling_.again->setObjectName(kSettleAgain);
        settling_.again->setSingleShot(true);
        settling_.again->setInterval(100);
        QObject::connect(settling_.again, &QTimer::timeout, w, [this] {
            if (standsAsAsked())
                return;
            QWidget* win = widget();
            ++settling_.asks;
            left_ = settling_.left;
            top_ = settling_.top;
            width_ = settling_.width;
            height_ = settling_.height;
            win->resize(width_, height_);
            // A frameless window's corner, asked again, by the other of the
            // two ways each time: the window system puts it by the one that
            // matches how the window was placed when it was shown, the
            // other stands off by the frame it had while Qt still counts it.
            if (borderNone_) {
                if (settling_.asks % 2 == 1 && win->windowHandle())
                    win->windowHandle()->setFramePosition(QPoint(left_, top_));
                else
                    moveWindow(win, left_, top_);
            }
        });
    }
    settling_.again->setProperty(kHoldsPlace, borderNone_);
    settling_.again->setProperty(kAskedPlace, QPoint(settling_.left, settling_.top));
    settling_.again->start();
}

void Form::setTopmost(bool on)
{
    topmost_ = on;
    QWidget* w = widget();
    const Qt::WindowFlags flags = on ? w->windowFlags() | Qt::WindowStaysOnTopHint
                                     : w->windowFlags() & ~Qt::WindowStaysOnTopHint;
    if (flags == w->windowFlags())
        return;
    // Changing the widget's flags would hide the window and map it anew,
    // which may move it; the window's own flags change its state in place
    // (the window manager's "above" state), and the widget only records
    // them for its next showing.
    w->overrideWindowFlags(flags);
    if (QWindow* handle = w->windowHandle())
        handle->setFlags(flags);
}

void Form::setAlphaBlend(bool on)
{
    alphaBlend_ = on;
    applyAlphaBlend();
}

void Form::setAlphaBlendValue(int value)
{
    alphaBlendValue_ = std::clamp(value, 0, 255);
    applyAlphaBlend();
}

void Form::applyAlphaBlend()
{
    widget()->setWindowOpacity(alphaBlend_ ? alphaBlendValue_ / 255.0 : 1.0);
}

void Form::setTransparentColor(bool on)
{
    if (on == transparentColor_)
        return;
    transparentColor_ = on;
    if (on && !widget()->testAttribute(Qt::WA_TranslucentBackground)) {
        const bool active = widget()->isActiveWindow();
        static_cast<FormWidget*>(widget())->remakeWithAlphaChannel();
        if (active && visible_)
            activateAgain(widget());
    }
    repaintImages();
}

void Form::setTransparentColorValue(Color c)
{
    if (c == transparentColorValue_)
        return;
    transparentColorValue_ = c;
    if (transparentColor_)
        repaintImages();
}

std::optional<Color> Form::keyColour() const
{
    if (!transparentColor_)
        return std::nullopt;
    return transparentColorValue_;
}

void Form::repaintImages() { widget()->update(); }

bool Form::isMenuShortcut(int qtKey, bool ctrlAlone) const
{
    if (!ctrlAlone)
        return false;
    return std::find(menuShortcuts_.begin(), menuShortcuts_.end(), static_cast<char>(qtKey)) != menuShortcuts_.end() &&
           qtKey < 0x80;
}

bool Form::handleEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        fire(OnActivate);
        return false;
    case QEvent::Close:
        // The title bar's close button closes the way Close() does, which
        // hides the window itself.
        e->ignore();
        Close();
        return true;
    case QEvent::Resize: {
        const QSize s = static_cast<QResizeEvent*>(e)->size();
        keepAskedGeometry();
        // A size the window manager gives back from before the frame's
        // change, while the asked one is being asked again, is not the
        // window's: its size stays the asked one (a size set from code is
        // the window's at once), and nothing is laid out for the other.
        if (settling_.again && settling_.again->isActive() && s != QSize(std::max(0, width_), std::max(0, height_)))
            return false;
        width_ = s.width();
        height_ = s.height();
        alignChildren(false);
        fire(OnResize);
        return false;
    }
    case QEvent::Move: {
        const QPoint at = windowPlace(widget());
        left_ = at.x();
        top_ = at.y();
        keepAskedGeometry();
        return false;
    }
    default: return Control::handleEvent(e);
    }
}

// ---------------------------------------------------------------------------
// Containers and labels

Panel::Panel(Control* parent, std::string name, Bytes caption)
    : Control(parent, std::move(name), new QLabel(hostFor(parent))), caption_(std::move(caption))
{
    // A label is a frame that shows its caption centred and holds children.
    auto* l = static_cast<QLabel*>(widget());
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    l->setText(text::toQString(caption_));
}

void Panel::setCaption(const Bytes& c)
{
    caption_ = c;
    static_cast<QLabel*>(widget())->setText(text::toQString(caption_));
}

bool Panel::handleEvent(QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress)
        fire(OnMouseDown);
    return Control::handleEvent(e);
}

void Panel::boundsChanged()
{
    if (Width() == resizedWidth_ && Height() == resizedHeight_)
        return;
    resizedWidth_ = Width();
    resizedHeight_ = Height();
    fire(OnResize);
}

GroupBox::GroupBox(Control* parent, std::string name, Bytes caption)
    : Control(parent, std::move(name), new QGroupBox(text::toQString(caption), hostFor(parent))),
      caption_(std::move(caption))
{
}

Label::Label(Control* parent, std::string name, Bytes caption)
    : Control(parent, std::move(name), new QLabel(text::toQString(caption), hostFor(parent))),
      caption_(std::move(caption))
{
}

void Label::setCaption(const Bytes& c)
{
    caption_ = c;
    static_cast<QLabel*>(widget())->setText(text::toQString(caption_));
}

void Label::setWordWrap(bool on) { static_cast<QLabel*>(widget())->setWordWrap(on); }

int Label::heightFor(int width) const
{
    auto* l = static_cast<QLabel*>(widget());
    const int h = l->wordWrap() ? l->heightForWidth(std::max(1, width)) : -1;
    return h >= 0 ? h : l->sizeHint().height();
}

// ---------------------------------------------------------------------------
// Buttons

Button::Button(Control* parent, std::string name, Bytes caption)
    : Control(parent, std::move(name), new QPushButton(text::toQString(caption), hostFor(parent))),
      caption_(std::move(caption))
{
    QObject::connect(static_cast<QPushButton*>(widget()), &QPushButton::clicked, hook(), [this] { fire(OnClick); });
}

void Button::setCaption(const Bytes& c)
{
    caption_ = c;
    static_cast<QPushButton*>(widget())->setText(text::toQString(caption_));
}

void Button::Click()
{
    if (Visible() && Enabled())
        fire(OnClick);
}

void Button::setTabStop(bool on)
{
    tabStop_ = on;
    widget()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

CheckBox::CheckBox(Control* parent, std::string name, Bytes caption, bool checked)
    : Control(parent, std::move(name), new QCheckBox(text::toQString(caption), hostFor(parent))),
      caption_(std::move(caption)), checked_(checked)
{
    syncWidget();
    // clicked comes from the user only (setChecked does not emit it); the
    // guard keeps it that way should Qt ever emit it while we sync.
    QObject::connect(static_cast<QCheckBox*>(widget()), &QCheckBox::clicked, hook(), [this](bool on) {
        if (syncing_ || on == checked_)
            return;
        checked_ = on;
        fire(OnClick);
    });
}

void CheckBox::syncWidget()
{
    syncing_ = true;
    static_cast<QCheckBox*>(widget())->setChecked(checked_);
    syncing_ = false;
}

void CheckBox::setCaption(const Bytes& c)
{
    caption_ = c;
    static_cast<QCheckBox*>(widget())->setText(text::toQString(caption_));
}

void CheckBox::setChecked(bool c)
{
    if (c == checked_)
        return;
    checked_ = c;
    syncWidget();
    fire(OnClick);
}

void CheckBox::Click() { setChecked(!checked_); }

bool CheckBox::handleEvent(QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress)
        fire(OnMouseDown);
    return Control::handleEvent(e);
}

void CheckBox::setTabStop(bool on)
{
    tabStop_ = on;
    widget()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

RadioButton::RadioButton(Control* parent, std::string name, Bytes caption, bool checked)
    : Control(parent, std::move(name), new QRadioButton(text::toQString(caption), hostFor(parent))),
      caption_(std::move(caption)), checked_(checked)
{
    auto* b = static_cast<QRadioButton*>(widget());
    // Exclusion is ours, so that code and the user's clicks follow one rule.
    b->setAutoExclusive(false);
    syncWidget();
    if (checked_)
        turnSiblingsOff();
    QObject::connect(b, &QRadioButton::clicked, hook(), [this](bool on) {
        if (syncing_)
            return;
        if (!on) {
            // A click on the checked button: Qt unchecked it, we do not.
            syncWidget();
            return;
        }
        setChecked(true);
    });
}

bool RadioButton::handleEvent(QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && OnMouseUp &&
        widget()->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
        fire(OnMouseUp);
    return Control::handleEvent(e);
}

void RadioButton::syncWidget()
{
    syncing_ = true;
    static_cast<QRadioButton*>(widget())->setChecked(checked_);
    syncing_ = false;
}

void RadioButton::turnSiblingsOff()
{
    for (const auto& c : Parent()->children()) {
        auto* r = dynamic_cast<RadioButton*>(c.get());
        if (r && r != this && r->checked_) {
            r->checked_ = false;
            r->syncWidget();
        }
    }
}

void RadioButton::setChecked(bool c)
{
    if (c == checked_)
        return;
    checked_ = c;
    syncWidget();
    if (!c)
        return;
    turnSiblingsOff();
    fire(OnClick);
}

void RadioButton::Click() { setChecked(true); }

void RadioButton::setTabStop(bool on)
{
    tabStop_ = on;
    widget()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

// ---------------------------------------------------------------------------
// Edit

Edit::Edit(Control* parent, std::string name, Bytes text)
    : Control(parent, std::move(name), new QLineEdit(hostFor(parent))), text_(std::move(text))
{
    setColor(clWindow);
    syncWidget();
    auto* le = static_cast<QLineEdit*>(widget());
    // Moves are reported with no button held too (a box can be picked up by
    // its edge).
    le->setMouseTracking(true);
    // textEdited is the user's edit only; setText from code does not emit it.
    QObject::connect(le, &QLineEdit::textEdited, hook(), [this](const QString& now) {
        if (!syncing_)
            widgetEdited(now);
    });
    QObject::connect(le, &QLineEdit::selectionChanged, hook(), [this] {
        if (!syncing_)
            readSelection();
    });
    QObject::connect(le, &QLineEdit::cursorPositionChanged, hook(), [this](int, int) {
        if (!syncing_)
            readSelection();
    });
}

void Edit::syncWidget()
{
    auto* le = static_cast<QLineEdit*>(widget());
    syncing_ = true;
    const QString q = text::toQString(text_);
    if (le->text() != q)
        le->setText(q);
    const int s = unitsBefore(text_, selStart_);
    const int e = unitsBefore(text_, selStart_ + selLength_);
    if (e > s)
        le->setSelection(s, e - s);
    else
        le->setCursorPosition(s);
    syncing_ = false;
}

void Edit::readSelection()
{
    auto* le = static_cast<QLineEdit*>(widget());
    if (le->hasSelectedText()) {
        const int s = le->selectionStart();
        selStart_ = static_cast<int>(bytesBefore(text_, s));
        selLength_ = static_cast<int>(bytesBefore(text_, s + le->selectionLength())) - selStart_;
    } else {
        selStart_ = static_cast<int>(bytesBefore(text_, le->cursorPosition()));
        selLength_ = 0;
    }
}

void Edit::widgetEdited(const QString& now)
{
    auto* le = static_cast<QLineEdit*>(widget());
    const QString before = text::toQString(text_);
    // The edit is the span between the common head and tail; the tail cannot
    // reach into what lies before the caret (which ends an insertion).
    const qsizetype shorter = std::min(before.size(), now.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == now[head])
        ++head;
    const qsizetype tailLimit = std::min(shorter - head, now.size() - std::max<qsizetype>(head, le->cursorPosition()));
    qsizetype tail = 0;
    while (tail < tailLimit && before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const std::size_t from = bytesBefore(text_, static_cast<int>(head));
    const std::size_t to = bytesBefore(text_, static_cast<int>(before.size() - tail));
    Bytes inserted = text::fromQString(now.mid(head, now.size() - head - tail));
    bool cut = false;
    if (maxLength_ > 0) {
        const long room = std::max(0L, static_cast<long>(maxLength_) - static_cast<long>(text_.size() - (to - from)));
        if (inserted.size() > static_cast<std::size_t>(room)) {
            inserted.resize(text::safeCut(inserted, static_cast<std::size_t>(room)));
            cut = true;
        }
    }
    Bytes next = text_.substr(0, from) + inserted + text_.substr(to);
    if (next == text_) {
        syncWidget(); // a keystroke refused by MaxLength
        return;
    }
    text_ = std::move(next);
    if (cut || text::toQString(text_) != now) {
        // The widget shows more than we keep (cut, or a character CP932
        // lacks): show ours, caret after what went in.
        selStart_ = static_cast<int>(from + inserted.size());
        selLength_ = 0;
        syncWidget();
    } else {
        readSelection();
    }
    fire(OnChange);
}

void Edit::setText(const Bytes& t)
{
    if (t == text_)
        return;
    text_ = t;
    // Setting the text puts the caret at the start, as the edit control does.
    selStart_ = 0;
    selLength_ = 0;
    syncWidget();
    fire(OnChange);
}

void Edit::setSelStart(int pos)
{
    std::size_t p = static_cast<std::size_t>(std::clamp(pos, 0, static_cast<int>(text_.size())));
    if (text::isTrailByteAt(text_, p))
        --p;
    selStart_ = static_cast<int>(p);
    selLength_ = 0;
    syncWidget();
}

void Edit::setSelLength(int len)
{
    std::size_t end =
        static_cast<std::size_t>(selStart_) + static_cast<std::size_t>(std::clamp(len, 0, static_cast<int>(text_.size()) - selStart_));
    if (text::isTrailByteAt(text_, end))
        --end;
    selLength_ = static_cast<int>(end) - selStart_;
    syncWidget();
}

Bytes Edit::SelText() const { return text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)); }

bool Edit::replaceSelection(const Bytes& t, int limit)
{
    const std::size_t start = std::min(static_cast<std::size_t>(selStart_), text_.size());
    const std::size_t len = std::min(static_cast<std::size_t>(selLength_), text_.size() - start);
    Bytes in = t;
    if (limit > 0) {
        const long room = std::max(0L, static_cast<long>(limit) - static_cast<long>(text_.size() - len));
        in.resize(text::safeCut(in, static_cast<std::size_t>(room)));
    }
    // Nothing fits: the keystroke is refused and the selection stays.
    if (!t.empty() && in.empty())
        return false;
    const Bytes before = text_;
    text_.replace(start, len, in);
    selStart_ = static_cast<int>(start + in.size());
    selLength_ = 0;
    return text_ != before;
}

void Edit::setSelText(const Bytes& t)
{
    const bool changed = replaceSelection(t, maxLength_);
    syncWidget();
    if (changed)
        fire(OnChange);
}

void Edit::typeText(const Bytes& t)
{
    if (readOnly_)
        return;
    setSelText(t);
}

void Edit::setReadOnly(bool r)
{
    readOnly_ = r;
    static_cast<QLineEdit*>(widget())->setReadOnly(r);
}

void Edit::setTabStop(bool on)
{
    tabStop_ = on;
    widget()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Edit::setInputMethodOn(bool on)
{
    inputMethodOn_ = on;
    widget()->setAttribute(Qt::WA_InputMethodEnabled, on);
}

void Edit::setPasswordChar(char c)
{
    static_cast<QLineEdit*>(widget())->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

bool Edit::handleEvent(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        if (runKeyDown(e, OnKeyDown))
            return true;
        if (OnKeyPress) {
            // Characters of the keyboard (ASCII, with Return 13, Back 8 and
            // Escape 27); Japanese text comes committed by the input method.
            const QString t = static_cast<QKeyEvent*>(e)->text();
            if (t.size() == 1 && t[0].unicode() > 0 && t[0].unicode() < 0x80) {
                const char typed = static_cast<char>(t[0].unicode());
                char key = typed;
                const auto h = OnKeyPress;
                fire([&] { h(key); });
                if (key == 0)
                    return true;
                if (key != typed && static_cast<unsigned char>(key) >= 0x20) {
                    typeText(Bytes(1, key)); // the handler changed the character
                    return true;
                }
            }
        }
    }
    if (e->type() == QEvent::KeyRelease && OnKeyUp) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // A held key repeats its press, not its release.
        if (!k->isAutoRepeat()) {
            const int key = virtualKeyOf(*k);
            const auto h = OnKeyUp;
            fire([&] { h(key); });
        }
    }
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto* m = static_cast<QMouseEvent*>(e);
        MouseButton b;
        if (!mouseButtonOf(m->button(), b))
            break;
        const MouseShift s = mouseShiftOf(*m);
        const QPoint pos = m->position().toPoint();
        if (e->type() == QEvent::MouseButtonDblClick && OnDblClick)
            fire(OnDblClick);
        const auto h = e->type() == QEvent::MouseButtonRelease ? OnMouseUp : OnMouseDown;
        if (h)
            fire([h, b, s, pos] { h(b, s, pos.x(), pos.y()); });
        break;
    }
    case QEvent::MouseMove:
        if (OnMouseMove) {
            const auto* m = static_cast<QMouseEvent*>(e);
            const MouseShift s = mouseShiftOf(*m);
            const QPoint pos = m->position().toPoint();
            const auto h = OnMouseMove;
            fire([h, s, pos] { h(s, pos.x(), pos.y()); });
        }
        break;
    default:
        break;
    }
    return Control::handleEvent(e);
}

// ---------------------------------------------------------------------------
// Lists

ListBox::ListBox(Control* parent, std::string name) : Control(parent, std::move(name), new QListWidget(hostFor(parent)))
{
    setColor(clWindow);
    // A change of row from the keyboard or the mouse is the user's choice.
    QObject::connect(static_cast<QListWidget*>(widget()), &QListWidget::currentRowChanged, hook(), [this](int row) {
        if (syncing_)
            return;
        itemIndex_ = row;
        fire(OnClick);
    });
}

void ListBox::addItem(const Bytes& item)
{
    items_.push_back(item);
    syncing_ = true;
    static_cast<QListWidget*>(widget())->addItem(text::toQString(item));
    syncing_ = false;
}

void ListBox::clearItems()
{
    items_.clear();
    itemIndex_ = -1;
    syncing_ = true;
    static_cast<QListWidget*>(widget())->clear();
    syncing_ = false;
}

void ListBox::deleteItem(int i)
{
    if (i < 0 || i >= static_cast<int>(items_.size()))
        return;
    items_.erase(items_.begin() + i);
    itemIndex_ = -1;
    syncing_ = true;
    auto* list = static_cast<QListWidget*>(widget());
    delete list->takeItem(i);
    list->setCurrentRow(-1);
    syncing_ = false;
}

void ListBox::setItemIndex(int i)
{
    itemIndex_ = (i >= 0 && i < static_cast<int>(items_.size())) ? i : -1;
    syncing_ = true;
    static_cast<QListWidget*>(widget())->setCurrentRow(itemIndex_);
    syncing_ = false;
}

void ListBox::clickItem(int i)
{
    if (i < 0 || i >= static_cast<int>(items_.size()))
        return;
    setItemIndex(i);
    fire(OnClick);
}

namespace {

// Keys that work the dropped-down list itself; every other key typed while
// the list is down goes on into the text box.
bool isListKey(const QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_F4: return true;
    default: return false;
    }
}

// While the list of a typed combo box is down it has the keyboard (it is a
// popup); what is typed there, keys and the input method's text, goes on
// to the combo's text box, as it does in the box with its list down.
class TypingIntoTheBox final : public QObject {
public:
    TypingIntoTheBox(QObject* parent, QLineEdit* edit) : QObject(parent), edit_(edit) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            if (isListKey(static_cast<QKeyEvent*>(e)))
                return false;
            break;
        case QEvent::InputMethod:
        case QEvent::InputMethodQuery: break;
        default: return false;
        }
        if (!edit_)
            return false;
        QApplication::sendEvent(edit_, e);
        return true;
    }

private:
    QPointer<QLineEdit> edit_;
};

} // namespace

ComboBox::ComboBox(Control* parent, std::string name, std::vector<Bytes> items, int index, Style style)
    : Control(parent, std::move(name), new QComboBox(hostFor(parent))), style_(style)
{
    auto* cb = static_cast<QComboBox*>(widget());
    if (style_ == Style::DropDown) {
        cb->setEditable(true);
        // The text is ours: nothing typed becomes an entry, nothing is
        // completed, and finishing an edit does not turn the text into a
        // choice behind our back (the rule of typed() decides).
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->setCompleter(nullptr);
        QLineEdit* le = cb->lineEdit();
        QObject::disconnect(le, &QLineEdit::editingFinished, cb, nullptr);
        QObject::disconnect(le, &QLineEdit::returnPressed, cb, nullptr);
        QObject::connect(le, &QLineEdit::textEdited, hook(), [this](const QString& now) {
            if (!syncing_)
                typed(text::fromQString(now));
        });
        cb->view()->setAttribute(Qt::WA_InputMethodEnabled);
        cb->view()->installEventFilter(new TypingIntoTheBox(hook(), le));
    }
    setColor(clWindow);
    setItems(std::move(items));
    setItemIndex(index);
    // activated is the user's choice only (also of the entry already shown).
    QObject::connect(cb, &QComboBox::activated, hook(), [this](int i) {
        if (syncing_ || i < 0 || i >= static_cast<int>(items_.size()))
            return;
        itemIndex_ = i;
        text_ = items_[static_cast<std::size_t>(i)];
        syncWidget();
        fire(OnChange);
    });
}

void ComboBox::syncWidget(int caret)
{
    auto* cb = static_cast<QComboBox*>(widget());
    syncing_ = true;
    if (cb->currentIndex() != itemIndex_)
        cb->setCurrentIndex(itemIndex_);
    if (style_ == Style::DropDown) {
        // The box shows our text (choosing no entry would empty it). Text
        // set from code puts the caret at the start, as the edit control
        // does; typing keeps it where the typing left it.
        QLineEdit* le = cb->lineEdit();
        const QString q = text::toQString(text_);
        if (le->text() != q) {
            le->setText(q);
            le->setCursorPosition(0);
        }
        if (caret >= 0)
            le->setCursorPosition(std::min(caret, static_cast<int>(q.size())));
    }
    syncing_ = false;
}

void ComboBox::setItems(std::vector<Bytes> items)
{
    items_ = std::move(items);
    itemIndex_ = -1;
    text_.clear();
    auto* cb = static_cast<QComboBox*>(widget());
    syncing_ = true;
    cb->clear();
    for (const Bytes& s : items_)
        cb->addItem(text::toQString(s));
    cb->setCurrentIndex(-1);
    syncing_ = false;
    syncWidget();
}

void ComboBox::setItemIndex(int i)
{
    itemIndex_ = (i >= 0 && i < static_cast<int>(items_.size())) ? i : -1;
    text_ = itemIndex_ >= 0 ? items_[static_cast<std::size_t>(itemIndex_)] : Bytes();
    syncWidget();
}

Bytes ComboBox::Text() const
{
    if (style_ == Style::DropDown)
        return text_;
    return itemIndex_ >= 0 ? items_[static_cast<std::size_t>(itemIndex_)] : Bytes();
}

void ComboBox::setText(const Bytes& t)
{
    if (style_ == Style::DropDownList) {
        const auto it = std::find(items_.begin(), items_.end(), t);
        setItemIndex(it == items_.end() ? -1 : static_cast<int>(it - items_.begin()));
        return;
    }
    text_ = t;
    syncWidget();
}

void ComboBox::chooseItem(int i)
{
    if (i < 0 || i >= static_cast<int>(items_.size()))
        return;
    setItemIndex(i);
    fire(OnChange);
}

void ComboBox::typeText(const Bytes& t)
{
    if (style_ == Style::DropDown && !t.empty())
        typed(text_ + t);
}

void ComboBox::typed(Bytes now)
{
    if (now == text_)
        return;
    text_ = std::move(now);
    // A typed text that is an entry's names that entry; any other names
    // none.
    const auto it = std::find(items_.begin(), items_.end(), text_);
    itemIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    QLineEdit* le = static_cast<QComboBox*>(widget())->lineEdit();
    syncWidget(le->text() == text::toQString(text_) ? le->cursorPosition() : static_cast<int>(text::charCount(text_)));
    if (autoDropDown_)
        dropDown();
    fire(OnChange);
}

void ComboBox::dropDown()
{
    auto* cb = static_cast<QComboBox*>(widget());
    if (items_.empty() || !cb->isVisible() || DroppedDown())
        return;
    syncing_ = true;
    cb->showPopup();
    syncing_ = false;
}

bool ComboBox::DroppedDown() const
{
    const auto* cb = static_cast<const QComboBox*>(widget());
    return cb->view() && cb->view()->isVisible();
}

// ---------------------------------------------------------------------------
// Pages

TabSheet::TabSheet(Control* parent, std::string name, Bytes caption)
    : Control(parent, std::move(name), new QWidget(hostFor(parent))), caption_(std::move(caption))
{
}

PageControl* TabSheet::pageControl() const { return dynamic_cast<PageControl*>(Parent()); }

void TabSheet::setCaption(const Bytes& c)
{
    caption_ = c;
    PageControl* pc = pageControl();
    if (!pc || !pc->widget())
        return;
    auto* tabs = static_cast<QTabWidget*>(pc->widget());
    if (const int i = tabs->indexOf(widget()); i >= 0)
        tabs->setTabText(i, text::toQString(caption_));
}

void TabSheet::afterCreate()
{
    if (PageControl* pc = pageControl())
        pc->addPage(this);
}

namespace {

// Tabs as narrow as the class library draws them: a few pixels beside the
// caption, not the desktop style's wide margins, so that a window's pages
// show their tabs in one row without scroll arrows.
class NarrowTabs final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Pages whose focus stays out of the page coming forward. Qt hands the
// focus of a page going away to a control of the next one (its last
// focused control, or the first one Tab reaches), and that control's
// OnEnter would then run as if the user had entered it: a radio marking
// its form's record edited, say. Here, a focus standing on the page
// going away moves to the tabs first, whoever changes the page (code, a
// click on a tab, a key), so the new page's controls take no focus and
// run no handler until the user enters one.
class PageTabs final : public QTabWidget {
public:
    explicit PageTabs(QWidget* parent) : QTabWidget(parent)
    {
        // Connected before the tab widget's own connection, which shows
        // the page and moves the focus, so this runs first.
        auto* bar = new QTabBar(this);
        QObject::connect(bar, &QTabBar::currentChanged, this, [this] { takeFocusOffShownPage(); });
        setTabBar(bar);
    }

private:
    void takeFocusOffShownPage()
    {
        QWidget* shown = currentWidget();
        QWidget* focused = window()->focusWidget();
        if (shown && focused && shown->isAncestorOf(focused))
            tabBar()->setFocus(Qt::OtherFocusReason);
    }
};

} // namespace

PageControl::PageControl(Control* parent, std::string name)
    : Control(parent, std::move(name), new PageTabs(hostFor(parent)))
{
    auto* tabs = static_cast<QTabWidget*>(widget());
    auto* narrow = new NarrowTabs();
    narrow->setParent(tabs);
    tabs->tabBar()->setStyle(narrow);
    QObject::connect(static_cast<QTabWidget*>(widget()), &QTabWidget::currentChanged, hook(), [this](int i) {
        if (syncing_ || i < 0 || i >= static_cast<int>(pages_.size()) || pages_[static_cast<std::size_t>(i)] == active_)
            return;
        active_ = pages_[static_cast<std::size_t>(i)];
        fire(OnChange);
    });
}

void PageControl::addPage(TabSheet* page)
{
    pages_.push_back(page);
    if (!active_)
        active_ = page;
    auto* tw = static_cast<QTabWidget*>(widget());
    syncing_ = true;
    tw->addTab(page->widget(), text::toQString(page->Caption()));
    tw->setCurrentWidget(active_->widget());
    syncing_ = false;
}

int PageControl::tabStripBottomInForm() const
{
    const auto* tabs = static_cast<const QTabWidget*>(widget());
    const QTabBar* bar = tabs->tabBar();
    const int strip = std::max(bar->height(), bar->sizeHint().height());
    return tabs->mapTo(tabs->window(), QPoint(0, 0)).y() + strip;
}

void PageControl::setActivePage(TabSheet* page)
{
    if (!page || std::find(pages_.begin(), pages_.end(), page) == pages_.end())
        return;
    active_ = page;
    syncing_ = true;
    static_cast<QTabWidget*>(widget())->setCurrentWidget(page->widget());
    syncing_ = false;
}

void PageControl::clickTab(TabSheet* page)
{
    if (!page || page == active_ || std::find(pages_.begin(), pages_.end(), page) == pages_.end())
        return;
    setActivePage(page);
    fire(OnChange);
}

// ---------------------------------------------------------------------------
// Timer

Timer::Timer(Control* parent, std::string name, int interval, bool enabled)
    : Control(parent, std::move(name), nullptr), interval_(interval), enabled_(enabled)
{
    if (enabled_ && interval_ > 0)
        restart();
}

Timer::~Timer() { stop(); }

void Timer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    if (enabled_ && interval_ > 0)
        restart();
    else
        stop();
}

void Timer::setEnabled(bool e)
{
    if (e == enabled_)
        return;
    enabled_ = e;
    if (enabled_ && interval_ > 0)
        restart();
    else
        stop();
}

void Timer::restart()
{
    stop();
    pending_ = app().scheduler().schedule(interval_, [this] { tick(); });
}

void Timer::stop()
{
    if (pending_ != 0)
        app().scheduler().cancel(pending_);
    pending_ = 0;
}

void Timer::tick()
{
    pending_ = 0;
    if (!enabled_ || interval_ <= 0)
        return;
    // The next tick is booked before the handler runs, so a handler that
    // sets the interval to 0 (or disables the timer) cancels it.
    pending_ = app().scheduler().schedule(interval_, [this] { tick(); });
    fire(OnTimer);
}

} // namespace mirelo::ui
