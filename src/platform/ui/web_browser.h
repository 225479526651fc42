#pragma once
// The web browser control is a library of its own (platform/web, target
// mirelo_web), so that only what shows pages loads the web engine.

#include "platform/web/web_browser.h"
