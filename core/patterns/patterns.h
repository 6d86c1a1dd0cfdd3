#pragma once

// Every screen pattern, for a scene's build.

#include "core/patterns/backgrounds.h"
#include "core/patterns/banner.h"
#include "core/patterns/box.h"
#include "core/patterns/clue_photo.h"
#include "core/patterns/diary.h"
#include "core/patterns/door.h"
#include "core/patterns/items.h"
#include "core/patterns/keypad.h"
#include "core/patterns/scene.h"
