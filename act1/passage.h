#pragma once

// What the secret passage draws and which of its places react, from the
// three fields that record it: the panels open (`sactivado`), the blue book
// in the left place (`libroac`) and the red book in the right one (`librorc`).

namespace act1::passage {

struct Look {
  bool panels;     // both panels, their cover and the shadows
  bool blueCover;  // the gap of the missing blue book
  bool redCover;   // the gap of the missing red book
  bool leftLive;   // the left place takes the blue book
  bool rightLive;  // the right place takes the red book
  bool computer;   // the way through to the old computer
};

Look look(bool open, bool blueIn, bool redIn);

// The panels slide apart once both books are in.
inline bool opens(bool blueIn, bool redIn) { return blueIn && redIn; }

}  // namespace act1::passage
