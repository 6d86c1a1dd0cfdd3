/*
 * Derives the whole look from three flags, an open passage overriding the books.
 */
#include "act1/passage.h"

namespace act1::passage {

Look look(bool open, bool blueIn, bool redIn) {
  if (open)
    return {.panels = false,
            .blueCover = false,
            .redCover = false,
            .leftLive = false,
            .rightLive = false,
            .computer = true};
  // With only the blue book in, redCover and rightLive stay true.
  return {.panels = true,
          .blueCover = !blueIn,
          .redCover = !redIn,
          .leftLive = !blueIn,
          .rightLive = !redIn,
          .computer = false};
}

}  // namespace act1::passage
