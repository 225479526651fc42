#pragma once
// The colour values (platform/values) and their palette (platform/canvas),
// under the name the windows know them by.

#include "platform/canvas/qt_values.h"
#include "platform/values/system_colours.h"
