#pragma once
// The spinner (up-down) that stands beside a numeric edit: two arrow
// buttons that step a position within Min..Max.
//
// - Setting Position from code runs nothing (settings and the edits' own
//   handlers set it that way); it is held within Min..Max.
// - The user's click on an arrow moves the position by Increment, never past
//   Min or Max (no wrap), and runs OnClick, also at the end of the range,
//   where the position stays.
// - Before it moves, the user's click runs OnChanging (a form marks its
//   page edited there, before the box the spinner writes changes).
//
// The edit, not the spinner, holds the value the program reads; the two
// helpers below are the pairing every such edit follows.

#include "platform/ui/controls.h"

namespace mirelo::ui {

class UpDown : public Control {
public:
    enum class Direction { Up, Down };

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Increment() const { return increment_; }
    int Position() const { return position_; }
    // A new range takes the position into it; nothing runs.
    void setMin(int v);
    void setMax(int v);
    void setIncrement(int v) { increment_ = v; }
    // From code: held within Min..Max; runs nothing.
    void setPosition(int p);

    std::function<void()> OnClick;
    // The user's arrow, before the position moves; never from code.
    std::function<void()> OnChanging;
    // The user's click on an arrow (only while visible and enabled).
    void Click(Direction d);

protected:
    friend class Control;
    UpDown(Control* parent, std::string name, int min = 0, int max = 100, int position = 0);

private:
    // Within Min..Max; with Min above Max, Min (a range set the wrong way
    // round holds one value rather than none).
    int held(long long p) const;
    int min_;
    int max_;
    int increment_ = 1;
    int position_;
};

// A click on the spinner: its position in decimal goes into the edit, which
// runs the edit's change handler when the text changes.
void writePositionInto(const UpDown& spinner, Edit& edit);
// The last step of the edit's change handler: the spinner takes the typed
// value when its position in decimal differs from the text. The spinner
// holds the value within its range while the edit keeps the text, so the
// range does not bound what can be typed. A text that is not an integer
// raises text::ConvertError, and the spinner keeps its position.
void followEdit(UpDown& spinner, const Edit& edit);

} // namespace mirelo::ui
