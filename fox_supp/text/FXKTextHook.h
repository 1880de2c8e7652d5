// FXKTextHook: the process-wide handler of links that a rich-text view does
// not handle itself (neither "string:" nor "help:" links).
//
// None is installed at start, and then such links do nothing; a program may
// install one.
#ifndef VELMORA_FOX_SUPP_TEXT_FXKTEXTHOOK_H
#define VELMORA_FOX_SUPP_TEXT_FXKTEXTHOOK_H

#include "platform/fox/vfx.h"

class FXKTextHook {
public:
  virtual ~FXKTextHook() = default;

  /// Follows `link`, clicked in the view `sender`; answers whether it did.
  virtual bool handleLink(FX::FXObject* sender, const vfx::FXWString& link) = 0;
};

/// The installed handler, or null.
FXKTextHook* getGlobalTextHook();

/// Installs `hook` (which stays the caller's; null removes it).
void setGlobalTextHook(FXKTextHook* hook);

#endif
