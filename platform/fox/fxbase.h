// The one place where FOX's headers enter the project. Every header of the
// layer includes this file; the toolkit layers include the layer's headers
// and never FOX's own.
//
// FOX's fxdefs.h defines plain-word macros (TRUE, FALSE, MAYBE, PI, ...) that
// would rewrite identifiers of the same name anywhere after it, so they are
// removed here once FOX's headers have been read. The layer offers its own
// constants where FOX code needs the values.
#ifndef VFX_FXBASE_H
#define VFX_FXBASE_H

#include <fx.h>
#include <fxkeys.h>
#include <FXPNGImage.h>
#include <FXPNGIcon.h>

#undef TRUE
#undef FALSE
#undef MAYBE
#undef PI
#undef EULER
#undef DTOR
#undef RTOD
#undef ENDLINE
#undef PATHSEP
#undef PATHSEPSTRING
#undef PATHLISTSEP
#undef PATHLISTSEPSTRING
#undef ISPATHSEP

#include "platform/fox/fxreexport.h"

namespace vfx {

/// The three states of a FOX check value (FXbool), for check buttons and
/// check menu entries: unchecked, checked and the undetermined third state.
constexpr FXbool CHECK_OFF = 0;
constexpr FXbool CHECK_ON = 1;
constexpr FXbool CHECK_MAYBE = 2;

}  // namespace vfx

#endif
