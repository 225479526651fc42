#pragma once
// Placing a control at its position, as a form resource does, and laying
// controls out for the size of their area.

#include "platform/ui/controls.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mirelo::ui {

template <typename T, typename... A>
T* place(Control* parent, const char* name, int left, int top, int width, int height, A&&... args)
{
    T* c = Control::create<T>(parent, name, std::forward<A>(args)...);
    c->setBounds(left, top, width, height);
    return c;
}

// Every label below the control, groups, panels and pages included, in the
// order they were made.
inline void eachLabel(const Control& c, const std::function<void(Label&)>& visit)
{
    for (const std::unique_ptr<Control>& child : c.children()) {
        if (auto* label = dynamic_cast<Label*>(child.get()))
            visit(*label);
        eachLabel(*child, visit);
    }
}

// A panel docked at the foot of an area of width x height keeps its height
// there; the panel above fills what is left, all of the area while the foot
// panel is hidden.
inline void fillAboveFoot(Control& fill, Control& foot, int width, int height)
{
    foot.setBounds(0, height - foot.Height(), width, foot.Height());
    fill.setBounds(0, 0, width, std::max(0, height - (foot.Visible() ? foot.Height() : 0)));
}

// Lays items out in rows from (left, top) within width, as text wraps:
// one after the other gap apart, an item that does not fit on a row
// beginning the next (one wider than width stands alone on its row). An
// item is a run of controls side by side, never parted; each control keeps
// its size and stands centred in the height of its row. Hidden controls
// take no room. Gives the bottom of the last row (top when none is shown).
inline int flowInRows(const std::vector<std::vector<Control*>>& items, int left, int top, int width, int gap)
{
    struct Placed {
        const std::vector<Control*>* item;
        int x;
    };
    std::vector<Placed> row;
    int x = left, y = top, rowHeight = 0, bottom = top;
    const auto endRow = [&]() {
        for (const Placed& p : row) {
            int at = p.x;
            for (Control* c : *p.item)
                if (c->Visible()) {
                    c->setBounds(at, y + (rowHeight - c->Height()) / 2, c->Width(), c->Height());
                    at += c->Width();
                }
        }
        if (!row.empty())
            bottom = y + rowHeight;
        row.clear();
        y = bottom + gap;
        x = left;
        rowHeight = 0;
    };
    for (const std::vector<Control*>& item : items) {
        int w = 0, h = 0;
        for (const Control* c : item)
            if (c->Visible()) {
                w += c->Width();
                h = std::max(h, c->Height());
            }
        if (w == 0 && h == 0)
            continue;
        if (!row.empty() && x + w > left + width)
            endRow();
        row.push_back({&item, x});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    endRow();
    return bottom;
}

// Controls side by side across an area from (left, top), width wide and
// height high: each an equal share of the width, gap apart, the last one
// taking what the division leaves.
inline void shareAcross(const std::vector<Control*>& controls, int left, int top, int width, int height, int gap)
{
    const int n = static_cast<int>(controls.size());
    if (n == 0)
        return;
    const int each = std::max(0, (width - gap * (n - 1)) / n);
    for (int i = 0; i < n; ++i) {
        const int x = left + i * (each + gap);
        const int w = i == n - 1 ? std::max(0, left + width - x) : each;
        controls[static_cast<std::size_t>(i)]->setBounds(x, top, w, std::max(0, height));
    }
}

// The same one under the other down an area height high.
inline void shareDown(const std::vector<Control*>& controls, int left, int top, int width, int height, int gap)
{
    const int n = static_cast<int>(controls.size());
    if (n == 0)
        return;
    const int each = std::max(0, (height - gap * (n - 1)) / n);
    for (int i = 0; i < n; ++i) {
        const int y = top + i * (each + gap);
        const int h = i == n - 1 ? std::max(0, top + height - y) : each;
        controls[static_cast<std::size_t>(i)]->setBounds(left, y, std::max(0, width), h);
    }
}

} // namespace mirelo::ui

namespace mirelo::ui {

// The largest window the program makes and the farthest from the primary
// monitor's corner it puts one: beyond any desktop of a few monitors, and
// small enough that a number typed or received cannot ask the window system
// for a window of gigabytes or a place it cannot hold.
inline constexpr int kMaxWindowExtent = 8192;
inline constexpr int kMaxWindowOffset = 32767;
inline bool windowExtentAllowed(int pixels) { return pixels >= 0 && pixels <= kMaxWindowExtent; }
inline bool windowOffsetAllowed(int pixels) { return pixels >= -kMaxWindowOffset && pixels <= kMaxWindowOffset; }

} // namespace mirelo::ui
