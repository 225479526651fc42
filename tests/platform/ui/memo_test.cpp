/*
 * Drives a memo box through its code interface, its widget and key events, and checks that three
 * views of it agree: the CP932 text with CR LF breaks, the rows it is broken into, and what the
 * QPlainTextEdit shows. Positions in the model are bytes with a line break counting two, while the
 * widget counts characters with a break as one, so many expected numbers depend on which side is
 * asked. A base fixture shows the form and counts changes; the input and scroll fixtures build on
 * it with key handlers and a numbered text. Hidden boxes get their own checks, because the model
 * must go on working while the widget is not kept up.
 */
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include "key_events.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>
#include <random>

namespace mirelo::ui {
namespace {

using text::sj;

// The members depend on their order: the application takes the scheduler and the dialogs, the form
// takes the application, and the memo is created on the form. Destruction runs the other way, so
// what is used outlives its user.
class MemoTest : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    Memo* memo = Control::create<Memo>(&form, "RichEdit2");
    int changes = 0;

    void SetUp() override
    {
        memo->OnChange = [this] { ++changes; };
        form.Show(); // the widget mirrors the model while it can be seen
    }
    // The cast holds only as long as the memo's widget is a QPlainTextEdit. toPlainText gives each
    // line break as a single \n, never as CR LF.
    QString shown() const { return static_cast<QPlainTextEdit*>(memo->widget())->toPlainText(); }
};

// Puts wrapped rows back together with nothing between them, so a byte that wrapping lost or added
// shows up in a comparison with the paragraph.
Bytes joined(const std::vector<Bytes>& rows)
{
    Bytes out;
    for (const Bytes& r : rows)
        out += r;
    return out;
}

// A file that cannot be opened gives a marker text, so that it is told apart from an empty file.
Bytes readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    const QByteArray d = f.readAll();
    return Bytes(d.constData(), static_cast<std::size_t>(d.size()));
}

// A failed ASSERT leaves only this helper, and the test that called it runs on. The file is closed
// when f goes out of scope, so the bytes are there for whoever reads the path next.
void writeAll(const QString& path, const Bytes& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Paths go to the memo as UTF-8, unlike its text, which is CP932.
std::string utf8(const QString& s) { return s.toStdString(); }

TEST_F(MemoTest, LinesAddedGiveTextWithCrLfAndTheWidgetMirrorsIt)
{
    memo->addLine(sj("一行目"));
    memo->addLine("two");
    EXPECT_EQ(memo->Text(), sj("一行目") + "\r\ntwo\r\n");
    EXPECT_EQ(memo->lines(), (std::vector<Bytes>{sj("一行目"), "two"}));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(shown(), QStringLiteral("一行目\ntwo\n"));
    // Three kanji are 6 bytes and their break 2, "two" is 3 and its break 2: 6 + 2 + 3 + 2 = 13.
    EXPECT_EQ(memo->SelStart(), 13); // after what went in: line breaks count two
}

TEST_F(MemoTest, HiddenBoxCatchesUpWhenShownAndALoneCrKeepsPositionsInStep)
{
    form.Hide();
    memo->addLine("a\r");
    memo->addLine(sj("い"));
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(shown().isEmpty()); // nothing mirrored while hidden
    form.Show();
    // The lone CR is no line break here. It shows as the visible symbol U+240D, one character for
    // one byte, so that later positions in the widget still match.
    EXPECT_EQ(shown(), QStringLiteral("a\u240D\n") + QStringLiteral("い\n"));
    // Edits after the show go on mirroring, positions stay in step.
    memo->setSelStart(1);
    // Selects just the lone CR at byte 1. Replacing it must leave the real CR LF behind it alone,
    // in the text and in the widget.
    memo->setSelLength(1);
    memo->setSelText("b");
    EXPECT_EQ(memo->Text(), "ab\r\n" + sj("い") + "\r\n");
    EXPECT_EQ(shown(), QStringLiteral("ab\nい\n"));
}

TEST_F(MemoTest, EveryMutationRunsOnChangeOnce)
{
    // The steps run in order on one box, each starting from the text the step before it left, so
    // moving or dropping one changes what all later ones expect. addLine on "a\r\nb" puts the
    // missing break before the new line and none after it, while insertLine at the end of a text
    // that ends in a break adds one after "z".
    struct Step {
        const char* what;
        std::function<void(Memo&)> run;
        Bytes expected;
    } steps[] = {
        {"setText", [](Memo& m) { m.setText("a\r\nb"); }, "a\r\nb"},
        {"addLine after a text without a final break", [](Memo& m) { m.addLine("c"); }, "a\r\nb\r\nc"},
        {"insertLine", [](Memo& m) { m.insertLine(0, sj("ぜ")); }, sj("ぜ") + "\r\na\r\nb\r\nc"},
        {"setLine", [](Memo& m) { m.setLine(1, "A"); }, sj("ぜ") + "\r\nA\r\nb\r\nc"},
        {"deleteLine first", [](Memo& m) { m.deleteLine(0); }, "A\r\nb\r\nc"},
        {"deleteLine last", [](Memo& m) { m.deleteLine(2); }, "A\r\nb\r\n"},
        {"setSelText",
         [](Memo& m) {
             m.setSelStart(0);
             m.setSelLength(1);
             m.setSelText(sj("エ"));
         },
         sj("エ") + "\r\nb\r\n"},
        {"insertLine at the end", [](Memo& m) { m.insertLine(2, "z"); }, sj("エ") + "\r\nb\r\nz\r\n"},
        {"clear", [](Memo& m) { m.clear(); }, ""},
    };
    int expectedChanges = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.run(*memo);
        ++expectedChanges;
        EXPECT_EQ(memo->Text(), s.expected);
        EXPECT_EQ(changes, expectedChanges);
        // The model's CR LF is turned into the widget's single \n before the two are compared.
        EXPECT_EQ(shown(), text::toQString(s.expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    // Nothing changed, nothing runs.
    memo->clear();
    memo->setText("");
    // The text is empty, so there is no row 0 either. Setting or deleting a row that does not
    // exist is ignored and gives no change.
    memo->setLine(0, "x");
    memo->deleteLine(3);
    EXPECT_EQ(changes, expectedChanges);
}

TEST_F(MemoTest, WidgetShowsLineBreaksAsOneCharacterAndPositionsStayBytes)
{
    // In bytes: あ is 0 and 1, CR is 2, LF is 3 and い starts at 4.
    memo->setText(sj("あ\r\nい"));
    EXPECT_EQ(shown(), QStringLiteral("あ\nい"));
    memo->setSelStart(3); // between CR and LF: the start of the break
    EXPECT_EQ(memo->SelStart(), 2);
    memo->setSelStart(4);
    memo->typeText("x");
    EXPECT_EQ(memo->Text(), sj("あ\r\nxい"));
    EXPECT_EQ(shown(), QStringLiteral("あ\nxい"));

    // The text is 7 bytes by now (2 + 2 + 1 + 2), so a limit of 9 leaves room for one kana.
    memo->setMaxLength(9);
    int before = changes;
    auto* te = static_cast<QPlainTextEdit*>(memo->widget());
    te->moveCursor(QTextCursor::End);
    // Goes in through the widget, not the model, so the limit has to act on the way back. Only う
    // fits, and え and お must vanish from the widget too, all as one change.
    te->insertPlainText(QStringLiteral("うえお")); // two bytes of room
    EXPECT_EQ(memo->Text(), sj("あ\r\nxいう"));
    EXPECT_EQ(shown(), QStringLiteral("あ\nxいう"));
    EXPECT_EQ(changes, before + 1);
}

TEST_F(MemoTest, WordWrapBreaksRowsFromTheFontAndWidthWhileHidden)
{
    memo->setBounds(0, 0, 120, 80);
    memo->Hide();
    const QFontMetrics fm(toQFont(memo->font()));
    // The box is hidden, so the rows cannot come from what the widget has laid out; they have to
    // follow from the font and this width alone.
    const int width = memo->clientWidth();
    ASSERT_GT(width, 0);

    struct Case {
        const char* what;
        Bytes paragraph;
        bool latin;
    } cases[] = {
        {"ASCII", "the quick brown fox jumps over the lazy dog and keeps running far away", true},
        {"Japanese", sj("吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        memo->setText(c.paragraph + "\r\n" + "next");
        const auto rows = memo->lines();
        ASSERT_GE(rows.size(), 4u);
        EXPECT_EQ(rows.back(), "next");
        // Leaves out the last row, "next", which is a paragraph of its own.
        const std::vector<Bytes> paragraphRows(rows.begin(), rows.end() - 1);
        EXPECT_EQ(joined(paragraphRows), c.paragraph);
        for (std::size_t i = 0; i < paragraphRows.size(); ++i) {
            const Bytes& r = paragraphRows[i];
            // A break in the middle of a double-byte character would leave a lone lead byte at the
            // end of a row.
            EXPECT_TRUE(text::isValidCp932(r)) << i;
            // Blanks at the end of a row may hang over the edge, so only what comes before them is
            // measured.
            Bytes ink = r;
            while (!ink.empty() && ink.back() == ' ')
                ink.pop_back();
            EXPECT_LE(fm.horizontalAdvance(text::toQString(ink)), width) << i;
            // Latin text breaks between words: every row but the last ends
            // with the blank after its last word.
            if (c.latin && i + 1 < paragraphRows.size()) {
                EXPECT_EQ(r.back(), ' ') << i;
            }
        }
    }

    // Still the Japanese text of the last case. Widening the box must give fewer rows, and with
    // wrap off only the paragraph and "next" remain.
    const std::size_t narrowRows = memo->lineCount();
    memo->setWidth(400);
    EXPECT_LT(static_cast<std::size_t>(memo->lineCount()), narrowRows);
    memo->setWordWrap(false);
    EXPECT_EQ(memo->lineCount(), 2);
}

TEST_F(MemoTest, RowOperationsOnAWrappedParagraphTouchOnlyThatRow)
{
    memo->setBounds(0, 0, 100, 80);
    const Bytes paragraph = sj("あいうえおかきくけこさしすせそたちつてとなにぬねの");
    memo->setText(paragraph + "\r\n");
    const auto rows = memo->lines();
    ASSERT_GE(rows.size(), 2u);
    // The first row ends where wrapping broke it, with no CR LF of its own. Deleting it takes just
    // its bytes, and the paragraph's final break stays.
    memo->deleteLine(0);
    EXPECT_EQ(memo->Text(), paragraph.substr(rows[0].size()) + "\r\n");
    const Bytes rest = memo->Text();
    // Taken before setLine, because the paragraph is broken anew afterwards and row 0 may then
    // hold more than the "x".
    const Bytes firstRow = memo->line(0);
    memo->setLine(0, "x"); // the paragraph then wraps afresh
    EXPECT_EQ(memo->Text(), "x" + rest.substr(firstRow.size()));
    // One change each for setText, deleteLine and setLine; the new wrapping adds none.
    EXPECT_EQ(changes, 3);
}

TEST_F(MemoTest, LoadAndSaveKeepCp932BytesWithCrLf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("入力文.txt"));
    const QString out = dir.filePath(QStringLiteral("保存.txt"));
    // The second byte of 表 in CP932 is 0x5C, the backslash, so a load that looked at single bytes
    // could trip over it. The lone \n must come in as CR LF.
    writeAll(in, sj("表示\r\nb\nc"));

    memo->loadFromFile(utf8(in));
    EXPECT_EQ(memo->Text(), sj("表示\r\nb\r\nc"));
    EXPECT_EQ(changes, 1);
    memo->saveToFile(utf8(out));
    // Saving ends the last line with a break even where the text has none.
    EXPECT_EQ(readAll(out), sj("表示\r\nb\r\nc\r\n"));

    // A second round must change nothing: the text now ends in a break, and saving does not add
    // another.
    memo->loadFromFile(utf8(out));
    memo->saveToFile(utf8(in));
    EXPECT_EQ(readAll(in), readAll(out));

    try {
        memo->loadFromFile(utf8(dir.filePath(QStringLiteral("無い.txt"))));
        ADD_FAILURE() << "no FileError";
    } catch (const FileError& e) {
        // The path went in as UTF-8, but the message carries the file name in CP932.
        EXPECT_NE(std::string(e.what()).find(sj("無い.txt")), std::string::npos);
    }
}

TEST_F(MemoTest, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The longest name a folder can hold: the temporary file beside it
    // cannot be given its final name, whoever runs the test.
    const QString path = dir.filePath(QString(250, QLatin1Char('n')));
    writeAll(path, "old\r\n");
    memo->setText("new");
    EXPECT_THROW(memo->saveToFile(utf8(path)), FileError);
    EXPECT_EQ(readAll(path), "old\r\n");
    // Counts what is left in the folder: a temporary file that stayed behind would make it two.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// Rows kept up edit by edit must be the rows a full break of the same text
// gives, and the widget must stay in step, whatever the edits and bytes.
TEST_F(MemoTest, RowsKeptUpByEachEditAreTheRowsOfAFullBreak)
{
    memo->setBounds(0, 0, 90, 200);
    // The reference box, of the same width. It gets the whole text at once after each step, so its
    // rows come from a full break and not from edits.
    Memo* fresh = Control::create<Memo>(&form, "Fresh");
    fresh->setBounds(0, 0, 90, 200);
    // Chosen to hurt at the seams: lone CR and LF that can join into one break with their
    // neighbours, a double-byte lead without its second byte, a real backslash after a character
    // that ends in one, and a long run with no place to break.
    const std::vector<Bytes> pieces = {
        sj("あいうえおかきくけこさしすせそ"), "the quick brown fox jumps", "", "x", "\r", "\n", "\r\n",
        "a\r", "\nb", "\x82", "\x82\r\n", sj("表") + "\\", "  lead blanks", sj("長い行") + std::string(60, 'w'),
    };
    // The fixed seed gives the same edits on every run, so the step number in a failure can be
    // reached again.
    std::mt19937 rng(2024);
    // Gives a number from 0 to n - 1, and 0 for n = 0, where the remainder would divide by zero.
    auto pick = [&](std::size_t n) { return n == 0 ? std::size_t{0} : static_cast<std::size_t>(rng() % n); };
    for (int step = 0; step < 600; ++step) {
        const Bytes piece = pieces[pick(pieces.size())];
        const int rowsNow = memo->lineCount();
        const std::size_t size = memo->Text().size();
        const int op = static_cast<int>(rng() % 9);
        switch (op) {
        case 0:
        case 1:
        case 2: memo->addLine(piece); break;
        case 3: memo->deleteLine(0); break;
        // With one added to the row count the index can be one past the last row, here and in the
        // next two operations.
        case 4: memo->deleteLine(static_cast<int>(pick(static_cast<std::size_t>(rowsNow) + 1))); break;
        case 5: memo->insertLine(static_cast<int>(pick(static_cast<std::size_t>(rowsNow) + 1)), piece); break;
        case 6: memo->setLine(static_cast<int>(pick(static_cast<std::size_t>(rowsNow) + 1)), piece); break;
        case 7:
            // Any byte of the text, so a selection may start inside a CR LF or a double-byte
            // character, and its length of up to 7 may run past the end.
            memo->setSelStart(static_cast<int>(pick(size + 1)));
            memo->setSelLength(static_cast<int>(pick(8)));
            memo->setSelText(piece);
            break;
        default:
            if (rng() % 4 == 0)
                form.setVisible(!form.Visible()); // the hidden box catches up later
            memo->setSelStart(static_cast<int>(pick(size + 1)));
            memo->typeText(piece);
            break;
        }
        SCOPED_TRACE("step " + std::to_string(step) + " op " + std::to_string(op));
        fresh->setText(memo->Text());
        ASSERT_EQ(memo->lines(), fresh->lines());
        // While the form is hidden neither widget is kept up, so only the rows are compared; the
        // widgets are compared again once it shows.
        if (form.Visible()) {
            auto* te = static_cast<QPlainTextEdit*>(memo->widget());
            ASSERT_EQ(te->toPlainText(), static_cast<QPlainTextEdit*>(fresh->widget())->toPlainText());
            // The caret in the widget sits where the byte position says.
            fresh->setSelStart(memo->SelStart());
            ASSERT_EQ(te->textCursor().position(),
                      static_cast<QPlainTextEdit*>(fresh->widget())->textCursor().position());
        }
        // Keeps the text small, since each step breaks all of it anew in the reference box.
        if (memo->Text().size() > 3000)
            memo->clear();
    }
    // Trimming from the front a long way keeps text and rows whole.
    form.Show();
    memo->clear();
    // Wide enough for each line below to take one row. deleteLine removes rows, so a wrapped line
    // would need more than one deletion and the count would not come out.
    memo->setWidth(600);
    fresh->setWidth(600);
    for (int i = 0; i < 3000; ++i)
        memo->addLine(sj("行") + std::to_string(i) + " " + std::string(static_cast<std::size_t>(i % 37), 'z'));
    for (int i = 0; i < 2990; ++i)
        memo->deleteLine(0);
    fresh->setText(memo->Text());
    EXPECT_EQ(memo->lines(), fresh->lines());
    EXPECT_EQ(memo->line(0).substr(0, 6), sj("行2990"));
    EXPECT_EQ(shown(), static_cast<QPlainTextEdit*>(fresh->widget())->toPlainText());
}

TEST_F(MemoTest, SaveReplacesALinkAtTheNameAndLoadRefusesAnOversizedFile)
{
    QTemporaryDir dir, elsewhere;
    ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
    const QString outside = elsewhere.filePath(QStringLiteral("secret.txt"));
    writeAll(outside, "secret");
    const QString link = dir.filePath(QStringLiteral("説明ページ保存.txt"));
    ASSERT_TRUE(QFile::link(outside, link));
    memo->setText("saved");
    // Saving must put a new file in the link's place. Writing through the link would change the
    // file in the other folder.
    memo->saveToFile(utf8(link));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(link), "saved\r\n");
    EXPECT_EQ(readAll(outside), "secret");

    const QString big = dir.filePath(QStringLiteral("big.txt"));
    writeAll(big, std::string(2000, 'x'));
    memo->setText("kept");
    // The second argument is the largest size in bytes that is accepted, and the limit itself is
    // still allowed: 2000 bytes fail against 1000 and load with 2000. A refused load leaves the
    // text as it was.
    EXPECT_THROW(memo->loadFromFile(utf8(big), 1000), FileError);
    EXPECT_EQ(memo->Text(), "kept");
    memo->loadFromFile(utf8(big), 2000);
    EXPECT_EQ(memo->Text().size(), 2000u);
}

} // namespace
} // namespace mirelo::ui

namespace mirelo::ui {
namespace {

TEST_F(MemoTest, KeyReleaseRunsOnKeyUpWithTheVirtualKeyButNotForRepeats)
{
    std::vector<int> ups;
    memo->OnKeyUp = [&](int key) { ups.push_back(key); };
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // The last argument marks the event as auto-repeat, which a held key sends again and again;
    // only the real release may reach OnKeyUp.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
    QKeyEvent back(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(memo->widget(), &release);
    QCoreApplication::sendEvent(memo->widget(), &repeat);
    QCoreApplication::sendEvent(memo->widget(), &back);
    // A letter arrives as its capital, whatever text it types, and Backspace as 8.
    EXPECT_EQ(ups, (std::vector<int>{'A', 8}));
}

} // namespace
} // namespace mirelo::ui

namespace mirelo::ui {
namespace {

// The input part as the form drives it: key-down sees every key, Enter
// without Ctrl is the form's commit (and is swallowed there).
class InputPartTest : public MemoTest {
protected:
    int commits = 0;
    std::vector<int> pressed;
    void SetUp() override
    {
        MemoTest::SetUp();
        // A key set to 0 goes no further: it reaches no key press handler and puts nothing in the
        // text. Ctrl+Enter keeps its value and goes on to the box.
        memo->OnKeyDown = [this](int& key, ShiftState shift) {
            if (key == kVkReturn && !shift.ctrl) {
                ++commits;
                key = 0;
            }
        };
        memo->OnKeyPress = [this](char& key) { pressed.push_back(key); };
        memo->SetFocus();
    }
    QWidget* w() const { return memo->widget(); }
};

TEST_F(InputPartTest, CtrlEnterPutsALineBreakAtTheCaretAndIsNoCommit)
{
    testing::keyClicks(w(), QStringLiteral("ab"));
    ASSERT_EQ(memo->Text(), "ab");
    memo->setSelStart(1);
    testing::keyClick(w(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), "a\r\nb");
    // The caret stood at 1 and the break takes two bytes, so it ends up at 3, before the "b".
    EXPECT_EQ(memo->SelStart(), 3);
    EXPECT_EQ(memo->lines(), (std::vector<Bytes>{"a", "b"}));
    EXPECT_EQ(shown(), QStringLiteral("a\nb"));
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(pressed, (std::vector<int>{'a', 'b', 10})) << "Ctrl+Enter is a line feed to the key press";

    testing::keyClick(w(), Qt::Key_Return);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(memo->Text(), "a\r\nb") << "the form's commit key puts nothing in";

    // Without a form handler a plain Enter is a line break too; a key press
    // handler can swallow it.
    memo->OnKeyDown = nullptr;
    memo->setSelStart(static_cast<int>(memo->Text().size()));
    testing::keyClick(w(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(memo->Text(), "a\r\nb\r\n");
    // A plain Enter arrives as 13, a Ctrl+Enter as 10, so this handler stops only the plain one.
    memo->OnKeyPress = [](char& key) { key = key == 13 ? 0 : key; };
    testing::keyClick(w(), Qt::Key_Return);
    EXPECT_EQ(memo->Text(), "a\r\nb\r\n");
}

TEST_F(InputPartTest, CtrlZRestoresTheTextACutTookAndTakesBackTyping)
{
    memo->setText(sj("字幕の一行"));
    memo->selectAll();
    const int before = changes;
    EXPECT_EQ(memo->cutSelection(), sj("字幕の一行"));
    EXPECT_EQ(memo->Text(), "");
    EXPECT_EQ(changes, before + 1);
    testing::keyClick(w(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), sj("字幕の一行"));
    EXPECT_EQ(shown(), QStringLiteral("字幕の一行"));
    EXPECT_EQ(memo->SelText(), sj("字幕の一行")) << "what came back is selected";
    EXPECT_EQ(changes, before + 2);

    // Typing in a row is one step, a line break another; a cut of part of
    // the text comes back where it was.
    memo->setSelStart(static_cast<int>(memo->Text().size()));
    testing::keyClicks(w(), QStringLiteral("abc"));
    testing::keyClick(w(), Qt::Key_Return, Qt::ControlModifier);
    testing::keyClicks(w(), QStringLiteral("d"));
    EXPECT_EQ(memo->Text(), sj("字幕の一行") + "abc\r\nd");
    // Bytes 4 to 7 are the third and fourth characters, の and 一, as the two kanji before them take
    // 4 bytes.
    memo->setSelStart(4);
    memo->setSelLength(4);
    EXPECT_EQ(memo->cutSelection(), sj("の一"));
    // Four undos, newest first: the cut, the "d", the line break, and "abc" as one step. The
    // setText at the start is no step of its own.
    for (const Bytes& expected : {sj("字幕の一行") + "abc\r\nd", sj("字幕の一行") + "abc\r\n", sj("字幕の一行") + "abc",
                                  sj("字幕の一行")}) {
        memo->undo();
        EXPECT_EQ(memo->Text(), expected);
    }
    EXPECT_EQ(shown(), QStringLiteral("字幕の一行"));

    // A change from code cannot be undone and ends what could be.
    testing::keyClicks(w(), QStringLiteral("x"));
    memo->clear();
    EXPECT_FALSE(memo->CanUndo());
    testing::keyClick(w(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), "");
    // Read-only stops the user's cut, which returns nothing, but not setText from code.
    memo->setReadOnly(true);
    memo->setText("keep");
    memo->selectAll();
    EXPECT_EQ(memo->cutSelection(), "");
    EXPECT_EQ(memo->Text(), "keep");
}

} // namespace
} // namespace mirelo::ui

namespace mirelo::ui {
namespace {

// A box of numbered lines that shows a few of them at a time.
class MemoScrollTest : public MemoTest {
protected:
    void SetUp() override
    {
        MemoTest::SetUp();
        form.setBounds(0, 0, 400, 300);
        memo->setBounds(0, 0, 300, 120);
        memo->setWordWrap(false);
        Bytes all;
        for (int i = 0; i < 40; ++i)
            all += "line " + std::to_string(i) + "\r\n";
        memo->setText(all);
        memo->setSelStart(0);
    }
    QPlainTextEdit* te() const { return static_cast<QPlainTextEdit*>(memo->widget()); }
    // The line the widget shows at its top, read from what it paints there.
    Bytes shownTopLine() const
    {
        // A point just inside the top left corner lies in the first line shown. The block is the
        // whole paragraph, so this names a row only while wrap is off.
        const QTextCursor c = te()->cursorForPosition(QPoint(4, 4));
        return text::fromQString(c.block().text());
    }
};

TEST_F(MemoScrollTest, TheBoxScrollsSoThatALineIsItsTopLineAsFarAsItScrolls)
{
    for (const int line : {10, 3, 25, 0}) {
        memo->setTopLine(line);
        EXPECT_EQ(memo->TopLine(), line);
        EXPECT_EQ(shownTopLine(), "line " + std::to_string(line));
    }
    // Past the last page the last page shows, and its top is the top line.
    memo->setTopLine(39);
    // The exact value depends on the font's line height, so only its range is checked: several
    // lines fit below the top one, which keeps it under 39.
    const int last = memo->TopLine();
    EXPECT_GT(last, 25);
    EXPECT_LT(last, 39);
    EXPECT_EQ(shownTopLine(), "line " + std::to_string(last));
    memo->setTopLine(1000);
    EXPECT_EQ(memo->TopLine(), last);
    memo->setTopLine(-5);
    EXPECT_EQ(memo->TopLine(), 0);

    // The user's scrolling is the box's top line too.
    te()->verticalScrollBar()->setValue(7);
    EXPECT_EQ(memo->TopLine(), 7);

    // A hidden box keeps the line and shows it when it shows again.
    form.Hide();
    EXPECT_EQ(memo->TopLine(), 7);
    memo->setTopLine(12);
    EXPECT_EQ(memo->TopLine(), 12);
    // A line added while hidden takes the caret to the end of the text, far below the view;
    // showing the form must not scroll after it.
    memo->addLine("line 40");
    form.Show();
    EXPECT_EQ(memo->TopLine(), 12);
    EXPECT_EQ(shownTopLine(), "line 12");

    // So does a box never shown yet, whose caret lies above the line.
    Form other{app, "Form2", sj("テスト")};
    other.setBounds(0, 0, 400, 300);
    auto* fresh = Control::create<Memo>(&other, "RichEdit3");
    fresh->setBounds(0, 0, 300, 120);
    fresh->setWordWrap(false);
    fresh->setText(memo->Text());
    fresh->setTopLine(20);
    other.Show();
    EXPECT_EQ(fresh->TopLine(), 20);
    EXPECT_EQ(text::fromQString(static_cast<QPlainTextEdit*>(fresh->widget())->cursorForPosition(QPoint(4, 4)).block().text()),
              "line 20");
}

TEST_F(MemoScrollTest, AWrappedRowIsALineTheBoxScrollsTo)
{
    memo->setWordWrap(true);
    const Bytes word = "abcdefghij ";
    Bytes paragraph;
    for (int i = 0; i < 80; ++i)
        paragraph += word;
    memo->setText("first\r\n" + paragraph + "\r\nlast");
    ASSERT_GT(memo->lineCount(), 12) << "the long paragraph takes more rows than the box shows";
    memo->setTopLine(3);
    EXPECT_EQ(memo->TopLine(), 3);
    // Counted in the widget's characters: the row "first", 1 for its break, then two rows of the
    // paragraph, which have no break between them. The text is ASCII, so bytes and characters
    // agree.
    EXPECT_EQ(te()->cursorForPosition(QPoint(4, 4)).position(), static_cast<int>(memo->lines()[0].size() + 1 +
                                                                                  memo->lines()[1].size() +
                                                                                  memo->lines()[2].size()))
        << "the widget shows the third row of the paragraph at its top";
}

TEST_F(MemoScrollTest, AHiddenBoxGivesItsMetricsScrollsByLinesAndBringsTheCaretIntoView)
{
    form.Hide();
    // The class library's font height: negative pixels at 96 dots an inch.
    struct FontCase {
        int size;
        int height;
    };
    // A positive size is in points of 1/72 inch: 9 x 96 / 72 = 12, and 10 gives 13.3, rounded to
    // 13. A negative size is already in pixels and stays as it is.
    for (const FontCase c : {FontCase{9, -12}, FontCase{12, -16}, FontCase{10, -13}, FontCase{-20, -20}}) {
        FontSpec f = memo->font();
        f.Size = c.size;
        memo->setFont(f);
        EXPECT_EQ(memo->fontHeight(), c.height) << c.size;
    }
    // The last case left a 20-pixel font; the line counts below need the small one back.
    FontSpec f = memo->font();
    f.Size = 9;
    memo->setFont(f);
    memo->setBounds(0, 0, 300, 308);
    // The frame takes 4 pixels above and 4 below: 308 - 8 = 300. The same 8 give the 112 at the
    // end for a height of 120.
    EXPECT_EQ(memo->clientHeight(), 300) << "inside the frame, from the set bounds while hidden";
    memo->setBounds(0, 0, 300, 120);

    memo->setTopLine(10);
    memo->scrollLines(5);
    EXPECT_EQ(memo->TopLine(), 15);
    memo->scrollLines(-3);
    EXPECT_EQ(memo->TopLine(), 12);
    memo->scrollLines(-100);
    EXPECT_EQ(memo->TopLine(), 0) << "not above the first line";
    memo->scrollLines(1000);
    const int last = memo->TopLine();
    EXPECT_GT(last, 25) << "as far as the last page";

    // The caret's line below the view comes in at the bottom, above it at
    // the top; inside the view nothing moves.
    memo->setTopLine(0);
    memo->selectLine(30);
    // selectLine selects the whole line; a length of 0 leaves just the caret at its start.
    memo->setSelLength(0);
    memo->scrollCaret();
    const int top = memo->TopLine();
    EXPECT_GT(top, 0);
    EXPECT_LE(top, 30);
    memo->scrollCaret();
    EXPECT_EQ(memo->TopLine(), top) << "already in view";
    memo->selectLine(top + 1);
    memo->setSelLength(0);
    memo->scrollCaret();
    EXPECT_EQ(memo->TopLine(), top);
    memo->selectLine(2);
    memo->setSelLength(0);
    memo->scrollCaret();
    EXPECT_EQ(memo->TopLine(), 2);

    // Shown, the widget's own view is what scrolls.
    form.Show();
    EXPECT_EQ(shownTopLine(), "line 2");
    memo->scrollLines(4);
    EXPECT_EQ(shownTopLine(), "line 6");
    memo->selectLine(35);
    memo->setSelLength(0);
    memo->setTopLine(0);
    memo->scrollCaret();
    EXPECT_GT(memo->TopLine(), 20) << "the caret's line is in view";
    EXPECT_EQ(memo->clientHeight(), 112);
}



TEST_F(MemoScrollTest, TheSearchKeepsToAByteRangeAndTheCaretScrollsIntoView)
{
    const Bytes all = memo->Text();
    const int at = memo->findText("line 30", 0, 1 << 30, {});
    EXPECT_EQ(memo->line(memo->lineAt(at)), "line 30");
    EXPECT_EQ(memo->findText("line 30", 0, at + 6, {}), -1) << "wholly inside the range";
    EXPECT_EQ(memo->findTextBefore("line 3", at, {true, true}), static_cast<int>(all.find("line 3\r")));

    // Down: the caret's line becomes the last line shown; up: the top one.
    memo->setSelStart(at);
    memo->scrollCaret();
    const int top = memo->TopLine();
    EXPECT_LT(top, 30);
    EXPECT_GT(top, 20);
    memo->setTopLine(top - 1);
    EXPECT_EQ(memo->TopLine(), top - 1) << "one line further up hides it";
    memo->scrollCaret();
    EXPECT_EQ(memo->TopLine(), top) << "as little as it takes";
    memo->setSelStart(memo->findText("line 2\r", 0, 1 << 30, {}));
    memo->scrollCaret();
    EXPECT_EQ(memo->TopLine(), 2);
    memo->scrollCaret();
    EXPECT_EQ(memo->TopLine(), 2) << "a shown line moves nothing";
}

TEST_F(MemoTest, ALineIsSelectedWithItsLineBreakAndPositionsFindTheirLine)
{
    form.setBounds(0, 0, 400, 300);
    memo->setBounds(0, 0, 300, 120);
    memo->setText(sj("一行目\r\n\r\nab\r\ncd"));
    // The lines start at bytes 0, 8, 10 and 14, and the text ends at 16. A line past the last
    // selects nothing and puts the caret at the end.
    const struct {
        int line;
        int selStart;
        Bytes selected;
    } selections[] = {
        {0, 0, sj("一行目\r\n")}, {1, 8, "\r\n"}, {2, 10, "ab\r\n"}, {3, 14, "cd"}, {4, 16, ""}, {9, 16, ""},
    };
    for (const auto& c : selections) {
        memo->selectLine(c.line);
        EXPECT_EQ(memo->SelStart(), c.selStart) << c.line;
        EXPECT_EQ(memo->SelText(), c.selected) << c.line;
    }
    const std::pair<int, int> positions[] = {{0, 0}, {6, 0}, {7, 0}, {8, 1}, {10, 2}, {13, 2}, {14, 3}, {16, 3}, {99, 3}};
    for (const auto& [pos, line] : positions)
        EXPECT_EQ(memo->lineAt(pos), line) << pos;
    memo->setText("ab\r\n");
    EXPECT_EQ(memo->lineAt(4), 1) << "after a final line break the caret stands below the last line";
    memo->selectLine(0);
    EXPECT_EQ(memo->SelText(), "ab\r\n");

    // A row that word wrap made ends where the next one begins.
    memo->setWordWrap(true);
    Bytes paragraph;
    for (int i = 0; i < 20; ++i)
        paragraph += "abcdefghij ";
    memo->setText(paragraph + "\r\nz");
    // With more than three rows the paragraph has at least three, so row 0 is not its last and
    // ends without a break.
    ASSERT_GT(memo->lineCount(), 3);
    memo->selectLine(0);
    EXPECT_EQ(memo->SelText(), memo->line(0));
    // The last row is "z", so the one before it is the paragraph's last, and this one does end in
    // CR LF.
    memo->selectLine(memo->lineCount() - 2);
    EXPECT_EQ(memo->SelText(), memo->line(memo->lineCount() - 2) + "\r\n");
}

// The index as its form drives it: every key is taken away from the box
// unless Alt is held.
TEST_F(InputPartTest, AKeyWithAltHeldThatTheFormLeavesGoesOnToTheBoxAsTheKeyAlone)
{
    memo->setText("ab\r\ncd\r\n");
    memo->setSelStart(0);
    std::vector<int> downs;
    memo->OnKeyDown = [&](int& key, ShiftState shift) {
        downs.push_back(key);
        if (!shift.alt)
            key = 0;
    };
    testing::keyClick(w(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    testing::keyClick(w(), Qt::Key_Down);
    EXPECT_EQ(memo->Text(), "ab\r\ncd\r\n");
    EXPECT_EQ(memo->SelStart(), 0);

    testing::keyClick(w(), Qt::Key_Down, Qt::AltModifier);
    // "ab" and its break are 4 bytes, so the caret stands before "cd".
    EXPECT_EQ(memo->SelStart(), 4) << "the caret went down a line";
    testing::keyClick(w(), Qt::Key_X, Qt::AltModifier, QStringLiteral("x"));
    EXPECT_EQ(memo->Text(), "ab\r\nxcd\r\n");
    EXPECT_EQ(pressed, (std::vector<int>{'x'})) << "typed as the key alone";
    testing::keyClick(w(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(memo->Text(), "ab\r\nx\r\ncd\r\n");
    // Takes back the whole break, CR and LF together, with one key.
    testing::keyClick(w(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(memo->Text(), "ab\r\nxcd\r\n");
    // The form saw each key once, the modifier keys among them.
    const std::vector<int> expected = {'X', kVkDown, kVkMenu, kVkDown, kVkMenu, 'X',
                                       kVkMenu, kVkReturn, kVkMenu, kVkBack};
    // Six clicks give ten key-downs, because each of the four with Alt sends the Alt key first.
    EXPECT_EQ(downs, expected);
}

} // namespace
} // namespace mirelo::ui
