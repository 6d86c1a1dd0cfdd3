#include "frontend/checkpoint.h"

#include <string>

#include "core/game_state.h"
#include "core/save_file.h"
#include "engine/engine.h"
#include "engine/services/services.h"

namespace frontend {

bool writeCheckpoint() {
  auto& engine = eng::engine();
  // Where nothing can be saved, the checkpoint is not written either.
  if (!game::savingPossible()) return false;
  std::string error;
  if (eng::atomicReplace(engine.services().documentsDir() + kCheckpointFileName, game::state().checkpointLine(),
                         &error))
    return true;
  engine.log(std::string("The checkpoint could not be written: ") + error);
  return false;
}

}  // namespace frontend
