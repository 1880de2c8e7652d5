/*
 * Draws a tool-bar button whose look follows the view mode of the panel two levels above it. The
 * caption is stored whole and cut at its first tab when shown. A refresh lets the target update
 * the button first, then looks up the mode and sets icon, text, padding and, if empty, the tip
 * from it. Right clicks are passed up through the bar to the panel, and a narrow button limits the
 * default width it reports.
 */
#include "browser_views/widgets/FXKExplorerButton.h"

#include <algorithm>

#include "browser_views/widgets/FXKExplorerToolbarPanel.h"

using vfx::FXint;
using vfx::FXuint;
using vfx::FXWString;

FXDEFMAP(FXKExplorerButton) FXKExplorerButtonMap[] = {
    FXMAPFUNC(vfx::SEL_RIGHTBUTTONPRESS, 0, FXKExplorerButton::onRightBtnPress),
    FXMAPFUNC(vfx::SEL_COMMAND, vfx::FXWindow::ID_SETSTRINGVALUE, FXKExplorerButton::onCmdSetStringValue),
};
FXIMPLEMENT(FXKExplorerButton, vfx::FXButton, FXKExplorerButtonMap, ARRAYNUMBER(FXKExplorerButtonMap))

FXKExplorerButton::FXKExplorerButton(vfx::FXComposite* parent, const FXWString& text, vfx::FXIcon* small,
                                     vfx::FXIcon* medium, vfx::FXIcon* large, FX::FXObject* target,
                                     FX::FXSelector selector, FXuint options, FXint x, FXint y, FXint width,
                                     FXint height, FXint padLeft, FXint padRight, FXint padTop, FXint padBottom)
    : vfx::FXButton(parent, text.toFXString(), medium, target, selector, options, x, y, width, height, padLeft,
                    padRight, padTop, padBottom),
      small_(small),
      medium_(medium),
      large_(large),
      caption_(text) {
  // The face shows the icon only; the text is the tip unless there is one.
  if (getTipText().empty()) setTipText(getText());
  // Must come after the tip is taken, since that reads the text cleared here.
  setText(FX::FXString());
  // optionsEx_ is still 0 at this point, so the button starts out narrow and, lacking the opaque
  // bit, transparent.
  setOptionsEx(optionsEx_ | EXPLORERBUTTON_NARROW);
}

// --- Handlers ------------------------------------------------------------

long FXKExplorerButton::onRightBtnPress(FX::FXObject*, FX::FXSelector sel, void* ptr) {
  return getParent() ? getParent()->handle(this, sel, ptr) : 0;
}

long FXKExplorerButton::onCmdSetStringValue(FX::FXObject*, FX::FXSelector, void* ptr) {
  if (ptr) caption_ = FXWString(*static_cast<FX::FXString*>(ptr));
  // An empty tip lets the next refresh with REFRESH_VIEWMODE derive one from the new caption; a
  // tip still set would be kept. The shown text changes at that refresh too.
  setTipText(FX::FXString());
  return 1;
}

// --- Captions and view modes ---------------------------------------------

FXWString FXKExplorerButton::captionText(const FXWString& caption) {
  // "Back\tGo back" has its tab at 4: the text is "Back", and captionTip() takes "Go back" from
  // index 5.
  const int32_t tab = caption.indexOf(u'\t');
  return tab < 0 ? caption : FXWString(caption.tempSubString(0, tab));
}

FXWString FXKExplorerButton::captionTip(const FXWString& caption) {
  const int32_t tab = caption.indexOf(u'\t');
  return tab < 0 ? FXWString() : FXWString(caption.tempSubString(tab + 1));
}

FXuint FXKExplorerButton::viewModeOf(const FX::FXWindow* button) {
  const FX::FXWindow* bar = button ? button->getParent() : nullptr;
  // The cast gives null for a null pointer as well as for a window of another class, so both end
  // in the large mode.
  const auto* panel = dynamic_cast<const FXKExplorerToolbarPanel*>(bar ? bar->getParent() : nullptr);
  return panel ? panel->getViewMode() : VIEWMODE_LARGE;
}

vfx::FXIcon* FXKExplorerButton::iconFor(FXuint mode, vfx::FXIcon* small, vfx::FXIcon* medium, vfx::FXIcon* large) {
  // Sizes outside small to large are large.
  switch (mode & VIEWMODE_SIZEMASK) {
    case VIEWMODE_SMALL: return small;
    case VIEWMODE_MEDIUM: return medium;
    default: return large;
  }
}

// --- Refresh -------------------------------------------------------------

void FXKExplorerButton::refresh(FXuint flags) {
  if (target) target->tryHandle(this, FXSEL(vfx::SEL_UPDATE, message), nullptr);
  if (!(flags & REFRESH_VIEWMODE)) return;
  const FXuint mode = viewModeOf(this);
  vfx::FXIcon* picture = iconFor(mode, small_, medium_, large_);
  // An icon without an id has not been created yet. It is created here only when the application
  // and this button are ready for it.
  if (picture && !picture->id() && getApp()->isInitialized() && id()) picture->create();
  setIcon(picture);
  const bool labels = (mode & VIEWMODE_LABELS) || (optionsEx_ & EXPLORERBUTTON_TEXTBESIDE);
  // Without labels the padding grows with the icon: a height of 24 gives 6, no icon gives 2.
  const FXint pad = labels ? 2 : (picture ? picture->getHeight() / 4 : 2);
  setText(labels ? captionText(caption_).toFXString() : FX::FXString());
  if (!(optionsEx_ & EXPLORERBUTTON_OWNPADDING)) {
    setPadLeft(pad);
    setPadRight(pad);
    setPadTop(pad);
    setPadBottom(pad);
  }
  if (!caption_.isEmpty() && getTipText().empty()) {
    const FXWString tip = captionTip(caption_);
    setTipText(tip.isEmpty() ? captionText(caption_).toFXString() : tip.toFXString());
  }
  recalc();
}

// --- Options and size ----------------------------------------------------

void FXKExplorerButton::setOptionsEx(FXuint options) {
  transparent_ = !(options & EXPLORERBUTTON_OPAQUE);
  vfx::fxsettransparent(this, transparent_);
  if (options & EXPLORERBUTTON_TEXTBESIDE) {
    // Text beside the icon needs room, so it overrides the width limit: options 0x42 are stored as
    // 0x40.
    options &= ~EXPLORERBUTTON_NARROW;
    setJustify(vfx::JUSTIFY_LEFT);
    setIconPosition(vfx::ICON_BEFORE_TEXT);
  }
  optionsEx_ = options;
  recalc();
}

FXint FXKExplorerButton::getMaxWidth() const {
  // The largest 32-bit signed value leaves the toolkit's width untouched in the std::min of
  // getDefaultWidth().
  return (optionsEx_ & EXPLORERBUTTON_NARROW) ? NARROW_WIDTH : 0x7fffffff;
}

FXint FXKExplorerButton::getDefaultWidth() { return std::min(vfx::FXButton::getDefaultWidth(), getMaxWidth()); }
