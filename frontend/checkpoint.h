#pragma once

// The act checkpoint `datos.txt` in the documents folder: the first 151
// saved fields (escena to puzzler) exactly as the save line writes them,
// joined by ", ", with nothing after the last. The game never reads it, and
// no reset or new game touches it.

namespace frontend {

inline constexpr const char* kCheckpointFileName = "datos.txt";

// Writes it (replacing the old file whole); when it cannot, the failure is
// logged and play goes on. Returns whether it was written.
bool writeCheckpoint();

}  // namespace frontend
