#pragma once
// The editor's display settings keys 000 to 015: the editor window's size
// and place, the frames of the page "編集", the two index options and the
// look of the six text boxes. The file opens with a header of its own, so
// the main programs' settings files are not read here, nor this one there.

#include "suite/settings/key_table.h"

namespace mirelo::slide_editor {

// The form name the rows give the editor window.
inline constexpr const char* kEditorFormName = "TF_slide_editer";
// The highest number the editor reads.
inline constexpr int kHighestEditorKey = 15;

const settings::KeyTable& editorKeys();

} // namespace mirelo::slide_editor
