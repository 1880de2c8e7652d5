// FXKExplorerButton: a button of an explorer tool bar.
//
// It shows the icon in the size the panel's view mode chooses (small,
// medium or large) and its text only when the panel has text labels on.
// The caption is "text" or "text\ttip"; when the button has no tip of its
// own, the text after the tab (else the text) becomes the tip.
#ifndef VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERBUTTON_H
#define VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERBUTTON_H

#include "platform/fox/vfx.h"
#include "platform/fox/FXRefreshable.h"

/// Extended options of the explorer button (FOX's labels have none: the
/// button keeps them itself).
enum : vfx::FXuint {
  EXPLORERBUTTON_NARROW = 0x02,       /// at most 100 pixels wide
  EXPLORERBUTTON_OPAQUE = 0x20,       /// draws its own face (else it is marked transparent)
  EXPLORERBUTTON_TEXTBESIDE = 0x40,   /// text always shown, beside the icon, left-justified
  EXPLORERBUTTON_OWNPADDING = 0x80    /// the view mode leaves the paddings alone
};

class FXKExplorerButton : public vfx::FXButton, public vfx::FXRefreshable {
  FXDECLARE(FXKExplorerButton)
public:
  long onRightBtnPress(FX::FXObject*, FX::FXSelector, void*);
  long onCmdSetStringValue(FX::FXObject*, FX::FXSelector, void*);

  /// The width a narrow button keeps to.
  static constexpr vfx::FXint NARROW_WIDTH = 100;

public:
  FXKExplorerButton(vfx::FXComposite* parent, const vfx::FXWString& text, vfx::FXIcon* small = nullptr,
                    vfx::FXIcon* medium = nullptr, vfx::FXIcon* large = nullptr, FX::FXObject* target = nullptr,
                    FX::FXSelector selector = 0, vfx::FXuint options = vfx::BUTTON_TOOLBAR | vfx::FRAME_RAISED | vfx::ICON_ABOVE_TEXT,
                    vfx::FXint x = 0, vfx::FXint y = 0, vfx::FXint width = 0, vfx::FXint height = 0,
                    vfx::FXint padLeft = vfx::DEFAULT_PAD, vfx::FXint padRight = vfx::DEFAULT_PAD,
                    vfx::FXint padTop = vfx::DEFAULT_PAD, vfx::FXint padBottom = vfx::DEFAULT_PAD);

  /// Asks the target to update the button; with REFRESH_VIEWMODE takes the
  /// icon, text and padding of the panel's view mode.
  void refresh(vfx::FXuint flags) override;

  void setOptionsEx(vfx::FXuint options);
  vfx::FXuint getOptionsEx() const { return optionsEx_; }

  /// The widest the button gets: 100 when narrow, else unlimited.
  vfx::FXint getMaxWidth() const;
  vfx::FXint getDefaultWidth() override;

  const vfx::FXWString& getCaption() const { return caption_; }

  /// The parts of a caption "text\ttip": the text before the first tab and
  /// the tip after it (empty without a tab).
  static vfx::FXWString captionText(const vfx::FXWString& caption);
  static vfx::FXWString captionTip(const vfx::FXWString& caption);

  /// The view mode of the panel a button of one of its tool bars is in
  /// (large icons without labels outside a panel), and its icon for it.
  static vfx::FXuint viewModeOf(const FX::FXWindow* button);
  static vfx::FXIcon* iconFor(vfx::FXuint mode, vfx::FXIcon* small, vfx::FXIcon* medium, vfx::FXIcon* large);

  /// Whether the button lets its parent's background show (not opaque).
  bool isTransparent() const { return transparent_; }

protected:
  FXKExplorerButton() = default;

private:
  vfx::FXIcon* small_ = nullptr;
  vfx::FXIcon* medium_ = nullptr;
  vfx::FXIcon* large_ = nullptr;
  vfx::FXWString caption_;
  vfx::FXuint optionsEx_ = 0;
  bool transparent_ = false;
};

#endif
