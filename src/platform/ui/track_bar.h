#pragma once
// The slider (track bar): a thumb on a horizontal or vertical bar at a
// position within Min..Max, with tick marks every Frequency positions and a
// selection (SelStart..SelEnd) drawn as a band along the bar. A vertical
// bar has Min at its top, as the class library's.
//
// - Setting Position from code runs OnChange synchronously, once, and only
//   when the position really changes; it is held within Min..Max, so a value
//   beyond the range that lands on the present end runs nothing.
// - A new range takes the position into it, and runs OnChange when that
//   moves the position.
// - The user's move (drag, click on the bar, arrow or page keys) sets the
//   position and runs OnChange the same way.
// - OnKeyDown sees each key pressed on the bar first; a handler that sets
//   the key to 0 keeps it from the bar's own key handling. A position it
//   sets runs OnChange at once, nested inside it.

#include "platform/ui/controls.h"

namespace mirelo::ui {

class TrackBar : public Control {
public:
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void setMin(int v);
    void setMax(int v);
    void setPosition(int p);

    // Positions between tick marks (0: none).
    int Frequency() const { return frequency_; }
    void setFrequency(int v);
    // The step of an arrow key and of a page key or a click beside the thumb.
    int LineSize() const { return lineSize_; }
    void setLineSize(int v);
    int PageSize() const { return pageSize_; }
    void setPageSize(int v);
    enum class Orientation { Horizontal, Vertical };
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation o);
    // The selection band, in positions; runs nothing. An end before the
    // start shows no band.
    int SelStart() const { return selStart_; }
    int SelEnd() const { return selEnd_; }
    void setSelStart(int v);
    void setSelEnd(int v);
    // Whether Tab reaches the bar (it still takes the focus by a click).
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool on);

    std::function<void()> OnChange;
    std::function<void(int& key, ShiftState shift)> OnKeyDown;

protected:
    friend class Control;
    TrackBar(Control* parent, std::string name, int min = 0, int max = 10, int position = 0);
    bool handleEvent(QEvent* e) override;

private:
    // Within Min..Max; with Min above Max, Min (as the spinner holds it).
    int held(long long p) const;
    // The position becomes p (held); OnChange when it moved.
    void moveTo(long long p);
    void syncWidget();
    int min_;
    int max_;
    int position_;
    int frequency_ = 1;
    int lineSize_ = 1;
    int pageSize_ = 5;
    bool tabStop_ = true;
    bool syncing_ = false;
    Orientation orientation_ = Orientation::Horizontal;
    int selStart_ = 0;
    int selEnd_ = 0;
};

} // namespace mirelo::ui
