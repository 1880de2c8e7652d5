// FXKExplorerBar: the side pane of the shell window, a scrolling column of
// panes (usually group boxes) with fixed margins.
//
// While a child animates (between its SEL_ANIMATIONBEGIN and
// SEL_ANIMATIONEND) the bar only moves its children and keeps its scroll
// bars as they are; it answers SEL_QUERYANIMATING with 1 meanwhile. It
// starts hidden.
#ifndef VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERBAR_H
#define VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERBAR_H

#include "platform/fox/vfx.h"

class FXKExplorerBar : public vfx::FXScrollArea {
  FXDECLARE(FXKExplorerBar)
public:
  long onAnimationBegin(FX::FXObject*, FX::FXSelector, void*);
  long onAnimationEnd(FX::FXObject*, FX::FXSelector, void*);
  long onQueryAnimating(FX::FXObject*, FX::FXSelector, void*);

  /// The bar's background: a mid blue.
  static constexpr FXColor BACKGROUND = FXRGB(0x6f, 0x8d, 0xdf);
  static constexpr vfx::FXint MARGIN = 10;

public:
  FXKExplorerBar(vfx::FXComposite* parent, vfx::FXuint options = 0);

  vfx::FXint getContentWidth() override;
  vfx::FXint getContentHeight() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;
  vfx::FXint getHeightForWidth(vfx::FXint width) override;
  void moveContents(vfx::FXint x, vfx::FXint y) override;
  void layout() override;

  bool isAnimating() const { return animating_; }

  /// Whether `child` is one of the panes (not a scroll bar or the corner).
  bool isContent(const FX::FXWindow* child) const;

protected:
  FXKExplorerBar() = default;

private:
  void placeContents();

  vfx::FXint top_ = MARGIN;
  vfx::FXint bottom_ = MARGIN;
  vfx::FXint left_ = MARGIN;
  vfx::FXint right_ = MARGIN;
  vfx::FXint spacing_ = MARGIN;
  bool animating_ = false;
};

/// FXKExplorerBarCommand: a menu command for the explorer bar's panes whose
/// text is shortened to the room it has, a quoted name first.
class FXKExplorerBarCommand : public vfx::FXMenuCommand {
  FXDECLARE(FXKExplorerBarCommand)
public:
  FXKExplorerBarCommand(vfx::FXComposite* parent, const vfx::FXWString& text, vfx::FXIcon* icon = nullptr,
                        FX::FXObject* target = nullptr, FX::FXSelector selector = 0, vfx::FXuint options = 0);

  void layout() override;
  bool canFocus() const override;

  /// The whole text; the label shows what fits of it.
  void setFullText(const vfx::FXWString& text);
  const vfx::FXWString& getFullText() const { return fullText_; }

  /// Asks the target to update the command.
  void refresh();

  vfx::FXint getMargin() const { return margin_; }

protected:
  FXKExplorerBarCommand() = default;

private:
  vfx::FXWString fullText_;
  FXColor normalColor_ = FXRGB(0x21, 0x5d, 0xc6);
  FXColor hotColor_ = FXRGB(0x42, 0x8e, 0xff);
  vfx::FXint margin_ = 6;
};

#endif
