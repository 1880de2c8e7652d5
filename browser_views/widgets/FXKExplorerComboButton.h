// FXKExplorerComboButton: a combo button of an explorer tool bar.
//
// Drawn and worked as the toolkit's combo button; like an explorer button
// it takes its icon, text and insets from the panel's view mode when
// refreshed, and its tip is always the caption's text after the tab.
#ifndef VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERCOMBOBUTTON_H
#define VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERCOMBOBUTTON_H

#include "fox_supp/panels/FXKComboButton.h"
#include "platform/fox/FXRefreshable.h"

class FXKExplorerComboButton : public FXKComboButton, public vfx::FXRefreshable {
  FXDECLARE(FXKExplorerComboButton)
public:
  long onRightBtnPress(FX::FXObject*, FX::FXSelector, void*);

  /// The widest the button gets.
  static constexpr vfx::FXint MAX_WIDTH = 100;

public:
  FXKExplorerComboButton(vfx::FXComposite* parent, const vfx::FXWString& text, vfx::FXIcon* small = nullptr,
                         vfx::FXIcon* medium = nullptr, vfx::FXIcon* large = nullptr, vfx::FXPopup* pane = nullptr,
                         FX::FXObject* target = nullptr, FX::FXSelector selector = 0,
                         vfx::FXuint options = vfx::JUSTIFY_NORMAL | vfx::ICON_ABOVE_TEXT | vfx::MENUBUTTON_DOWN);

  void refresh(vfx::FXuint flags) override;

  vfx::FXint getMaxWidth() const { return MAX_WIDTH; }
  vfx::FXint getDefaultWidth() override;

  void setCaption(const vfx::FXWString& caption) { caption_ = caption; }
  const vfx::FXWString& getCaption() const { return caption_; }

protected:
  FXKExplorerComboButton() = default;

private:
  vfx::FXIcon* small_ = nullptr;
  vfx::FXIcon* medium_ = nullptr;
  vfx::FXIcon* large_ = nullptr;
  vfx::FXWString caption_;
};

#endif
