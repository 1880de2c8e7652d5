/*
 * Turns the caption into a FOX label before the base constructor sees it, and keeps the entry's
 * marks in a word that starts at zero.
 */
#include "platform/fox/FXMenuEntry.h"

#include "platform/fox/fxhotkey.h"

namespace vfx {

FXIMPLEMENT(FXMenuEntry, FX::FXMenuCommand, nullptr, 0)

FXMenuEntry::FXMenuEntry(FX::FXComposite* parent, const FXWString& caption, FX::FXIcon* icon, FX::FXObject* target,
                         FXSelector selector, FXuint options)
    : FX::FXMenuCommand(parent, fxhotkeylabel(caption), icon, target, selector, options) {}

void FXMenuEntry::setViewControl(bool on) {
  if (on)
    entryFlags_ |= ENTRY_VIEWCONTROL;
  else
    entryFlags_ &= ~ENTRY_VIEWCONTROL;
}

}  // namespace vfx
