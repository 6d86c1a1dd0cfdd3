// The text table, the map area codes the hints name, and the item table.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields.h"
#include "core/fonts.h"
#include "core/inventory/items.h"
#include "core/text/areas.h"
#include "core/text/traducciones.h"
#include "engine/node.h"
#include "engine/sdl/fonts.h"

using namespace game;

namespace {

// Checks the text table, the map area codes and the item table against one another, without
// playing a scene. The hint tests build their keys here and look each one up in the table. They
// then check its length, the places it names and the room it takes on screen. The numbers jump
// between levels: level 1 gives pista1 to pista9, level 2 pista11 to pista19 and level 3 pista22
// to pista31. The font test sets shared text metrics and must put them back at its end.
std::vector<std::string> hintKeys(int level) {
  std::vector<std::string> keys;
  int first = level == 1 ? 1 : level == 2 ? 11 : 22;
  int count = level == 3 ? 10 : 9;
  for (int i = 0; i < count; ++i) keys.push_back("pista" + std::to_string(first + i));
  return keys;
}

// Words are runs between white space, so a code such as "(A12)" counts as one and punctuation
// stays with its word.
int words(std::string_view text) {
  std::istringstream in{std::string(text)};
  int n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

}  // namespace

TEST(Texts, TheGivenEntriesReadExactly) {
  struct Case {
    const char* key;
    const char* es;
    const char* en;
  } cases[] = {{"mostrar", "Mostrar Pista", "Show Hint"},
               {"mapas", "(Mapa)", "(Map)"},
               {"notas", "(Pistas)", "(Clues)"}};
  for (const auto& c : cases) {
    EXPECT_EQ(tableText(c.key, "es"), c.es);
    EXPECT_EQ(tableText(c.key, "en"), c.en);
  }
  EXPECT_EQ(tableText("mostrar", "es") + " B-3", "Mostrar Pista B-3");
}

// Eleven fixed keys and 28 hints make 39. No key twice, equal counts and every listed key found
// together mean the table holds exactly this list, so a new entry must be added here too.
TEST(Texts, EveryKeyHasBothLanguagesAndThePlaceholders) {
  std::vector<std::string> keys = {"mostrar", "mapas",  "notas",  "ayuda",  "items", "pintar",
                                   "mapa",    "nivel1", "nivel2", "nivel3", "area"};
  for (int level = 1; level <= 3; ++level)
    for (auto& k : hintKeys(level)) keys.push_back(k);
  std::set<std::string> seen;
  for (const auto& t : traducciones()) EXPECT_TRUE(seen.insert(std::string(t.key)).second) << "twice: " << t.key;
  EXPECT_EQ(seen.size(), keys.size());
  for (const auto& key : keys) {
    const Traduccion* t = entry(key);
    ASSERT_NE(t, nullptr) << key;
    EXPECT_FALSE(t->es.empty()) << key;
    EXPECT_FALSE(t->en.empty()) << key;
    EXPECT_NE(t->es, t->en) << key;
    // The four other languages have no text of their own yet: each column holds the same
    // placeholder word in every entry.
    EXPECT_EQ(t->column("fr"), "frances");
    EXPECT_EQ(t->column("de"), "Aleman");
    EXPECT_EQ(t->column("it"), "italiano");
    EXPECT_EQ(t->column("ru"), "Ruso");
  }
  // An unknown key gives an empty text rather than an error.
  EXPECT_EQ(tableText("no-such-key", "es"), "");
}

// The map area codes a text names, as "(A12)".
std::vector<std::string> areaCodes(std::string_view s) {
  std::vector<std::string> out;
  // The search goes on just after the last opening bracket, not after its closing one, so a
  // bracket inside another is looked at too. An opening bracket that is never closed ends the
  // scan.
  for (size_t open = s.find('('); open != std::string_view::npos; open = s.find('(', open + 1)) {
    size_t close = s.find(')', open);
    if (close == std::string_view::npos) break;
    std::string_view inner = s.substr(open + 1, close - open - 1);
    // The size test comes first: it keeps inner[0] from being read in "()" and asks for at least
    // one digit. "(A12)" passes; "(Mapa)" fails on its letter and "(A)" on its size.
    bool code = inner.size() >= 2 && (inner[0] == 'A' || inner[0] == 'B' || inner[0] == 'C') &&
                inner.find_first_not_of("0123456789", 1) == std::string_view::npos;
    if (code) out.emplace_back(inner);
  }
  return out;
}

TEST(Texts, HintsNameRealPlacesAndAreOneStepEach) {
  for (int level = 1; level <= 3; ++level) {
    for (const auto& key : hintKeys(level)) {
      const Traduccion* t = entry(key);
      ASSERT_NE(t, nullptr);
      // Spanish codes go in the first set and English ones in the second. As sets they compare
      // without regard to order or repeats, so a translation may name its places in another order.
      std::set<std::string> codes[2];
      int i = 0;
      for (std::string_view text : {t->es, t->en}) {
        EXPECT_GE(words(text), 20) << key << ": " << text;
        EXPECT_LE(words(text), 50) << key << ": " << text;
        for (const std::string& code : areaCodes(text)) {
          EXPECT_NE(sceneOfArea(code), "") << key << " names " << code;
          codes[i].insert(code);
        }
        EXPECT_FALSE(codes[i].empty()) << key << " names no place";
        ++i;
      }
      EXPECT_EQ(codes[0], codes[1]) << key << ": the two languages name other places";
    }
  }
  // only the English hint gives the portraits' order away; both lead on
  // to the old computer that the two books uncover.
  EXPECT_NE(std::string(entry("pista4")->en).find("baby, girl, young woman"), std::string::npos);
  for (const char* age : {"bebé", "niña", "anciano"})
    EXPECT_EQ(std::string(entry("pista4")->es).find(age), std::string::npos) << age;
  EXPECT_NE(std::string(entry("pista4")->en).find("computer"), std::string::npos);
  EXPECT_NE(std::string(entry("pista4")->es).find("computadora"), std::string::npos);
  EXPECT_NE(std::string(entry("pista1")->en).find("(A2)"), std::string::npos);  // the front gate
}

// A hint lies under a cover 113 high (the next hint starts 120 below it).
TEST(Texts, TextsFitTheBoxesTheirScreensDraw) {
  registerGameFonts();
  // Must come before the first eng::Text below, so that lines are broken and measured with the
  // real fonts just registered.
  eng::setTextMetrics(&eng::ttfMetrics());
  for (int level = 1; level <= 3; ++level) {
    for (const auto& key : hintKeys(level)) {
      for (const char* lang : {"es", "en"}) {
        eng::Text text(tableText(key, lang), eng::Font{kLabelFace, 19}, eng::Color{0, 0, 0, 1}, 350);
        EXPECT_LE(text.size().y, 113) << key << " " << lang << " takes " << text.lines().size() << " lines";
      }
    }
  }
  // The balloon captions fit their 117x128 balloons; the notes fit the part of
  // the tall panel that lies on the canvas.
  struct Box {
    // Size is the font's, width is where lines wrap and height is the most the wrapped text may
    // take. The balloon captions get 100x110, which leaves a margin inside the 117x128 balloon.
    const char* key;
    const char* face;
    double size, width, height;
  } boxes[] = {{"items", kLabelFace, 20, 100, 110},
               {"pintar", kLabelFace, 18, 100, 110},
               {"mapa", kTextFace, 18, 370, 120},
               {"area", kTextFace, 18, 370, 120}};
  for (const auto& b : boxes) {
    for (const char* lang : {"es", "en"}) {
      eng::Text text(tableText(b.key, lang), eng::Font{b.face, b.size}, eng::Color{1, 1, 1, 1}, b.width);
      EXPECT_LE(text.size().y, b.height) << b.key << " " << lang;
    }
  }
  // The level titles stay on one line of the hint index (size 35, 390 wide).
  for (const char* key : {"nivel1", "nivel2", "nivel3"}) {
    for (const char* lang : {"es", "en"}) {
      eng::Text title(tableText(key, lang), eng::Font{kTextFace, 35}, eng::Color{0, 0, 0, 1}, 390);
      EXPECT_EQ(title.lines().size(), 1u) << key << " " << lang;
    }
  }
  // The metrics are shared by the whole process; left set, they would change how later tests
  // measure text.
  eng::setTextMetrics(nullptr);
}

// E35OSPREL is A37 and E37PAJAROS starts again at B1, while E36MAPA between them has no code:
// scenes without a visited field are passed over in the count.
TEST(AreaCodes, NumberEachMapInTheOrderOfItsVisitedFields) {
  struct Case {
    const char* scene;
    const char* code;
  } cases[] = {{"E00LEON", "A1"},    {"E01PORTONES", "A2"}, {"E26PUZZLE", "A28"}, {"E35OSPREL", "A37"},
               {"E37PAJAROS", "B1"}, {"E60BOTVINO", "B24"}, {"E61PORTONC", "C1"}, {"E78LAB4A", "C17"},
               {"E36MAPA", ""},      {"E58PVINOSB", ""},    {"EINTRO", ""}};
  for (const auto& c : cases) EXPECT_EQ(areaCode(c.scene), c.code) << c.scene;
  for (int pos = kFirstVisitedField; pos <= kLastVisitedField; ++pos) {
    std::string_view field = savedField(pos).name;
    // A visited field is named after its scene with one more character at the end; cutting it
    // gives the scene, which must survive the way to its code and back.
    std::string scene(field.substr(0, field.size() - 1));
    EXPECT_EQ(sceneOfArea(areaCode(scene)), scene);
  }
  // A38, B25 and C18 are one past the last code of their map. A02 and A1x show that the number
  // must be written exactly, without a leading zero or a tail.
  for (const char* bad : {"A0", "A38", "B25", "C18", "D1", "A", "A02", "A1x", ""})
    EXPECT_EQ(sceneOfArea(bad), "") << bad;
}

TEST(ItemTable, EachItemHasItsHeldFieldAndASlot) {
  std::set<std::string> held;
  for (int pos = kFirstHeldField; pos <= kLastHeldField; ++pos) held.insert(std::string(savedField(pos).name));
  EXPECT_EQ(held.size(), 36u);
  for (const auto& item : items()) {
    // Erasing makes each field count once: an item without a held field fails, and so does a
    // second item that shares one. What is left at the end are the fields no item claims.
    EXPECT_TRUE(held.erase(std::string(heldField(item.stem).name()))) << item.stem;
    EXPECT_GE(item.slot, 1);
    EXPECT_LE(item.slot, kSlotCount);
    // The index is the item's place in the table, found from its address, so the loop must go by
    // reference and not by copy.
    EXPECT_EQ(itemIndex(item.stem), &item - items().data());
  }
  EXPECT_EQ(held, std::set<std::string>{"trajeei"});  // the worn suit has no item
  EXPECT_EQ(slotCentreX(1), 112.5);
  EXPECT_EQ(slotCentreX(6), 387.5);
}
