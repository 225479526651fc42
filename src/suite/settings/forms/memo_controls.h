#pragma once
// The settings memo as the applier goes through it, the same on every main
// window: a hidden memo control, and the explanation page that says a memo
// is of another version. An edition's applier view is built from this part
// and adds its commands and keys.

#include "suite/settings/settings_applier.h"

namespace mirelo::ui {
class Memo;
} // namespace mirelo::ui

namespace mirelo::settings {

struct MemoControls {
    ui::Memo* memo = nullptr;
    ui::Memo* explanationPage = nullptr; // a rich edit
};

class ControlMemoView : public ApplierView {
public:
    // The controls, once the form has made them; nothing is applied before.
    void attach(const MemoControls& controls) { c_ = controls; }

    std::size_t lineCount() const override;
    std::string line(std::size_t index) const override;
    void takeLines(std::span<const std::string> lines) override;
    void wrongHeader() override;

protected:
    ~ControlMemoView() = default;

private:
    MemoControls c_;
};

} // namespace mirelo::settings
