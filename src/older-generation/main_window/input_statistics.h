#pragma once
// The input counters of the older generation, kept together on the main
// window: the input part's keys and commits, the undos and the trimmed
// display count into them; the input status window shows them.

namespace mirelo::older {

struct InputStatistics {
    int KeystrokeCount = 0;
    int BackSpaceCount = 0;
    int EscClearCount = 0;
    int SendCount = 0;
    int OwnBytesInPeriod = 0;
    int UndoCount = 0;
    int OwnUndoCount = 0;
    int UndoBytes = 0;
    int OwnUndoBytes = 0;
    int TrimmedLines = 0;
    int TrimmedBytes = 0;
};

} // namespace mirelo::older
