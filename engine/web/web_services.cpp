/*
 * Turns service requests into page calls, with the locale conversion and link check done on this
 * side.
 */
#include "engine/web/web_services.h"

#include "engine/web/page.h"

namespace eng {

std::string WebServices::deviceLanguage() {
  char language[64] = {};
  manor_page_language(language, sizeof language);
  return languageOfLocale(language);
}

// A url that fails the check returns false without reaching the page.
bool WebServices::openLink(const std::string& url) {
  if (!isWebLink(url)) return false;
  return manor_page_open_link(url.c_str()) != 0;
}

void WebServices::hideStatusBar() { manor_page_want_full_screen(); }

}  // namespace eng
