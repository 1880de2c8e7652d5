// FXMainWindow: the layer's main window, FOX's with the top-window behaviour
// the toolkit's shell relies on.
//
// - Closing never deletes the window: its maker owns it. A close (the
//   window manager's, ID_CLOSE, or SEL_CLOSE sent to the window itself) asks
//   the target first, as FOX does; a derived class may map SEL_CLOSE to a
//   handler of its own, which then runs instead. Without an objection the
//   window hides, and when it is the application's main window the
//   application's loop ends with 0.
// - Maximising covers the root window by itself, so it works without a
//   window manager (the boot screen has none); restore puts the window back
//   where it was.
// - getMinimalWidth and getMinimalHeight are floors of the window's size: it
//   is never made or resized smaller.
#ifndef VFX_FXMAINWINDOW_H
#define VFX_FXMAINWINDOW_H

#include "platform/fox/fxbase.h"

namespace vfx {

class FXMainWindow : public FX::FXMainWindow {
  FXDECLARE(FXMainWindow)
public:
  long onClose(FX::FXObject*, FXSelector, void*);
  long onCmdClose(FX::FXObject*, FXSelector, void*);

public:
  FXMainWindow(FX::FXApp* app, const FXString& name, FX::FXIcon* icon = nullptr, FX::FXIcon* miniIcon = nullptr,
               FXuint opts = FX::DECOR_ALL, FXint x = 0, FXint y = 0, FXint w = 0, FXint h = 0, FXint pl = 0,
               FXint pr = 0, FXint pt = 0, FXint pb = 0, FXint hs = 0, FXint vs = 0);

  void create() override;

  /// Closes as the class comment says; answers whether the window closed.
  /// It is never deleted.
  FXbool close(FXbool notify = false) override;

  /// Covers the root window; the target hears SEL_MAXIMIZE when `notify`.
  FXbool maximize(FXbool notify = false) override;

  /// Puts a maximised window back (the target hears SEL_RESTORE when
  /// `notify`); any other is restored by FOX (from minimised).
  FXbool restore(FXbool notify = false) override;

  /// Whether maximize put the window over the root window.
  bool isMaximized() const { return maximized_; }

  /// Floors of the window's size; 0 here.
  virtual FXint getMinimalWidth();
  virtual FXint getMinimalHeight();

  FXint getDefaultWidth() override;
  FXint getDefaultHeight() override;
  void resize(FXint w, FXint h) override;
  void position(FXint x, FXint y, FXint w, FXint h) override;

protected:
  FXMainWindow() = default;

private:
  bool isApplicationMainWindow() const;

  bool maximized_ = false;
  FXint normalX_ = 0;
  FXint normalY_ = 0;
  FXint normalWidth_ = 0;
  FXint normalHeight_ = 0;
};

}  // namespace vfx

#endif
