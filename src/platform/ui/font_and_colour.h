#pragma once
// The windows' colours and fonts are plain values (platform/values); this
// name keeps them reachable beside the controls.

#include "platform/values/font_and_colour.h"
