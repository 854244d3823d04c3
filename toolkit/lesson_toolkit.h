// The runtime and the part of the toolkit that nearly every screen uses.
#pragma once

#include "runtime/lesson_runtime.h"
#include "toolkit/asking.h"
#include "toolkit/glyphs.h"
#include "toolkit/page.h"
#include "toolkit/prose.h"
