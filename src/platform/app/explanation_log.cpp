#include "platform/app/explanation_log.h"

#include "platform/text/cp932.h"

#include <stdexcept>

namespace mirelo::app {

void ExplanationLog::append(const std::string& tag, const std::string& text)
{
    const LocalDateTime now = services_.clock().now();
    const std::string stamp = shortDateText(now) + "-" + longTimeText(now.time);
    appendLine(stamp + ":" + tag + text);
}

void ExplanationLog::tellProgramFolder()
{
    const std::string tag = text::sj("プログラムフォルダ：");
    append(tag, text::sj(services_.programFolder.string()));
    if (!services_.programFolderProblem.empty())
        append(tag, text::sj("作れないか書き込めないため、設定や記録のファイルは保存されません。"));
}

void ExplanationLog::tellMissingVideo()
{
    if (!services_.mediaPlayer().showsVideo())
        append(text::sj("動画："), text::sj("この版は Qt Multimedia なしで作られたため、スライドの動画は表示されません。"));
}

void ExplanationLog::appendLine(const std::string& line)
{
    const int lines = page_.lineCount();
    if (lines >= kMaxLines)
        dropFirstLines(lines - (kMaxLines - kTrimBatch));
    page_.addLine(line);
    // A text with line breaks of its own can pass the bound at once.
    if (const int after = page_.lineCount(); after > kMaxLines)
        dropFirstLines(after - (kMaxLines - kTrimBatch));
}

void ExplanationLog::dropFirstLines(int count)
{
    // The page does not wrap, so its lines are the paragraphs of its text.
    const std::string all = page_.Text();
    std::size_t cut = 0;
    for (int i = 0; i < count && cut < all.size(); ++i) {
        const std::size_t at = all.find("\r\n", cut);
        cut = at == std::string::npos ? all.size() : at + 2;
    }
    if (cut == 0)
        return;
    // One edit for the whole batch; a selection the reader made below the
    // cut stays on the same text.
    const int selStart = page_.SelStart(), selLength = page_.SelLength();
    page_.setSelStart(0);
    page_.setSelLength(static_cast<int>(cut));
    page_.setSelText({});
    if (selStart >= static_cast<int>(cut)) {
        page_.setSelStart(selStart - static_cast<int>(cut));
        page_.setSelLength(selLength);
    }
}

void DatagramFailureReport::report(std::exception_ptr failure)
{
    // The box the application shows runs the loop while it is open, and
    // the next datagram that fails the same way would open the next box
    // inside it, without end as long as a peer keeps sending. One box at a
    // time: what fails while it is open goes to the explanation page.
    if (showing_) {
        std::string message = "unknown error";
        try {
            std::rethrow_exception(failure);
        } catch (const text::ConvertError& e) {
            message = e.message();
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
        }
        log_.append(text::sj("受信処理エラー："), message);
        return;
    }
    showing_ = true;
    app_.showException(failure);
    showing_ = false;
}

} // namespace mirelo::app
