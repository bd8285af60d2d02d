#pragma once

// The program's pictures, drawn as vector art so they stay crisp at any size.

#include "pictures.h"

namespace vovezuzod::artwork {

form::Picture resistorIcon();   // a banded resistor, the window icon
form::Picture closedBook();     // the information button at rest
form::Picture openBook();       // the information button held down: a person on the page
form::Picture arrowRight();     // the exit button at rest
form::Picture arrowDown();      // the exit button held down
form::Picture banner();         // the compute button held down

} // namespace vovezuzod::artwork
