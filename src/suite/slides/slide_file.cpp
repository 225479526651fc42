/*
 * Converts between the bytes of a page file and its lines, and puts those conversions around the
 * platform's whole-file read and atomic write. A load runs from bytes to lines to a size in
 * textBytes, which the size notice is then judged by; a save joins the lines first and hands over
 * one finished text. Failures travel as an outcome with error text, and slideFileReadError turns
 * the outcome into words for the user.
 */
#include "suite/slides/slide_file.h"

#include "platform/text/cp932.h"

namespace mirelo::slides {

std::vector<std::string> slideFileLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Input that ends in a break leaves the loop here, so "a\r\n" gives one line with no empty one
    // after it, and empty input gives none.
    while (from < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", from);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(from));
            break;
        }
        lines.emplace_back(bytes.substr(from, end - from));
        // CR LF is stepped over as one break, while LF CR counts as two: "a\n\rb" gives "a", ""
        // and "b". The bound is tested before the next byte is read, for a CR that ends the input.
        from = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::string slideFileText(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const std::string& l : lines)
        size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (const std::string& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

SlideFileRead readSlideFile(const std::filesystem::path& file, std::size_t limit)
{
    sys::FileRead r = sys::readWholeFile(file, limit);
    SlideFileRead out;
    out.outcome = r.outcome;
    out.error = std::move(r.error);
    if (!r.ok())
        return out;
    out.lines = slideFileLines(r.bytes);
    // Counts two bytes a break whatever the file used: "a\nb" is 3 bytes on disk and 6 here.
    for (const std::string& l : out.lines)
        out.textBytes += l.size() + 2;
    return out;
}

bool writeSlideFile(const std::filesystem::path& file, const std::vector<std::string>& lines, std::string* error)
{
    return sys::writeFileAtomically(file, slideFileText(lines), error);
}

std::string slideFileReadError(const std::filesystem::path& file, const SlideFileRead& read)
{
    const char* why = read.outcome == sys::FileRead::Outcome::Missing    ? " を開けません"
                      : read.outcome == sys::FileRead::Outcome::TooLarge ? " は大きすぎて読み込めません"
                                                                          : " を読み込めません";
    return text::sj("ファイル ") + text::sj(file.string()) + text::sj(why);
}

std::optional<std::string> slideFileSizeNotice(std::size_t textBytes, std::string_view utf8Lead)
{
    // The division drops the remainder, so the smallest size named is 19 (20000 / 1024).
    if (textBytes < kSlideFileNoticeBytes)
        return std::nullopt;
    return text::sj(utf8Lead) + text::intToStr(static_cast<long long>(textBytes / 1024)) +
           text::sj("Ｋバイトです。\n\n"
                    "正常なパソコンなら１０００Ｋバイト以上の前ロールを読み込んでも問題ありません。\n"
                    "もし、自分のパソコンに自信が持てない時は、念のため２０Ｋバイトくらいにしてください。 \n\n"
                    "パソコンを長時間使用したり、他のソフトを使ったりすると、リソースやメモリーが不足して\n"
                    "文字化けしたり、前ロールの一部が欠落するなど、動作がおかしくなる場合があります。\n"
                    "あなたのパソコンで問題が無いか、事前に、本番と同じ操作・時間でチェックする事をお勧めします。\n"
                    "もし不具合が出た場合は、Ｍｉｒｅｌｏ以外のソフトを使わない、Ｗｉｎｄｏｓを定期的に再起動するなどしてください。");
}

} // namespace mirelo::slides
