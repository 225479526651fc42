/*
 * Puts message boxes, file, font and colour choosers and modeless find or replace windows behind
 * the Dialogs interface. One service opens Qt windows; another records what was asked and hands
 * back queued answers. Components such as ColorDialog pass their values to whichever service they
 * are given and change them only when it returns a choice. A find component instead keeps its
 * window, which writes the fields into it and then calls its press methods. The Qt boxes and
 * choosers take their parent from dialogOwner, which reads marks that the program sets on its
 * windows.
 */
#include "platform/ui/dialogs.h"

#include "platform/text/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_owner.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mirelo::ui {

namespace {

QMessageBox::Icon toQIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The buttons offered here are the ones fromQButton can translate back, so a new combination needs
// a case in both functions.
QMessageBox::StandardButtons toQButtons(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A box closed without a button (Escape, the title bar's close) answers as
// the box's way out: Cancel where there is one, else No, else OK.
MsgResult fromQButton(int pressed, MsgButtons b)
{
    // QMessageBox::exec returns the standard button's value as an int. A number matching none of
    // these falls to the second switch, which needs to know the buttons that were offered.
    switch (pressed) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: break;
    }
    switch (b) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel: return MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}

// The class library's filter ("text|patterns|text|patterns", patterns
// separated by ";") as Qt's name filters ("text (patterns);;...").
QString toQtFilter(const Bytes& filter)
{
    // For example "Text|*.txt;*.log|All|*.*" splits into four parts and becomes "Text (*.txt
    // *.log);;All (*.*)".
    const std::vector<Bytes> parts = text::splitFields(filter, '|');
    QStringList filters;
    // Steps over pairs; a last text without patterns is dropped. Writing i + 1 < size rather than
    // i < size - 1 keeps an empty list from wrapping round the unsigned size.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = text::toQString(parts[i + 1]);
        // Qt separates the patterns inside the parentheses by spaces.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << text::toQString(parts[i]) + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

// A window that stays on top (the splash while the program starts, the
// caption windows put in front) lies over every window of the normal layer:
// a modal box there would hold the input unseen. While one is up, the box
// joins it on top, where it comes up above it.
void keepAboveStayOnTopWindows(QWidget& dialog)
{
    // The dialog itself is skipped, since a find window shown before may already carry the flag.
    // Hidden windows do not count. Call this before the dialog is shown: Qt hides a visible window
    // when its flags change.
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows)
        if (w != &dialog && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
}

// Blocks until the picker closes. Both a cancelled picker and an invalid colour come back as no
// value, so callers have a single case for keeping the old colour.
std::optional<QColor> pickColour(const QColor& initial, QWidget* parent)
{
    QColorDialog dialog(initial, parent);
    keepAboveStayOnTopWindows(dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return dialog.selectedColor();
}

// A modeless find or replace dialog on a FindDialog's values. Its buttons
// write the values back and press the component's buttons; closing it
// hides it, and the component's next Execute shows it again.
class QtFindWindow final : public ModelessDialog {
public:
    // Builds the window once for the component's kind and shows it at the end through reopen. The
    // component is held by reference and must outlive this object.
    explicit QtFindWindow(FindDialog& owner) : owner_(owner)
    {
        // The kind is settled here for the window's whole life. It decides which of the optional
        // fields exist, and the later casts to ReplaceDialog rest on it.
        const bool replace = owner.IsReplace();
        // The dialog has no Qt parent, so nothing but this object's destructor is set to delete
        // it. The widgets below are its children and go with it.
        dialog_ = new QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        dialog_->setWindowTitle(replace ? QStringLiteral("置換") : QStringLiteral("検索"));
        dialog_->setModal(false);
        auto* fields = new QFormLayout;
        findEdit_ = new QLineEdit(dialog_);
        fields->addRow(QStringLiteral("検索する文字列(&N):"), findEdit_);
        if (replace) {
            replaceEdit_ = new QLineEdit(dialog_);
            fields->addRow(QStringLiteral("置換後の文字列(&P):"), replaceEdit_);
        }
        wholeWord_ = new QCheckBox(QStringLiteral("単語単位で探す(&W)"), dialog_);
        matchCase_ = new QCheckBox(QStringLiteral("大文字と小文字を区別する(&C)"), dialog_);
        auto* options = new QVBoxLayout;
        options->addWidget(wholeWord_);
        options->addWidget(matchCase_);
        auto* row = new QHBoxLayout;
        row->addLayout(options);
        // Only the find form offers a direction; in the replace form up_ and down_ stay null and
        // the component's Down is left as it is.
        if (!replace) {
            auto* direction = new QGroupBox(QStringLiteral("検索する方向"), dialog_);
            // Radio buttons with the same parent exclude each other, so the group box as parent is
            // what makes these two a pair.
            up_ = new QRadioButton(QStringLiteral("上へ(&U)"), direction);
            down_ = new QRadioButton(QStringLiteral("下へ(&D)"), direction);
            auto* d = new QHBoxLayout(direction);
            d->addWidget(up_);
            d->addWidget(down_);
            row->addWidget(direction);
        }
        auto* buttons = new QVBoxLayout;
        // Adds a button that first stores the fields in the component and then runs press, so a
        // handler sees what was just typed. The slot copies press, because the parameter is gone
        // by the time of a click, and the dialog as context ends the connection when it is
        // destroyed.
        const auto button = [&](const QString& caption, auto press) {
            auto* b = new QPushButton(caption, dialog_);
            buttons->addWidget(b);
            QObject::connect(b, &QPushButton::clicked, dialog_, [this, press] {
                takeValues();
                press();
            });
            return b;
        };
        // As the default button it also answers Enter in the text fields.
        button(QStringLiteral("次を検索(&F)"), [this] { owner_.pressFindNext(); })->setDefault(true);
        if (replace) {
            // The cast holds because replace is true. Capturing r by reference refers to the
            // component itself, not to this local name, so the slots stay valid after the
            // constructor returns.
            auto& r = static_cast<ReplaceDialog&>(owner_);
            button(QStringLiteral("置換して次に(&R)"), [&r] { r.pressReplace(); });
            button(QStringLiteral("すべて置換(&A)"), [&r] { r.pressReplaceAll(); });
        }
        auto* cancel = new QPushButton(QStringLiteral("キャンセル"), dialog_);
        // Hides without takeValues: edits made since the last press of another button do not reach
        // the component, and the next reopen overwrites them.
        QObject::connect(cancel, &QPushButton::clicked, dialog_, &QDialog::hide);
        buttons->addWidget(cancel);
        buttons->addStretch();
        auto* left = new QVBoxLayout;
        left->addLayout(fields);
        left->addLayout(row);
        auto* all = new QHBoxLayout(dialog_);
        all->addLayout(left);
        all->addLayout(buttons);
        reopen();
    }
    // The QPointer turns null if the dialog has already been deleted elsewhere, and the delete
    // then does nothing.
    ~QtFindWindow() override { delete dialog_.data(); }

    // Loads the component's values into the fields before showing the window. This also happens
    // when the window is still open, so text typed but not yet used by a button is replaced.
    void reopen() override
    {
        findEdit_->setText(text::toQString(owner_.FindText));
        if (replaceEdit_)
            replaceEdit_->setText(text::toQString(static_cast<ReplaceDialog&>(owner_).ReplaceText));
        wholeWord_->setChecked(owner_.WholeWord);
        matchCase_->setChecked(owner_.MatchCase);
        // Qt ignores unchecking the checked button of an exclusive pair. With Down false, the
        // first call may therefore change nothing, and it is the second, checking up_, that clears
        // down_.
        if (down_) {
            down_->setChecked(owner_.Down);
            up_->setChecked(!owner_.Down);
        }
        // Must come before show, as a change of flags would hide the window again.
        keepAboveStayOnTopWindows(*dialog_);
        // The position comes from the component each time, and takeValues does not write it back,
        // so a window the user has moved returns to Left and Top.
        dialog_->move(owner_.Left, owner_.Top);
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
        findEdit_->setFocus();
    }

private:
    // The reverse of the loading in reopen; a field added to one belongs in the other too.
    void takeValues()
    {
        owner_.FindText = text::fromQString(findEdit_->text());
        if (replaceEdit_)
            static_cast<ReplaceDialog&>(owner_).ReplaceText = text::fromQString(replaceEdit_->text());
        owner_.WholeWord = wholeWord_->isChecked();
        owner_.MatchCase = matchCase_->isChecked();
        if (down_)
            owner_.Down = down_->isChecked();
    }

    FindDialog& owner_;
    QPointer<QDialog> dialog_;
    QLineEdit* findEdit_ = nullptr;
    // Null in a find window; the code tests it to tell the two forms apart.
    QLineEdit* replaceEdit_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    // Null in a replace window, together with down_.
    QRadioButton* up_ = nullptr;
    QRadioButton* down_ = nullptr;
};

// Holds no state of its own. Except for the find window, each dialog lives on the stack of its
// call, which returns once the user has closed it.
class QtDialogs final : public Dialogs {
public:
    std::unique_ptr<ModelessDialog> openFindDialog(FindDialog& dialog) override
    {
        return std::make_unique<QtFindWindow>(dialog);
    }
    void showMessage(const std::string& text) override
    {
        run(text, {}, MsgButtons::Ok, MsgIcon::None);
    }
    MsgResult messageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override
    {
        return run(text, caption, buttons, icon);
    }
    void showError(const std::string& text) override { run(text, {}, MsgButtons::Ok, MsgIcon::Error); }

    // Gives back a copy of initial with the user's choices put in, or no value when the dialog is
    // cancelled.
    std::optional<FontSpec> chooseFont(const FontSpec& initial) override
    {
        // Qt's font dialog, used as a widget, with a colour button beside
        // it: a font is chosen with its colour, as the windows expect.
        QDialog dialog(dialogOwner());
        dialog.setWindowTitle(QStringLiteral("フォント"));
        auto* fonts = new QFontDialog(toQFont(initial), &dialog);
        // As a plain widget the font dialog sits in the layout instead of opening as a window of
        // its own. Its own buttons are removed, since the outer dialog's OK and Cancel decide.
        fonts->setWindowFlags(Qt::Widget);
        fonts->setOptions(QFontDialog::NoButtons);
        QColor colour = toQColor(initial.Color);
        auto* colourButton = new QPushButton(QStringLiteral("色..."), &dialog);
        auto* swatch = new QLabel(&dialog);
        swatch->setFixedSize(48, 20);
        auto paint = [&] { swatch->setStyleSheet(QStringLiteral("background:%1").arg(colour.name())); };
        paint();
        // Capturing the locals by reference works because exec below returns before they go out of
        // scope. A cancelled picker leaves colour and swatch as they were.
        QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
            if (const std::optional<QColor> c = pickColour(colour, &dialog)) {
                colour = *c;
                paint();
            }
        });
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto* colourRow = new QHBoxLayout;
        colourRow->addWidget(colourButton);
        colourRow->addWidget(swatch);
        colourRow->addStretch();
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(fonts);
        layout->addLayout(colourRow);
        layout->addWidget(buttons);
        keepAboveStayOnTopWindows(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // currentFont is what is selected at the moment. selectedFont would not do, because it is
        // set only when the font dialog itself is accepted, and here the outer one is.
        const QFont f = fonts->currentFont();
        // Starting from initial keeps whatever fields are not assigned below.
        FontSpec chosen = initial;
        chosen.Name = text::fromQString(f.family());
        // A QFont set in pixels reports a point size of -1, and its pixel size is then passed on
        // as a negative number: 12 points give 12, 16 pixels give -16, before boundedFontSize is
        // applied.
        chosen.Size = boundedFontSize(f.pointSize() > 0 ? f.pointSize() : -f.pixelSize());
        chosen.Bold = f.bold();
        chosen.Italic = f.italic();
        chosen.Underline = f.underline();
        chosen.StrikeOut = f.strikeOut();
        chosen.Color = fromQColor(colour);
        return chosen;
    }

    std::optional<Color> chooseColor(Color initial) override
    {
        const std::optional<QColor> c = pickColour(toQColor(initial), dialogOwner());
        if (!c)
            return std::nullopt;
        return fromQColor(*c);
    }

    std::optional<std::filesystem::path> chooseOpenFile(const OpenFileRequest& r) override
    {
        return runFileDialog(r, QFileDialog::AcceptOpen);
    }

    std::optional<std::filesystem::path> chooseSaveFile(const OpenFileRequest& r) override
    {
        return runFileDialog(r, QFileDialog::AcceptSave);
    }

private:
    // Shared by opening and saving, which differ only in the accept mode and in whether the file
    // must exist already.
    static std::optional<std::filesystem::path> runFileDialog(const OpenFileRequest& r, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog(dialogOwner());
        dialog.setAcceptMode(mode);
        if (mode == QFileDialog::AcceptOpen) {
            dialog.setFileMode(QFileDialog::ExistingFile);
        } else {
            dialog.setFileMode(QFileDialog::AnyFile);
            // The class library's save dialog asks nothing about a file that
            // is there: the program replaces it whole.
            dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        }
        dialog.setNameFilter(toQtFilter(r.Filter));
        // Qt appends this suffix to a name entered without one.
        dialog.setDefaultSuffix(text::toQString(r.DefaultExt));
        // With no folder given, the starting folder is left to Qt.
        if (!r.InitialDir.empty())
            dialog.setDirectory(QString::fromStdString(r.InitialDir.string()));
        // Done after setDirectory, so that a bare file name is taken in the folder just set.
        dialog.selectFile(text::toQString(r.FileName));
        keepAboveStayOnTopWindows(dialog);
        // The test for an empty list guards the call of front below.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    }

    // The common path of showMessage, messageBox and showError. An empty caption is replaced by
    // the application's name.
    static MsgResult run(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon)
    {
        // Modal in a nested Qt loop: timers and datagrams keep being served.
        QMessageBox box(toQIcon(icon),
                        caption.empty() ? QCoreApplication::applicationName() : text::toQString(caption),
                        text::toQString(text), toQButtons(buttons), dialogOwner());
        // A question or a message stands above every window of the suite,
        // those of another program on this PC too (the second start's
        // question under the first program's stay-on-top karaoke remote
        // could not be answered): none of them is known here, so the box
        // always stays on top.
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        // The same buttons value that built the box must go to fromQButton, which uses it to
        // answer for a box closed without a button.
        return fromQButton(box.exec(), buttons);
    }
};

} // namespace

namespace {

// Names of dynamic Qt properties. The marks live on the widgets themselves, so there is no list of
// windows to keep up to date when one is destroyed.
constexpr const char* kFreedWhenClosed = "mireloFreedWhenClosed";
constexpr const char* kMainWindow = "mireloMainWindow";

} // namespace

void markFreedWhenClosed(QWidget& window) { window.setProperty(kFreedWhenClosed, true); }

void markMainWindow(QWidget& window) { window.setProperty(kMainWindow, true); }

// An unmarked window has no such property, which reads as false. If a window marked as freed is
// active, or none of the program's windows is, the search goes on to a visible main window. With
// the main window still hidden the result is null and the box opens without a parent. A window
// carrying both marks is passed over.
QWidget* dialogOwner()
{
    QWidget* active = QApplication::activeWindow();
    if (active && !active->property(kFreedWhenClosed).toBool())
        return active;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->isVisible() && w->property(kMainWindow).toBool() && !w->property(kFreedWhenClosed).toBool())
            return w;
    return nullptr;
}

std::unique_ptr<Dialogs> makeQtDialogs() { return std::make_unique<QtDialogs>(); }

// A service that does not override these choosers behaves as if the user had cancelled. The null
// from openFindDialog leaves the component without a window, so its next Execute asks again.
std::optional<FontSpec> Dialogs::chooseFont(const FontSpec&) { return std::nullopt; }
std::optional<Color> Dialogs::chooseColor(Color) { return std::nullopt; }
std::optional<std::filesystem::path> Dialogs::chooseOpenFile(const OpenFileRequest&) { return std::nullopt; }
std::optional<std::filesystem::path> Dialogs::chooseSaveFile(const OpenFileRequest&) { return std::nullopt; }
std::unique_ptr<ModelessDialog> Dialogs::openFindDialog(FindDialog&) { return nullptr; }

FindDialog::~FindDialog() = default;

// Returns without waiting for the user; results arrive later through the press methods. The
// service is used only while there is no window yet, and later calls show the same window again
// whichever service is passed.
void FindDialog::Execute(Dialogs& dialogs)
{
    if (window_)
        window_->reopen();
    else
        window_ = dialogs.openFindDialog(*this);
}

// The Qt window calls this after writing its fields back, so OnFind can read FindText and the
// options. Without a handler the press has no effect.
void FindDialog::pressFindNext()
{
    if (OnFind)
        OnFind();
}

void ReplaceDialog::pressReplace()
{
    // Set before the call, because OnReplace serves both buttons and can tell them apart only by
    // this flag.
    ReplaceAll = false;
    if (OnReplace)
        OnReplace();
}

void ReplaceDialog::pressReplaceAll()
{
    ReplaceAll = true;
    if (OnReplace)
        OnReplace();
}

// The file name and filter are given as UTF-8 and converted by text::sj, while the extension is
// stored as it comes. An empty startFolder keeps the InitialDir already set, so a request used
// again can retain its folder.
void OpenFileRequest::prepare(const char* ext, const char* utf8FileName, const char* utf8Filter,
                              const std::filesystem::path& startFolder)
{
    DefaultExt = ext;
    FileName = text::sj(utf8FileName);
    Filter = text::sj(utf8Filter);
    if (!startFolder.empty())
        InitialDir = startFolder;
}

// Keeps only the last part of the path: "/a/b.txt" gives "b.txt", and a path ending in a slash
// gives an empty name.
Bytes chosenFileName(const std::filesystem::path& chosen) { return text::sj(chosen.filename().string()); }

bool ColorDialog::Execute(Dialogs& dialogs)
{
    // The type is written ui::Color because the member Color hides it inside this class. The
    // member is both the starting value and, if a colour was chosen, the place for the result; on
    // cancel it keeps its value.
    const std::optional<ui::Color> c = dialogs.chooseColor(Color);
    if (c)
        Color = *c;
    return c.has_value();
}

bool FontDialog::Execute(Dialogs& dialogs)
{
    // Font likewise goes in as the starting value and is replaced only by an accepted choice.
    const std::optional<FontSpec> f = dialogs.chooseFont(Font);
    if (f)
        Font = *f;
    return f.has_value();
}

bool OpenDialog::Execute(Dialogs& dialogs)
{
    // The component itself serves as the request. The choice goes into Path alone, so FileName
    // still holds the suggested name afterwards, and a cancelled dialog leaves the previous Path
    // in place.
    const std::optional<std::filesystem::path> p = dialogs.chooseOpenFile(*this);
    if (p)
        Path = *p;
    return p.has_value();
}

bool SaveDialog::Execute(Dialogs& dialogs)
{
    const std::optional<std::filesystem::path> p = dialogs.chooseSaveFile(*this);
    if (p)
        Path = *p;
    return p.has_value();
}

namespace {

// Takes the next scripted answer off the queue. An entry may itself be empty, which scripts a
// cancel: a queue of one colour and one empty entry gives the colour, then a cancel, and a cancel
// again for each call after that.
template <typename T>
std::optional<T> nextAnswer(std::deque<std::optional<T>>& answers)
{
    if (answers.empty())
        return std::nullopt;
    std::optional<T> a = answers.front();
    answers.pop_front();
    return a;
}

} // namespace

std::optional<FontSpec> ScriptedDialogs::chooseFont(const FontSpec& initial)
{
    // Recorded before the answer is looked up, so a request that ends as a cancel is listed too.
    fontsAsked.push_back(initial);
    return nextAnswer(fontAnswers);
}

std::optional<Color> ScriptedDialogs::chooseColor(Color initial)
{
    colorsAsked.push_back(initial);
    return nextAnswer(colorAnswers);
}

std::optional<std::filesystem::path> ScriptedDialogs::chooseOpenFile(const OpenFileRequest& request)
{
    filesAsked.push_back(request);
    return nextAnswer(fileAnswers);
}

std::optional<std::filesystem::path> ScriptedDialogs::chooseSaveFile(const OpenFileRequest& request)
{
    // Saving has its own record and its own queue, so answers meant for opening are not used up
    // here.
    savesAsked.push_back(request);
    return nextAnswer(saveAnswers);
}

namespace {

// What a scripted service hands out for an open find dialog: each showing
// is recorded.
class RecordedFindWindow final : public ModelessDialog {
public:
    // Calls reopen so that the first showing is recorded as well: two Execute calls on one
    // component leave two entries.
    RecordedFindWindow(ScriptedDialogs& service, FindDialog& owner) : service_(service), owner_(owner) { reopen(); }
    // Kind and position are read at each showing, so a component moved between two calls is
    // recorded with its new place.
    void reopen() override { service_.findDialogsShown.push_back({owner_.IsReplace(), owner_.Left, owner_.Top}); }

private:
    // Both references must stay valid for as long as the component may show this window again.
    ScriptedDialogs& service_;
    FindDialog& owner_;
};

} // namespace

std::unique_ptr<ModelessDialog> ScriptedDialogs::openFindDialog(FindDialog& dialog)
{
    return std::make_unique<RecordedFindWindow>(*this, dialog);
}

void ScriptedDialogs::showMessage(const std::string& text) { shown.push_back({Kind::Message, text, {}, MsgButtons::Ok}); }

// Only this method draws on answers; messages and errors are recorded without using one up. The
// icon is not recorded. Once the queue is empty, defaultAnswer is returned every time.
MsgResult ScriptedDialogs::messageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                                      MsgIcon)
{
    shown.push_back({Kind::Box, text, caption, buttons});
    if (answers.empty())
        return defaultAnswer;
    const MsgResult r = answers.front();
    answers.pop_front();
    return r;
}

void ScriptedDialogs::showError(const std::string& text) { shown.push_back({Kind::Error, text, {}, MsgButtons::Ok}); }

// Compares the whole text across messages, boxes and errors alike; captions are not looked at.
int ScriptedDialogs::count(const std::string& text) const
{
    int n = 0;
    for (const Shown& s : shown)
        n += s.text == text ? 1 : 0;
    return n;
}

// Counts entries, not occurrences: a text holding part twice adds one. An empty part is found in
// every text and so gives the number of all entries.
int ScriptedDialogs::countContaining(const std::string& part) const
{
    int n = 0;
    for (const Shown& s : shown)
        n += s.text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

} // namespace mirelo::ui
