#pragma once
// What a page may reach is the web browser's rule (platform/web).

#include "platform/web/page_reach.h"
