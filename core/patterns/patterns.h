#pragma once

// Every screen pattern and what a scene reads (the game state, the music
// changes), for a scene's build: a content folder's header includes this.

#include "core/fonts.h"
#include "core/game_state.h"
#include "core/inventory/inventario.h"
#include "core/music.h"
#include "core/patterns/backgrounds.h"
#include "core/patterns/banner.h"
#include "core/patterns/box.h"
#include "core/patterns/clue_photo.h"
#include "core/patterns/diary.h"
#include "core/patterns/door.h"
#include "core/patterns/flames.h"
#include "core/patterns/items.h"
#include "core/patterns/keypad.h"
#include "core/patterns/scene.h"
#include "core/patterns/screen_list.h"
#include "core/shared.h"
#include "core/text/traducciones.h"
