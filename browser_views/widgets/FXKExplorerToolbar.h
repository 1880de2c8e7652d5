// FXKExplorerToolbar: one tool bar of an explorer tool-bar panel.
//
// Its buttons stand side by side, all as wide as the widest (a button with
// EXPLORERTOOLBAR_OWNWIDTH among the bar's options keeps its own width, as a
// separator always does). The caption names the bar in the panel's menu,
// which shows and hides it. A notify target, when given, hears the bar's
// creation (SEL_CREATE) and destruction (SEL_DESTROY), as a model hears of
// the views that attach to it.
#ifndef VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERTOOLBAR_H
#define VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERTOOLBAR_H

#include "platform/fox/vfx.h"

/// Options of the tool bar (besides FOX's tool bar's).
enum : vfx::FXuint {
  EXPLORERTOOLBAR_HILITE = vfx::FRAME_THICK,  /// light lines along the top and left edges, a dark one on the right
  EXPLORERTOOLBAR_ALWAYS = 0x01000000,        /// the panel's menu cannot switch the bar off
  EXPLORERTOOLBAR_OWNWIDTH = 0x02000000       /// each button keeps its own width
};

class FXKExplorerToolbar : public FX::FXToolBar {
  FXDECLARE(FXKExplorerToolbar)
public:
  long onPaint(FX::FXObject*, FX::FXSelector, void*);
  long onRightBtnPress(FX::FXObject*, FX::FXSelector, void*);
  long onCmdGetStringValue(FX::FXObject*, FX::FXSelector, void*);
  long onUpdToggleShown(FX::FXObject*, FX::FXSelector, void*);

public:
  FXKExplorerToolbar(vfx::FXComposite* parent, FX::FXObject* notifyTarget = nullptr, vfx::FXuint options = 0,
                     vfx::FXint x = 0, vfx::FXint y = 0, vfx::FXint width = 0, vfx::FXint height = 0,
                     vfx::FXint padLeft = 0, vfx::FXint padRight = 0, vfx::FXint padTop = 0, vfx::FXint padBottom = 0,
                     vfx::FXint hSpacing = 0, vfx::FXint vSpacing = 0);

  void create() override;
  void destroy() override;
  void layout() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;

  /// Draws the bar's 24-bit look: its face and the edge lines.
  virtual void paint24(FX::FXDCWindow& dc);

  /// The name of the bar in the panel's menu.
  void setCaption(const vfx::FXWString& caption) { caption_ = caption; }
  const vfx::FXWString& getCaption() const { return caption_; }

  FX::FXObject* getNotifyTarget() const { return notifyTarget_; }

protected:
  FXKExplorerToolbar() = default;

private:
  /// The width the layout gives `child`, the widest one being `widest`.
  vfx::FXint childWidth(FX::FXWindow* child, vfx::FXint widest) const;
  vfx::FXint widestChild() const;

  vfx::FXWString caption_;
  FX::FXObject* notifyTarget_ = nullptr;
};

#endif
