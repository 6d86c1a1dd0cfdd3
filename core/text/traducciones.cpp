/*
 * Keeps the shared texts and hints in one constant table and looks them up by key and language
 * code. A lookup goes through entry() to find the row and then through column() to pick the
 * language, and tableText() copies the result into a string of its own. The short form of
 * tableText() first takes the language from the game state, so that state must be loaded for it to
 * give the player's language. A key that is not in the table yields an empty string and at most
 * one log line per run; the set of keys already reported is the only thing here that changes.
 */
#include "core/text/traducciones.h"

#include <array>
#include <set>

#include "core/game_state.h"
#include "engine/engine.h"

namespace game {

namespace {

// Hints name places by their map areas (core/text/areas.h).
constexpr Traduccion kTable[] = {
    // ---- Labels of the notebook ----
    {"mostrar", "Mostrar Pista", "Show Hint"},
    {"mapas", "(Mapa)", "(Map)"},
    {"notas", "(Pistas)", "(Clues)"},
    {"ayuda", "(Ayuda)", "(Hints)"},
    {"nivel1", "La Mansión", "The Manor"},
    {"nivel2", "Los Jardines", "The Gardens"},
    {"nivel3", "El Complejo", "The Complex"},
    {"area", "Todavía no he estado en esa zona.", "I have not been to that area yet."},

    // ---- Balloons and notes of the scenes ----
    {"items", "Aquí tus cosas", "Items go here"},
    {"pintar", "¡Foto en la libreta!", "Photo kept in your notebook!"},
    {"mapa", "He guardado el mensaje en la libreta. Parece la combinación de algún candado de los jardines.",
     "I saved the message in my notebook. It looks like the combination of a padlock in the gardens."},

    // ---- Level 1: the manor ----
    {"pista1",
     "Toma la llave del león derecho (A2) y abre la cajita de la caseta (A4); su llave grande abre la mansión "
     "(A7).",
     "Take the key in the right lion's mouth (A2): it opens the box in the cabin (A4), whose big key opens the "
     "front door (A7)."},
    {"pista2",
     "En el tazón de la sala (A14) hay una llave dorada con un trébol: abre con ella el armario del dormitorio "
     "derecho de arriba (A26) y toma el libro azul.",
     "The drawing room's bowl (A14) holds a golden clover key: open the wardrobe of the right-hand bedroom upstairs "
     "(A26) with it and take the blue book."},
    {"pista3",
     "La estatuilla del rey está en el dormitorio principal (A30); ponla en el hueco del escritorio de la sala (A12): "
     "se abre un compartimento con el libro rojo.",
     "The king's statuette is in the main bedroom (A30); place it in the gap on the drawing room's desk (A12) and a "
     "compartment with the red book opens."},
    {"pista4",
     "Ordena los retratos (A16); tras el librero (A15), en el pasaje (A17), libro azul a la izquierda y rojo a la "
     "derecha: aparece la vieja computadora.",
     "Order the portraits (A16): baby, girl, young woman, man, old man; behind the shelf (A15), in the passage "
     "(A17), blue book left, red right: old computer."},
    {"pista5",
     "Abierto el pasadizo, marca 716293740 en el teléfono (A13); pon el chip del cuadro (A11) en la computadora "
     "(A18) y Terminal abre la puerta (A25).",
     "With the passage open, dial 716293740 on the phone (A13); put the painting's microchip (A11) in the computer "
     "(A18); Terminal opens the steel door (A25)."},
    {"pista6",
     "En el estudio (A33) lee la lista (A35) con la lupa de la chimenea (A15); en el mapa (A34) toca sus lugares "
     "en orden, C4, C2, F2, F4, y tira de la palanca.",
     "In the study (A33) read the list (A35) with the fireplace's magnifier (A15); on the wall map (A34) touch its "
     "places in order, C4, C2, F2, F4, and pull the lever."},
    {"pista7",
     "En el ático (A36) toma la película y quita el pasamanos de la puerta; pon el bombillo del baño (A31) y la "
     "película en el proyector (A32).",
     "In the attic (A36) take the film and pull away the handrail on the door; put the bathroom bulb (A31) and the "
     "film in the roof projector (A32)."},
    {"pista8",
     "Tira de un cordón del tapiz (A19), abre la caja (A22) con 5917; el emblema va al marco del vestíbulo (A9) y "
     "la llave de plata abre la cocina (A23).",
     "Pull a tapestry cord in the dining room (A19), open the safe (A22) with 5917, put the emblem in the hall's "
     "frame (A9); the silver key opens the kitchen (A23)."},
    {"pista9",
     "En el cuadro del ático (A37) pon la figura como las capitanas 1, 2 y 3 de la foto (A29), un cerrojo cada "
     "una, con el selector; detrás hay un mapa.",
     "At the attic painting (A37) pose the figure like captains 1, 2, 3 of the team photo (A29), a bolt each, with "
     "the selector; a map lies behind it."},

    // ---- Level 2: the gardens ----
    {"pista11",
     "Pon el rubí (B1) en la figura (A20); pon sus agujas en el reloj (A21), márcalo a las 4:50 y toma la espada.",
     "Put the ruby (B1) in the figure (A20); fit its hands to the clock (A21), set 4:50 and take the sword."},
    {"pista12",
     "Entra en la bodega (B20), toma el sacacorchos del fondo (B23) y destapa la botella de la mesa de la cocina "
     "(A24): su mensaje es la combinación del candado.",
     "Enter the wine cellar (B20), take the corkscrew at the back (B23) and uncork the bottle on the kitchen table "
     "(A24): its message is the padlock's combination."},
    {"pista13",
     "En el candado (B18) deja la luna, la llave y la estrella bajo las marcas rojas; dentro (B19) toma pala y "
     "bombillo, y fuera (B17) la batería.",
     "At the padlock (B18) set the moon, key and star under the red marks; inside (B19) take the shovel and bulb, "
     "outside (B17) the battery."},
    {"pista14",
     "Pon el bombillo morado en la lámpara de la bodega (B21); con su luz, gira las seis tapas (B22) hasta que sus "
     "marcas apunten arriba y toma el escudo.",
     "Fit the purple bulb into the cellar's lamp (B21); under its light, turn the six barrel lids (B22) until "
     "every mark points up, and take the shield."},
    {"pista15",
     "Con la pala seleccionada, cava en la tierra frente a la fuente (B3), donde señala el mapa del tesoro, y toma "
     "la bolsa de oro.",
     "With the shovel selected, dig in the ground in front of the fountain (B3), where the treasure map points, "
     "and take the bag of gold."},
    {"pista16",
     "En el jardín de estatuas (B6) da al Valor (B9) el escudo, a la Grandeza (B13) el oro y al Coraje (B15) la "
     "espada; cada base guarda un medallón y una flecha.",
     "In the statue garden (B6) give Bravery (B9) the shield, Greatness (B13) the gold, Courage (B15) the sword; "
     "each base holds a medallion and an arrow."},
    {"pista17",
     "Pon los medallones en los leones de la fuente (B4): Coraje a la izquierda, Valor en el centro y Grandeza a la "
     "derecha, y aparecerá una caja fuerte oculta.",
     "Place the medallions on the fountain's lions (B4): Courage on the left, Bravery in the middle and Greatness "
     "on the right, and a hidden safe appears."},
    {"pista18",
     "Gira los diales (B7) como las flechas: arriba →, abajo izquierda ←, abajo derecha ↖; luego la manija, y el "
     "emblema al vestíbulo (A9).",
     "Turn the safe's dials (B7) as the arrows: top →, lower left ←, lower right ↖; then the handle, and the "
     "emblem to the hall's frame (A9)."},
    {"pista19",
     "Coloca la botella de vino de la caja fuerte en el hueco del estante del fondo de la bodega (B24): el estante "
     "se aparta y abre el paso al complejo.",
     "Put the wine bottle from the safe into the gap of the shelf at the back of the cellar (B24): the shelf slides "
     "away and opens the passage to the complex."},

    // ---- Level 3: the complex and the laboratory ----
    {"pista22",
     "Panel (C2): batería; palancas 1 abajo, 2 arriba, 3 abajo, 4 arriba; A min, B max; grande en b; botón verde.",
     "Panel (C2): battery in, levers 1 down, 2 up, 3 down, 4 up, knob A min, B max, big lever b, green button."},
    {"pista23",
     "Toma la barra del taller (C4) y la llave de mantenimiento junto al torno (C5); con ella abre la puerta del "
     "cuarto eléctrico del conserje (C7).",
     "Take the crowbar in the workshop (C4) and the maintenance key at the lathe (C5); it unlocks the electrical "
     "room door in the janitor's room (C7)."},
    {"pista24",
     "En el tablero eléctrico (C8) levanta las tapas y gira las piezas hasta cerrar los tres circuitos; con las "
     "seis luces encendidas vuelve la energía.",
     "At the electrical board (C8) lift the covers and turn the tiles until the three circuits are closed; when "
     "all six lamps light up, the power is back."},
    {"pista25",
     "Recoge la válvula roja del pasillo de tuberías (C6), móntala en el torno (C5) y hazlo funcionar; la válvula "
     "reparada, puesta en el pasillo, corta el vapor.",
     "Pick up the red valve in the pipe corridor (C6), mount it in the lathe (C5) and run it; the repaired valve, "
     "fitted in the corridor, shuts off the steam."},
    {"pista26",
     "En la sala de máquinas (C9) arranca con la barra la tabla de la puerta de los vestidores (C11); allí ponte "
     "el traje protector y toma la tarjeta azul.",
     "In the machine hall (C9) crowbar the plank off the changing rooms door (C11); there, put on the protective "
     "suit and take the blue keycard."},
    {"pista27",
     "Toma la llave naranja del conserje (C7); con el traje entra en la caldera (C12) y en el manómetro (C14) gira "
     "dos veces la válvula izquierda y dos la derecha.",
     "Take the orange key in the janitor's room (C7); in the suit, enter the boiler room (C12) and at the gauge "
     "(C14) turn the left valve twice and the right twice."},
    {"pista28",
     "Con el fuego bajo, abre la caja naranja de la caldera (C13) con la llave naranja; la llave codificada abre "
     "la caja del conserje (C7): emblema y gasolina.",
     "With the fire low, open the orange box in the boiler (C13) with the orange key; the coded key inside opens "
     "the janitor's safe (C7): emblem and gas can."},
    {"pista29",
     "Echa la gasolina al montacargas de la sala de máquinas (C9) para despejar la salida y sube en el ascensor "
     "de servicio (C10) al vestíbulo de la mansión (A8).",
     "Fuel the forklift in the machine hall (C9) with the gas so it clears the exit, then ride the service "
     "elevator (C10) up to the manor's entrance hall (A8)."},
    {"pista30",
     "Pon el tercer emblema en el marco del vestíbulo (A9); el marco se aparta y deja ver el lector (A10): mete la "
     "tarjeta azul y toma el ascensor.",
     "Place the third emblem in the hall's frame (A9); the frame slides away to reveal the card reader (A10): "
     "insert the blue keycard and take the elevator."},
    {"pista31",
     "Las puertas del laboratorio se abren con 3175 (C15), 2851 (C16) y 7394 (C17); lee la confesión y, en la "
     "sala de máquinas, elige uno de los dos botones.",
     "The laboratory doors open with 3175 (C15), 2851 (C16) and 7394 (C17); read the confession and, in the "
     "machine room, choose one of the two buttons."},
};

}  // namespace

// Codes are compared exactly, so "ES" or "en-US" matches nothing and the caller has to pass the
// bare lower-case code. The result is a view of the entry's own text and not a copy. For rows of
// the table it points at string literals and stays valid for the whole run; for a Traduccion made
// elsewhere it lasts only as long as the text behind it.
std::string_view Traduccion::column(std::string_view code) const {
  if (code == "es") return es;
  if (code == "en") return en;
  // The rows of the table fill in only the key, "es" and "en", so from here on the answer is the
  // default of the struct: "fr" gives "frances" for every key. These four languages therefore
  // never come back empty, and a caller can't detect a missing translation by testing for "".
  if (code == "fr") return fr;
  if (code == "de") return de;
  if (code == "it") return it;
  if (code == "ru") return ru;
  // An unknown code gives an empty view, which tableText() turns into an empty string. No other
  // language is tried in its place.
  return {};
}

// The span refers to the table itself, which has static storage, so it can be kept and nothing is
// copied. Don't work out keys by counting: the hints have no "pista10", "pista20" or "pista21".
std::span<const Traduccion> traducciones() { return kTable; }

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed. Check it for null before use; unlike tableText(), this lookup logs nothing, which makes
// it the way to ask whether a key exists.
const Traduccion* entry(std::string_view key) {
  // The rows are in no sorted order, so they are tried one by one; the table is small enough for
  // that. The whole key must match, which keeps "mapa" apart from "mapas" and "pista1" apart from
  // "pista11". If a key were entered twice, the first row would win and the second could never be
  // reached.
  for (const auto& t : kTable)
    if (t.key == key) return &t;
  // Null is a normal answer here, and tableText() relies on it to tell a missing key from a text
  // that is empty.
  return nullptr;
}

// Returns a copy, so the caller may keep or change the text and needs neither argument after the
// call. For example, "mapas" with "en" finds the row and gives "(Map)", "mapas" with "fr" gives
// "frances", and "mapas" with "pt" gives "".
std::string tableText(std::string_view key, std::string_view code) {
  // Once the key is found the function ends here, whatever the language code. An unknown code with
  // a known key thus returns "" without a log line; only an unknown key goes on to the report
  // below.
  if (const Traduccion* t = entry(key)) return std::string(t->column(code));
  // Lives from the first missing key to the end of the run, so a screen that asks for the same key
  // on every build logs it once. std::less<> lets count() take the string_view as it is, without
  // making a string for each lookup.
  static std::set<std::string, std::less<>> reported;
  if (!reported.count(key)) {
    // The set stores its own string, since the view may refer to a buffer that is gone after the
    // call. Only the key is stored: a second miss in another language stays quiet. The key is
    // noted before the engine is checked, so a first miss without an engine counts as reported
    // too.
    reported.emplace(key);
    // The check lets texts be looked up while no engine exists; such a lookup returns "" and logs
    // nothing. The key is turned into a string because a literal and a string_view can't be joined
    // with +.
    if (eng::hasEngine()) eng::engine().log("No text for the key " + std::string(key));
  }
  return "";
}

// `idioma` is read on every call, so a change of language shows in the next lookup. Text already
// handed out is a copy and keeps the old language until its screen asks again.
std::string tableText(std::string_view key) { return tableText(key, text("idioma")); }

}  // namespace game
