// Records and kinds that the application class and its callers share.
#ifndef VFX_FXAPPBASE_H
#define VFX_FXAPPBASE_H

#include "platform/fox/FXWString.h"

namespace vfx {

struct FXAppBase {
  /// The two tables of stock atoms an application keeps.
  enum FXStockAtom {
    STOCK_FONT = 0,   /// stock fonts
    STOCK_COLOR = 1   /// stock colours
  };

  /// Flags of a help request.
  enum {
    HELP_POPUP = 0x2  /// show the text in a popup at (x, y)
  };

  /// A request for help, as a window hands it to FXApp::showHelp.
  struct showHelpParams {
    FXWString topic;              /// the topic asked for (may be a number in text)
    FXuint flags = 0;             /// HELP_POPUP, ...
    FX::FXWindow* window = nullptr;  /// the window asking
    FXshort x = 0;                /// screen position for a popup
    FXshort y = 0;
    FXWString text;               /// the text to show
  };
};

/// A screen mode: size in pixels, colour depth in bits, refresh rate (0 for
/// any).
struct FXVideoMode {
  FXint width = 0;
  FXint height = 0;
  FXint depth = 0;
  FXint refresh = 0;
};

}  // namespace vfx

#endif
