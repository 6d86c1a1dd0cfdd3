#include "app/screens.h"

#include "act1/act1.h"
#include "act2/act2.h"
#include "act3/act3.h"
#include "documents/document_page.h"
#include "finalact/finalact.h"
#include "frontend/frontend.h"
#include "notebook/notebook.h"

namespace app {

void registerScreens(eng::Engine& engine) {
  // Front end.
  frontend::registerFrontend(engine);
  documents::registerDocuments(engine);
  // Act 1, the manor.
  act1::registerAct1(engine);
  // Act 2, the gardens.
  act2::registerAct2(engine);
  // Act 3, the secret complex.
  act3::registerAct3(engine);
  // The final act, the laboratory.
  finalact::registerFinalAct(engine);
  // Notebook.
  notebook::registerNotebook(engine);
}

}  // namespace app
