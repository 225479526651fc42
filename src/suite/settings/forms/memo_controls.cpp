/*
 * Passes the applier's reads and writes of the settings memo on to the attached controls; attach
 * must have set both pointers first, since every method dereferences one directly.
 */
#include "suite/settings/forms/memo_controls.h"

#include "suite/settings/settings_file.h"

#include "platform/ui/controls.h"

namespace mirelo::settings {

std::size_t ControlMemoView::lineCount() const { return static_cast<std::size_t>(c_.memo->lineCount()); }

std::string ControlMemoView::line(std::size_t index) const { return c_.memo->line(static_cast<int>(index)); }

void ControlMemoView::takeLines(std::span<const std::string> lines) { c_.memo->setText(joinFileLines(lines)); }

void ControlMemoView::wrongHeader() { c_.explanationPage->addLine(wrongVersionText()); }

} // namespace mirelo::settings
