// The game for browsers: the start-up in a page (the site is made by
// scripts/web.sh).

#include "app/startup.h"
#include "engine/web/web_app.h"

int main() {
  eng::runInBrowser(manorStart);
  return 0;
}
