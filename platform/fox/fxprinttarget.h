// A device context that prints pages. FOX's FXDC knows no pages: a printing
// DC of the toolkit derives from this as well, and painters that print ask
// a DC for it by dynamic_cast.
#ifndef VFX_FXPRINTTARGET_H
#define VFX_FXPRINTTARGET_H

#include "platform/fox/FXRect32.h"

namespace vfx {

class FXPrintTarget {
public:
  virtual ~FXPrintTarget() = default;

  /// The printable rectangle of a page, in the DC's pixels; empty when
  /// nothing can be printed.
  virtual FXRect32 getPageRect() const = 0;
  /// Ends the current page.
  virtual void endPage() = 0;
  /// Starts the next page.
  virtual void beginPage() = 0;
};

}  // namespace vfx

#endif
