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
     "Toma la llave pequeña de la boca del león derecho de la entrada (A2), abre con ella la cajita de la caseta "
     "(A4) y usa la llave grande que guarda en la puerta de la mansión (A7).",
     "Take the small key from the mouth of the right-hand lion at the gate (A2), open the little box in the guard's "
     "cabin (A4) with it and use the big key inside on the manor's front door (A7)."},
    {"pista2",
     "En el tazón de la sala (A14) hay una llave dorada con un trébol: abre con ella el armario del dormitorio "
     "derecho de arriba (A26) y toma el libro azul.",
     "The bowl in the drawing room (A14) holds a golden key marked with a clover: open the wardrobe of the "
     "right-hand bedroom upstairs (A26) with it and take the blue book."},
    {"pista3",
     "La estatuilla del rey está en el dormitorio principal (A30); colócala en el hueco del escritorio de la sala "
     "(A12) y se abrirá un compartimento con el libro rojo.",
     "The king's statuette is in the main bedroom (A30); place it in the gap on the drawing room's writing desk "
     "(A12) and a compartment with the red book opens."},
    {"pista4",
     "Ordena los retratos sobre la chimenea (A16) y el librero (A15) abrirá el pasaje secreto (A17): el libro azul "
     "va a la izquierda y el rojo a la derecha, y aparece la vieja computadora.",
     "Order the portraits above the fireplace (A16): baby, girl, young woman, man, old man; in the passage (A17) "
     "behind the bookshelf (A15), blue book left, red right, reveal the old computer."},
    {"pista5",
     "Ya con línea, marca 716293740 en el teléfono (A13), toma el microchip del cuadro (A11), ponlo en la "
     "computadora (A18) y usa su terminal para abrir la puerta de acero (A25).",
     "Once the line works, dial 716293740 on the telephone (A13), take the micro-chip behind the painting (A11), "
     "put it in the computer (A18) and use its terminal to open the steel door (A25)."},
    {"pista6",
     "En el estudio (A33) lee la lista de destinos (A35) con la lupa de la chimenea (A15) y toca en el mapa de la "
     "pared (A34) los números 3, 1, 4, 2; la palanca baja la escalera.",
     "In the study (A33) read the list of destinations (A35) with the magnifying glass from the fireplace (A15), "
     "then touch 3, 1, 4, 2 on the wall map (A34); its lever lowers the ladder."},
    {"pista7",
     "En el ático (A36) toma la película y quita el pasamanos de la puerta; pon el bombillo del baño (A31) y la "
     "película en el proyector de la azotea (A32) y mira el código.",
     "In the attic rooms (A36) take the film and remove the handrail from the door; fit the bulb from the "
     "bathroom (A31) and the film into the roof projector (A32) and watch the code."},
    {"pista8",
     "Baja el tapiz del comedor (A19) y abre la caja fuerte (A22) con 5917; el primer emblema va en el marco del "
     "vestíbulo (A9) y la llave de plata abre la puerta de la cocina (A23).",
     "Slide down the dining room's tapestry (A19) and open the safe (A22) with 5917; the first emblem goes in the "
     "hall's frame (A9) and the silver key opens the kitchen's garden door (A23)."},
    {"pista9",
     "En el cuadro del ático (A37) copia las poses de la foto de las porristas (A29): elige un cerrojo con el "
     "selector y mueve brazos y piernas; detrás hay un mapa del tesoro.",
     "In the attic painting (A37) copy the poses of the cheerleaders' photo (A29): point the selector at a bolt "
     "and move the arms and legs; a treasure map lies behind it."},

    // ---- Level 2: the gardens ----
    {"pista11",
     "Toma el rubí del rincón de los pájaros (B1) y ponlo en la figura del comedor (A20); pon sus agujas en el "
     "reloj (A21), márcalo a las 4:50 y toma la espada.",
     "Take the ruby from the birds' corner (B1) and set it in the dining room's figure (A20); fit the hands it "
     "frees to the clock (A21), set 4:50 and take the sword."},
    {"pista12",
     "Entra en la bodega de vinos (B20), toma el sacacorchos del fondo (B23) y destapa la botella de la mesa de la "
     "cocina (A24): su mensaje es la combinación del candado.",
     "Enter the wine cellar (B20), take the corkscrew at the back (B23) and uncork the bottle on the kitchen table "
     "(A24) with it: its message is the padlock's combination."},
    {"pista13",
     "En el candado del almacén (B18) mueve la tira de arriba 4 pasos, la del medio 6 y la de abajo 8; dentro (B19) "
     "toma la pala y el bombillo, y fuera (B17) la batería.",
     "At the storehouse padlock (B18) move the top strip 4 steps, the middle one 6 and the bottom one 8; inside "
     "(B19) take the shovel and the bulb, and outside (B17) the battery."},
    {"pista14",
     "Pon el bombillo morado en la lámpara de la bodega (B21); bajo su luz, gira las seis tapas de los barriles "
     "(B22) hasta dejarlas derechas y toma el escudo.",
     "Fit the purple bulb into the cellar's lamp (B21); under its light, turn the six barrel lids (B22) until they "
     "all stand upright, and take the shield."},
    {"pista15",
     "Con la pala seleccionada, cava en la tierra frente a la fuente (B3), donde señala el mapa del tesoro, y toma "
     "la bolsa de oro.",
     "With the shovel selected, dig in the ground in front of the fountain (B3), where the treasure map points, "
     "and take the bag of gold."},
    {"pista16",
     "En el jardín de las estatuas (B6) ofrece el escudo al Valor (B9), el oro a la Grandeza (B13) y la espada al "
     "Coraje (B15); cada base guarda un medallón y una flecha.",
     "In the statue garden (B6) offer the shield to Bravery (B9), the gold to Greatness (B13) and the sword to "
     "Courage (B15); each base holds a medallion and an arrow."},
    {"pista17",
     "Pon los medallones en los leones de la fuente (B4): el del Coraje a la izquierda, el del Valor en el centro "
     "y el de la Grandeza a la derecha; entonces aparecerá una caja fuerte oculta.",
     "Place the medallions on the fountain's lions (B4): Courage on the left, Bravery in the middle and Greatness "
     "on the right, and a hidden safe appears."},
    {"pista18",
     "Gira los diales de la caja (B7) como las flechas: el de arriba 2 veces, el de abajo a la izquierda 6 y el de "
     "la derecha 7, y luego la manija; el emblema va al vestíbulo (A9).",
     "Turn the safe's dials (B7) as the arrows show: the top one 2 times, lower left 6 and lower right 7, then the "
     "handle; take the second emblem to the hall's frame (A9)."},
    {"pista19",
     "Coloca la botella de vino de la caja fuerte en el hueco del estante del fondo de la bodega (B24): el estante "
     "se aparta y abre el paso al complejo.",
     "Put the wine bottle from the safe into the gap of the shelf at the back of the cellar (B24): the shelf slides "
     "away and opens the passage to the complex."},

    // ---- Level 3: the complex and the laboratory ----
    {"pista22",
     "En el panel de la puerta (C2) pon la batería, las palancas 1 abajo, 2 arriba, 3 abajo y 4 arriba, la "
     "perilla A al mínimo, la B al máximo, la grande en b, y arranca.",
     "At the door's panel (C2) insert the battery, set levers 1 down, 2 up, 3 down, 4 up, knob A to minimum, knob "
     "B to maximum, the big lever to b, and press start."},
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
     "In the machine hall (C9) pry the plank off the changing rooms door (C11) with the crowbar; there, put on the "
     "protective suit and take the blue keycard."},
    {"pista27",
     "Toma la llave naranja del cuarto del conserje (C7); con el traje entra en la caldera (C12) y en el "
     "manómetro (C14) gira dos veces la válvula izquierda y dos la derecha.",
     "Take the orange key in the janitor's room (C7); wearing the suit, enter the boiler room (C12) and at the "
     "gauge (C14) turn the left valve twice and the right valve twice."},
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

std::string_view Traduccion::column(std::string_view code) const {
  if (code == "es") return es;
  if (code == "en") return en;
  if (code == "fr") return fr;
  if (code == "de") return de;
  if (code == "it") return it;
  if (code == "ru") return ru;
  return {};
}

std::span<const Traduccion> traducciones() { return kTable; }

const Traduccion* entry(std::string_view key) {
  for (const auto& t : kTable)
    if (t.key == key) return &t;
  return nullptr;
}

std::string tableText(std::string_view key, std::string_view code) {
  if (const Traduccion* t = entry(key)) return std::string(t->column(code));
  static std::set<std::string, std::less<>> reported;
  if (!reported.count(key)) {
    reported.emplace(key);
    if (eng::hasEngine()) eng::engine().log("No text for the key " + std::string(key));
  }
  return "";
}

std::string tableText(std::string_view key) { return tableText(key, text("idioma")); }

}  // namespace game
