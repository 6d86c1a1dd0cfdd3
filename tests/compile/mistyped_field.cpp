// Must not build: a field name that is not in the field table.
#include "core/fields.h"

game::Field slip() { return "llaveltomado"; }
