// The combo button's two picture strips, PNG data kept in the program: the
// body strip (24 by 138) and the arrow strip (11 by 138), each six frames 23
// pixels high, one above the other (1 highlighted, 2 pressed).
#ifndef VELMORA_FOX_SUPP_PANELS_FXKCOMBOBUTTONSTRIPS_H
#define VELMORA_FOX_SUPP_PANELS_FXKCOMBOBUTTONSTRIPS_H

#include "platform/fox/vfx.h"

extern const unsigned char comboBodyStripPng[];
extern const vfx::FXuval comboBodyStripPngSize;
extern const unsigned char comboArrowStripPng[];
extern const vfx::FXuval comboArrowStripPngSize;

#endif
