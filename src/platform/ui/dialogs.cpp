#include "platform/ui/dialogs.h"

#include "platform/text/cp932.h"
#include "platform/ui/controls.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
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
    const std::vector<Bytes> parts = text::splitFields(filter, '|');
    QStringList filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = text::toQString(parts[i + 1]);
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
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows)
        if (w != &dialog && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
}

std::optional<QColor> pickColour(const QColor& initial, QWidget* parent)
{
    QColorDialog dialog(initial, parent);
    keepAboveStayOnTopWindows(dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return dialog.selectedColor();
}

class QtDialogs final : public Dialogs {
public:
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

    std::optional<FontSpec> chooseFont(const FontSpec& initial) override
    {
        // Qt's font dialog, used as a widget, with a colour button beside
        // it: a font is chosen with its colour, as the windows expect.
        QDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(QStringLiteral("フォント"));
        auto* fonts = new QFontDialog(toQFont(initial), &dialog);
        fonts->setWindowFlags(Qt::Widget);
        fonts->setOptions(QFontDialog::NoButtons);
        QColor colour = toQColor(initial.Color);
        auto* colourButton = new QPushButton(QStringLiteral("色..."), &dialog);
        auto* swatch = new QLabel(&dialog);
        swatch->setFixedSize(48, 20);
        auto paint = [&] { swatch->setStyleSheet(QStringLiteral("background:%1").arg(colour.name())); };
        paint();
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
        const QFont f = fonts->currentFont();
        FontSpec chosen = initial;
        chosen.Name = text::fromQString(f.family());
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
        const std::optional<QColor> c = pickColour(toQColor(initial), QApplication::activeWindow());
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
    static std::optional<std::filesystem::path> runFileDialog(const OpenFileRequest& r, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog(QApplication::activeWindow());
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
        dialog.setDefaultSuffix(text::toQString(r.DefaultExt));
        if (!r.InitialDir.empty())
            dialog.setDirectory(QString::fromStdString(r.InitialDir.string()));
        dialog.selectFile(text::toQString(r.FileName));
        keepAboveStayOnTopWindows(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    }

    static MsgResult run(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon)
    {
        // Modal in a nested Qt loop: timers and datagrams keep being served.
        QMessageBox box(toQIcon(icon),
                        caption.empty() ? QCoreApplication::applicationName() : text::toQString(caption),
                        text::toQString(text), toQButtons(buttons), QApplication::activeWindow());
        keepAboveStayOnTopWindows(box);
        return fromQButton(box.exec(), buttons);
    }
};

} // namespace

std::unique_ptr<Dialogs> makeQtDialogs() { return std::make_unique<QtDialogs>(); }

std::optional<FontSpec> Dialogs::chooseFont(const FontSpec&) { return std::nullopt; }
std::optional<Color> Dialogs::chooseColor(Color) { return std::nullopt; }
std::optional<std::filesystem::path> Dialogs::chooseOpenFile(const OpenFileRequest&) { return std::nullopt; }
std::optional<std::filesystem::path> Dialogs::chooseSaveFile(const OpenFileRequest&) { return std::nullopt; }

void OpenFileRequest::prepare(const char* ext, const char* utf8FileName, const char* utf8Filter,
                              const std::filesystem::path& startFolder)
{
    DefaultExt = ext;
    FileName = text::sj(utf8FileName);
    Filter = text::sj(utf8Filter);
    if (!startFolder.empty())
        InitialDir = startFolder;
}

Bytes chosenFileName(const std::filesystem::path& chosen) { return text::sj(chosen.filename().string()); }

bool ColorDialog::Execute(Dialogs& dialogs)
{
    const std::optional<ui::Color> c = dialogs.chooseColor(Color);
    if (c)
        Color = *c;
    return c.has_value();
}

bool FontDialog::Execute(Dialogs& dialogs)
{
    const std::optional<FontSpec> f = dialogs.chooseFont(Font);
    if (f)
        Font = *f;
    return f.has_value();
}

bool OpenDialog::Execute(Dialogs& dialogs)
{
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
    savesAsked.push_back(request);
    return nextAnswer(saveAnswers);
}

void ScriptedDialogs::showMessage(const std::string& text) { shown.push_back({Kind::Message, text, {}, MsgButtons::Ok}); }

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

int ScriptedDialogs::count(const std::string& text) const
{
    int n = 0;
    for (const Shown& s : shown)
        n += s.text == text ? 1 : 0;
    return n;
}

int ScriptedDialogs::countContaining(const std::string& part) const
{
    int n = 0;
    for (const Shown& s : shown)
        n += s.text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

} // namespace mirelo::ui
