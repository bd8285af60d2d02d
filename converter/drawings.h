#pragma once

// The converter's pictures, drawn as vectors so they stay crisp at any size.

#include "pictures.h"

namespace quillet {

form::Picture computePicture();         // RAČUNAJ on a blue button face
form::Picture remainderArrow();         // an upward arrow: copy the remainders from the bottom up
form::Picture formulaPicture(int base); // the positional formula of base 2 or 8
form::Picture flagPicture();            // the flag of Bosnia and Herzegovina
form::Picture creditBanner();
form::Picture programIcon(); // the mixed number 1 2/3

} // namespace quillet
