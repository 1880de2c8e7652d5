/*
 * Gives a drop-down button the same view-mode behaviour as the explorer button, using that class's
 * static helpers to find the mode, pick the icon and split the caption. The base starts with the
 * medium icon and no text; a refresh with REFRESH_VIEWMODE brings in the rest.
 */
#include "browser_views/widgets/FXKExplorerComboButton.h"

#include <algorithm>

#include "browser_views/widgets/FXKExplorerButton.h"
#include "browser_views/widgets/FXKExplorerToolbarPanel.h"

using vfx::FXint;
using vfx::FXuint;

FXDEFMAP(FXKExplorerComboButton) FXKExplorerComboButtonMap[] = {
    FXMAPFUNC(vfx::SEL_RIGHTBUTTONPRESS, 0, FXKExplorerComboButton::onRightBtnPress),
};
FXIMPLEMENT(FXKExplorerComboButton, FXKComboButton, FXKExplorerComboButtonMap, ARRAYNUMBER(FXKExplorerComboButtonMap))

FXKExplorerComboButton::FXKExplorerComboButton(vfx::FXComposite* parent, const vfx::FXWString& text,
                                               vfx::FXIcon* small, vfx::FXIcon* medium, vfx::FXIcon* large,
                                               vfx::FXPopup* pane, FX::FXObject* target, FX::FXSelector selector,
                                               FXuint options)
    : FXKComboButton(parent, FX::FXString(), medium, pane, target, selector, options),
      small_(small),
      medium_(medium),
      large_(large),
      caption_(text) {
  // A caption without a tab gives an empty tip; there is no fallback to the text as in the
  // explorer button.
  setTipText(FXKExplorerButton::captionTip(caption_).toFXString());
}

long FXKExplorerComboButton::onRightBtnPress(FX::FXObject*, FX::FXSelector sel, void* ptr) {
  return getParent() ? getParent()->handle(this, sel, ptr) : 0;
}

void FXKExplorerComboButton::refresh(FXuint flags) {
  // The target goes first, so a caption it changes is already used below.
  if (target) target->tryHandle(this, FXSEL(vfx::SEL_UPDATE, message), nullptr);
  if (!(flags & REFRESH_VIEWMODE)) return;
  const FXuint mode = FXKExplorerButton::viewModeOf(this);
  vfx::FXIcon* picture = FXKExplorerButton::iconFor(mode, small_, medium_, large_);
  if (picture && !picture->id() && getApp()->isInitialized() && id()) picture->create();
  setIcon(picture);
  const bool labels = (mode & VIEWMODE_LABELS) != 0;
  // A 32 pixel high icon without a label gets insets of 8 on all four sides.
  const FXint pad = labels ? 2 : (picture ? picture->getHeight() / 4 : 2);
  setText(labels ? FXKExplorerButton::captionText(caption_).toFXString() : FX::FXString());
  setInsets(pad, pad, pad, pad);
  // Overwrites the tip at every such refresh, so a tip set by other means lasts only until then.
  setTipText(FXKExplorerButton::captionTip(caption_).toFXString());
  recalc();
}

FXint FXKExplorerComboButton::getDefaultWidth() { return std::min(FXKComboButton::getDefaultWidth(), MAX_WIDTH); }
