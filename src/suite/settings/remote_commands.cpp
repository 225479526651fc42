#include "suite/settings/remote_commands.h"

#include "suite/settings/setting_line.h"
#include "suite/settings/settings_saving.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <string_view>

namespace mirelo::settings {

namespace {

constexpr ApplyStep kNext = ApplyStep::Next;
constexpr ApplyStep kEnd = ApplyStep::End;

bool isTrue(const std::string& value) { return value == "true"; }

// The pad's pen widths: 1, 2, 4 .. 128.
bool isPenWidthCode(int width) { return width >= 1 && width <= 128 && (width & (width - 1)) == 0; }

// Whether a name ends so, in either case (the ASCII tail of a CP932 name is
// its own characters: no trail byte is a dot).
bool endsWithNoCase(const std::string& name, std::string_view tail)
{
    if (name.size() < tail.size())
        return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const char c = name[name.size() - tail.size() + i];
        if (c != tail[i] && !(c >= 'A' && c <= 'Z' && c - 'A' + 'a' == tail[i]))
            return false;
    }
    return true;
}

// 607, 609, 610: answered only while there is a partner, and the answer
// ends the application (the memo is emptied for it).
ApplyStep reply(RemoteCommandView& v, int key)
{
    if (!v.hasPartner())
        return kNext;
    sendSettingsReply(v, replyLinesFor(key, v.replyKeys(), v.replyValues(), v.lineSpacingText()));
    return kEnd;
}

// What a missing file or picture costs: the reply, and the rest of the
// lines, which the reply's emptied memo no longer holds.
ApplyStep fileMissing(RemoteCommandView& v)
{
    v.replyFileMissing();
    return kEnd;
}

using V = RemoteCommandView;
using S = const std::string&;
using enum CommandNeeds;

constexpr RemoteCommandRow kShared[] = {
    {600, True, [](V& v, S) { v.redrawFromMetrics(); return kNext; }},
    {603, AnyValue, [](V& v, S value) { v.showPartnerMessage(value); return kNext; }},
    {607, True, [](V& v, S) { return reply(v, 607); }},
    {608, True, [](V& v, S) { v.autoLineSpacing(); return kNext; }},
    {609, True, [](V& v, S) { return reply(v, 609); }},
    {610, True, [](V& v, S) { return reply(v, 610); }},
    {612, TrueOnDisplayPage,
     [](V& v, S) {
         v.toggleFrameless();
         v.focusAfterFramelessToggle();
         return kNext;
     }},
    {613, TrueOnDisplayPage, [](V& v, S) { v.refreshFramelessScreen(); return kNext; }},
    {614, TrueOnDisplayPage, [](V& v, S) { v.autoAdjustFramelessMetrics(); return kNext; }},
    {620, AnyValue,
     [](V& v, S value) {
         // A value that is no integer stops the application here. The
         // senders never send a step below 1; one would stop the scroll
         // (and divide by it).
         const int step = integerValue(value);
         if (step < 1)
             v.scrollStepRefused(value);
         else
             v.takeScrollStep(step, value);
         return kNext;
     }},
};

// Background picture 1 cleared ("消去") or loaded; the later build repaints
// after a load.
ApplyStep backgroundCommand(V& v, S value, bool repaintAfterLoad)
{
    if (value == text::sj("消去")) {
        v.clearBackgroundPicture();
        return kNext;
    }
    if (!v.loadBackgroundPicture(value))
        return fileMissing(v);
    if (repaintAfterLoad)
        v.repaintScreensWhileIdle();
    return kNext;
}

// A pen colour code the partner may set: 1 to 7, and 8 where the pad has
// the eighth colour.
ApplyStep penColourCommand(V& v, S value, int highestColour)
{
    const int colour = integerValue(value);
    if (colour >= 1 && colour <= highestColour && colour != v.padPenColour())
        v.penColourFromPartner(colour);
    return kNext;
}

constexpr RemoteCommandRow kDisplay[] = {
    {601, AnyValue, [](V& v, S value) { v.coverStaysOnTop(isTrue(value)); return kNext; }},
    {602, AnyValue, [](V& v, S value) { return backgroundCommand(v, value, false); }},
    {604, AnyValue, [](V& v, S) { v.toggleBackground(); return kNext; }},
    {605, AnyValue, [](V& v, S value) { v.showBackground(isTrue(value)); return kNext; }},
    {606, AnyValue, [](V& v, S value) { v.keepScreenAndTelopInFront(isTrue(value)); return kNext; }},
    {611, AnyValue, [](V& v, S value) { v.takePartnerLineSpacing(value); return kNext; }},
    {615, AnyValue,
     [](V& v, S value) {
         if (value.empty())
             return kNext;
         // Only a settings file, and only a bare name of the folder:
         // anything else is answered as a file that is not there. A page
         // saved from the settings would run what a partner typed into them.
         if (!isSettingsFileName(value) || !v.saveSettingsAs(value))
             return fileMissing(v);
         return kEnd;
     }},
    {616, True, [](V& v, S) { return v.saveStartupSettings() ? kEnd : kNext; }},
    {617, AnyValue,
     [](V& v, S value) {
         if (value.empty())
             return kNext;
         return v.applySettingsFile(value) ? kEnd : fileMissing(v);
     }},
    {618, AnyValue,
     [](V& v, S value) {
         if (!value.empty() && value[0] == '*') {
             v.setWebCover(webAddressFromValue(value));
             return kNext;
         }
         if (!v.programFileExists(value))
             return fileMissing(v);
         v.setWebCover(value);
         return kNext;
     }},
    {619, AnyValue, [](V& v, S) { v.redrawScreens(); return kNext; }},
    {621, True, [](V& v, S) { v.clearHandwriting(); return kNext; }},
    {622, AnyValue,
     [](V& v, S value) {
         const int width = integerValue(value);
         if (isPenWidthCode(width) && width != v.padPenWidth())
             v.penWidthFromPartner(width);
         return kNext;
     }},
    {623, AnyValue, [](V& v, S value) { return penColourCommand(v, value, 7); }},
    {624, True, [](V& v, S) { v.holdScroll(); return kNext; }},
    {625, True, [](V& v, S) { v.releaseScroll(); return kNext; }},
};

constexpr RemoteCommandRow kLaterDisplay[] = {
    {602, AnyValue, [](V& v, S value) { return backgroundCommand(v, value, true); }},
    {623, AnyValue, [](V& v, S value) { return penColourCommand(v, value, 8); }},
    {626, True, [](V& v, S) { v.refreshCoverPicture(); return kNext; }},
};

// The rows of the keys, taken from the shared and the display rows.
std::vector<RemoteCommandRow> rowsOfKeys(std::initializer_list<int> keys)
{
    std::vector<RemoteCommandRow> out;
    for (int key : keys)
        for (std::span<const RemoteCommandRow> part : {std::span<const RemoteCommandRow>(kShared),
                                                        std::span<const RemoteCommandRow>(kDisplay)})
            for (const RemoteCommandRow& row : part)
                if (row.key == key)
                    out.push_back(row);
    return out;
}

} // namespace

std::span<const RemoteCommandRow> olderRemoteCommands()
{
    static const std::vector<RemoteCommandRow> rows = rowsOfKeys({600, 601, 602, 603, 604, 605});
    return rows;
}

std::span<const RemoteCommandRow> olderTwinRemoteCommands()
{
    static const std::vector<RemoteCommandRow> rows = rowsOfKeys({600, 601, 602, 603, 604});
    return rows;
}

std::span<const RemoteCommandRow> sharedRemoteCommands() { return kShared; }

std::span<const RemoteCommandRow> displayRemoteCommands() { return kDisplay; }

std::span<const RemoteCommandRow> laterDisplayRemoteCommands() { return kLaterDisplay; }

RemoteCommandTable::RemoteCommandTable(std::initializer_list<std::span<const RemoteCommandRow>> parts,
                                       int lastCommand)
    : rows_(static_cast<std::size_t>(std::max(0, lastCommand - kFirstRemoteCommand + 1))), lastCommand_(lastCommand)
{
    for (std::span<const RemoteCommandRow> part : parts)
        for (const RemoteCommandRow& row : part)
            if (isCommand(row.key))
                rows_[static_cast<std::size_t>(row.key - kFirstRemoteCommand)] = row;
}

const RemoteCommandRow* RemoteCommandTable::find(int key) const
{
    if (!isCommand(key))
        return nullptr;
    const RemoteCommandRow& row = rows_[static_cast<std::size_t>(key - kFirstRemoteCommand)];
    return row.act ? &row : nullptr;
}

ApplyStep RemoteCommandTable::run(RemoteCommandView& view, int key, const std::string& value) const
{
    if (!isCommand(key))
        return ApplyStep::NotACommand;
    const RemoteCommandRow* row = find(key);
    if (!row)
        return kNext;
    switch (row->needs) {
    case AnyValue:
        break;
    case True:
        if (!isTrue(value))
            return kNext;
        break;
    case TrueOnDisplayPage:
        if (!isTrue(value) || !view.displayPageActive())
            return kNext;
        break;
    }
    return row->act(view, value);
}

void sendSettingsReply(RemoteCommandView& view, const std::vector<std::string>& lines)
{
    view.emptyMemo();
    for (const std::string& datagram : batchDatagrams(lines))
        view.sendToPartnerMonitor(datagram);
}

bool isSettingsFileName(const std::string& name) { return endsWithNoCase(name, ".dp9"); }

} // namespace mirelo::settings
