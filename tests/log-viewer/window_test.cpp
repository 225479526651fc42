// The viewer's window: its start-up, the painted display and its
// scrolling, and that the decrypted text reaches the screen only as
// pixels: no widget, clipboard, file or network ever holds it.
#include "fixtures.h"

#include "platform/ui/track_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace mirelo::testing {
namespace {

// Follows the window from its first moment to the painted log. FreshViewer stops after start(), so
// its tests drive the start-up ticks or restart with other settings themselves, while the Viewer
// tests begin three virtual seconds later. Those read an enciphered log and look for ink in the
// painted image, since the decrypted lines must appear in no widget's text. The rows that fit
// follow from the panel's height and the row pitch, and the bottom line is the top line plus those
// rows.
struct FreshViewer : Viewer {
    void SetUp() override { start(); }
};

TEST_F(FreshViewer, StartsAtTheCornerWithItsDesignValuesAndHidesTheTextWindowByThreeSeconds)
{
    EXPECT_EQ(w().Caption(), "mirelo-log-viewer");
    EXPECT_EQ(w().Left(), 0);
    EXPECT_EQ(w().Top(), 0);
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(w().Edit1->Text(), sj("内輪だけの合図語"));
    EXPECT_EQ(w().Edit2->Text(), sj("内輪だけの合図語"));
    EXPECT_TRUE(w().RadioButton3->Checked());
    EXPECT_EQ(w().Label8->Caption(), sj("読み込み無し"));
    EXPECT_EQ(w().Label12->Caption(), sj("未処理"));
    EXPECT_EQ(w().Label9->Caption(), sj("暗号化保存無し"));
    EXPECT_TRUE(w().CheckBox1->Checked());
    EXPECT_FALSE(w().CheckBox2->Checked());
    EXPECT_EQ(t().Caption(), sj("mirelo"));
    EXPECT_EQ(t().Width(), 120);
    EXPECT_EQ(t().Height(), 60);
    // Shown, the window's pages take their size: that is no resize of the
    // display, and the text window waits for the first tick.
    QApplication::processEvents();
    EXPECT_FALSE(t().Visible()) << "the text window showed before the first tick";

    // processEvents() above moves Qt only; the window's ticks come from the virtual clock, which
    // is advanced here for the first time.
    lan.clock.advance(1000);
    EXPECT_TRUE(t().Visible()) << "tick 1 shows it at the lower right";
    EXPECT_EQ(t().Left() + t().Width(), w().Left() + w().Width());
    EXPECT_EQ(t().Top() + t().Height(), w().Top() + w().Height());
    // Leaves the first page on purpose, so that the start-up's return to TabSheet1 within the next
    // two ticks can be seen.
    w().PageControl1->setActivePage(w().TabSheet4);
    lan.clock.advance(2000);
    EXPECT_FALSE(t().Visible());
    EXPECT_EQ(w().PageControl1->ActivePage(), w().TabSheet1);
    EXPECT_EQ(w().Edit3->Text(), "0");
    // The scroll range follows the box, empty until a log is read.
    EXPECT_EQ(w().UpDown1->Max(), 0);
    EXPECT_FALSE(t().RichEdit3->Visible());
    EXPECT_FALSE(w().Timer1->running());
    EXPECT_TRUE(lan.lan.sent().empty()) << "the viewer sends nothing";
}

TEST_F(FreshViewer, TheBoxesTakeTheInstallationsPhrases)
{
    // The phrases are taken at start, so the program made by SetUp() has to go. Resetting it first
    // matters: the assignment in start() builds the new program before it destroys the old one,
    // and both would live on the same folder and lock.
    program.reset();
    writeFile("通信設定.ini", sj("LogPassPhrase=記録係の合図\r\nLogFallbackPassPhrase=Qwerty\r\n"));
    start();
    EXPECT_EQ(w().Edit1->Text(), sj("記録係の合図"));
    EXPECT_EQ(w().LogFallbackPassPhrase, "Qwerty");
    // The boxes mask what is typed.
    EXPECT_EQ(static_cast<QLineEdit*>(w().Edit1->widget())->echoMode(), QLineEdit::Password);
    EXPECT_EQ(static_cast<QLineEdit*>(w().Edit2->widget())->echoMode(), QLineEdit::Password);
}

// Whether any pixel of the area differs from the colour of its first.
bool hasInk(const QImage& img, int left, int top, int width, int height)
{
    // The corner pixel stands for the background, so an area of one colour has no ink. left and
    // top must lie inside the image, as this read comes before the loops clip the far edges.
    const QRgb bg = img.pixel(left, top);
    for (int y = top; y < top + height && y < img.height(); ++y)
        for (int x = left; x < left + width && x < img.width(); ++x)
            if (img.pixel(x, y) != bg)
                return true;
    return false;
}

std::vector<Bytes> numberedLines(int n)
{
    std::vector<Bytes> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(sj("行番号") + std::to_string(i));
    return out;
}

TEST_F(Viewer, PaintsTheRowsThatFitAndOneMoreCutByThePanel)
{
    writeFile("log.txt", logs::JoinFileLines(logs::EncipherLog(numberedLines(200), sj("内輪だけの合図語"))));
    read("log.txt");
    ASSERT_EQ(w().LineTotal, 200);
    const int pitch = w().LinePitch;
    // 9 points at 96 dots per inch are 12 pixels. A panel 130 pixels high would thus count 10 rows
    // and leave 10 pixels for the cut one, which is painted but not in VisibleRows.
    EXPECT_EQ(pitch, 9 * 96 / 72);
    EXPECT_EQ(w().VisibleRows, w().Panel3->Height() / pitch);
    EXPECT_GT(w().VisibleRows, 10) << "the display takes the page below its panel";
    const QImage img = w().Image1->Picture().image();
    for (int i = 0; i < w().VisibleRows; ++i)
        EXPECT_TRUE(hasInk(img, 10, i * pitch, 200, pitch)) << "row " << i;
    const int last = w().VisibleRows * pitch;
    if (last < img.height()) {
        EXPECT_TRUE(hasInk(img, 10, last, 200, img.height() - last)) << "the last, cut row";
    }
    EXPECT_FALSE(hasInk(img, 0, 0, 9, img.height())) << "rows start at x = 10";
    EXPECT_EQ(w().TrackBar1->SelStart(), 0);
    EXPECT_EQ(w().TrackBar1->SelEnd(), w().VisibleRows);
}

TEST_F(Viewer, ALogOfMoreLinesThanTheSpinnerTakesScrollsToItsEnd)
{
    writeFile("big.txt", logs::JoinFileLines(logs::EncipherLog(numberedLines(40000), sj("内輪だけの合図語"))));
    read("big.txt");
    ASSERT_EQ(w().LineTotal, 40000);
    // The spinner stops at 32767, the largest signed 16-bit value, while the track bar and Edit3
    // carry the full range.
    EXPECT_EQ(w().UpDown1->Max(), 32767);
    EXPECT_EQ(w().TrackBar1->Max(), 40000);

    w().TrackBar1->setPosition(40000 - w().VisibleRows);
    EXPECT_EQ(w().Edit3->Text(), std::to_string(40000 - w().VisibleRows));
    EXPECT_EQ(w().BottomLine, 40000);

    w().Edit3->setText("");
    w().Edit3->typeText("39990");
    // The top line rules, and the bottom is not held to the total: with 30 visible rows it becomes
    // 40020, and only the first 10 rows have lines left, 39990 to 39999.
    EXPECT_EQ(w().BottomLine, 39990 + w().VisibleRows);
    EXPECT_EQ(w().TrackBar1->Position(), 39990);
    EXPECT_EQ(w().UpDown1->Position(), 32767);
    EXPECT_TRUE(hasInk(w().Image1->Picture().image(), 10, 0, 200, w().LinePitch)) << "line 39990 painted";

    w().Edit3->setText("x1");
    EXPECT_EQ(w().BottomLine, 39990 + w().VisibleRows) << "not a number: ignored";
}

TEST_F(Viewer, ALargerFontBreaksTheRowsAgainAtThePanelsWidth)
{
    const Bytes longLine(60, 'W');
    writeFile("log.txt", logs::JoinFileLines(logs::EncipherLog({longLine, longLine, "end"}, sj("内輪だけの合図語"))));
    read("log.txt");
    const int before = w().LineTotal;
    ui::FontSpec big = t().RichEdit3->font();
    big.Size = 40;
    dialogs.fontAnswers.push_back(big);
    w().Button2->Click();
    EXPECT_GT(w().LineTotal, before);
    EXPECT_EQ(w().LinePitch, 40 * 96 / 72);
    EXPECT_EQ(t().RichEdit3->clientWidth() > 0, true);

    ui::FontSpec none = big;
    // At size 40 the pitch was 40 * 96 / 72, 53 in whole numbers; size 0 would give 0 by the same
    // sum. The visible rows are the panel's height divided by the pitch, so it must stay at 1 or
    // more.
    none.Size = 0;
    dialogs.fontAnswers.push_back(none);
    w().Button2->Click();
    EXPECT_GE(w().LinePitch, 1);
}

// Every text a widget of the application offers: its text, tooltip and
// accessible name.
std::vector<QString> widgetTexts()
{
    std::vector<QString> out;
    // allWidgets() includes hidden widgets, so the text window is searched whether it shows or
    // not.
    for (QWidget* wgt : QApplication::allWidgets()) {
        out.push_back(wgt->toolTip());
        out.push_back(wgt->accessibleName());
        out.push_back(wgt->windowTitle());
        if (auto* l = qobject_cast<QLabel*>(wgt))
            out.push_back(l->text());
        if (auto* e = qobject_cast<QLineEdit*>(wgt))
            out.push_back(e->text());
        if (auto* p = qobject_cast<QPlainTextEdit*>(wgt))
            out.push_back(p->toPlainText());
        if (auto* b = qobject_cast<QAbstractButton*>(wgt))
            out.push_back(b->text());
    }
    return out;
}

TEST_F(Viewer, TheDecryptedTextReachesNoWidgetClipboardOrFile)
{
    const Bytes secret = sj("秘密の議事録の一行");
    clipboard.setText("before");
    // The log goes to disk enciphered, so a hit in the folder search below means a leak and not
    // the input. The second line contains the first, so one search string finds either.
    writeFile("log.txt", logs::JoinFileLines(logs::EncipherLog({secret, secret + "2"}, sj("内輪だけの合図語"))));
    dialogs.fileAnswers.push_back(file("log.txt"));
    w().Button8->Click();
    bool textWindowShownDuringRead = false;
    // Runs once, as it returns false: the resize has to fall within the read, and it brings the
    // text window up.
    eachTurn([&] {
        w().setBounds(0, 0, 700, 500);
        layOut();
        textWindowShownDuringRead = textWindowShownDuringRead || t().Visible();
        return false;
    });
    settle();
    ASSERT_EQ(decrypted().size(), 2u);
    EXPECT_TRUE(textWindowShownDuringRead);

    w().setBounds(0, 0, 720, 520);
    layOut();
    EXPECT_TRUE(t().Visible()) << "a resize shows the text window";
    const QImage shown = t().widget()->grab().toImage();
    EXPECT_FALSE(hasInk(shown, 0, 0, shown.width(), shown.height())) << "and nothing in it";
    lan.clock.advance(500);
    EXPECT_FALSE(t().Visible());

    // Widgets hold Unicode, so the secret is converted for them; the files below are searched for
    // its CP932 bytes.
    const QString plain = QString::fromStdString(text::toUtf8(secret));
    for (const QString& s : widgetTexts())
        EXPECT_FALSE(s.contains(plain)) << s.toStdString();
    EXPECT_EQ(clipboard.text(), "before");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folderPath()))
        if (entry.is_regular_file()) {
            EXPECT_EQ(readAll(entry.path()).find(secret), std::string::npos) << entry.path();
        }
    // Only the top level of the temporary folder is searched, and files of 4 MiB or more are
    // passed over.
    const char* tmp = std::getenv("TMPDIR");
    for (const auto& entry : std::filesystem::directory_iterator(tmp ? tmp : "/tmp"))
        if (entry.is_regular_file() && entry.file_size() < 4 * 1024 * 1024) {
            EXPECT_EQ(readAll(entry.path()).find(secret), std::string::npos) << entry.path();
        }
    EXPECT_TRUE(lan.lan.sent().empty());
}

} // namespace
} // namespace mirelo::testing
