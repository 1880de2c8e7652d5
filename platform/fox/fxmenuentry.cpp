/*
 * Keeps two marks of the layer in words that FOX windows already have, and rearranges menu
 * captions for buttons. The default mark sits in the options word and the view-control mark in the
 * flags word, both reached through setBit and hasBit. The search for a default entry reads the
 * first of these, then updates the entry before trusting its enabled state.
 */
#include "platform/fox/fxmenuentry.h"

#include "platform/fox/fxhotkey.h"

namespace vfx {

namespace {

// The options and flags words of a window are FOX's protected fields; a
// member pointer formed through a derived class reaches them without
// touching FOX's objects in any other way.
struct WindowWords : FX::FXWindow {
  // The field is declared in FXWindow, so the pointer has that class's type and applies to any
  // window, not just a WindowWords.
  static FXuint FX::FXWindow::*optionsWord() { return &WindowWords::options; }
  static FXuint FX::FXWindow::*flagsWord() { return &WindowWords::flags; }
};

// The view-control mark, above every flag FOX uses.
constexpr FXuint kViewControlFlag = 0x40000000;

void setBit(FX::FXWindow* window, FXuint FX::FXWindow::*word, FXuint bit, bool on) {
  if (!window) return;
  if (on)
    window->*word |= bit;
  else
    window->*word &= ~bit;
}

bool hasBit(const FX::FXWindow* window, FXuint FX::FXWindow::*word, FXuint bit) {
  return window && (window->*word & bit) != 0;
}

}  // namespace

bool fxisdefaultentry(const FX::FXWindow* entry) {
  return hasBit(entry, WindowWords::optionsWord(), MENU_ENTRY_DEFAULT);
}

void fxsetdefaultentry(FX::FXWindow* entry, bool on) {
  setBit(entry, WindowWords::optionsWord(), MENU_ENTRY_DEFAULT, on);
}

void fxupdateentry(FX::FXWindow* entry) {
  if (entry) entry->handle(entry, FXSEL(SEL_UPDATE, 0), nullptr);
}

FX::FXWindow* fxfirstenableddefault(FX::FXComposite* pane) {
  if (!pane) return nullptr;
  for (FX::FXWindow* entry = pane->getFirst(); entry; entry = entry->getNext()) {
    if (!fxisdefaultentry(entry)) continue;
    // The enabled state may be out of date until the target has been asked, so this must come
    // before isEnabled.
    fxupdateentry(entry);
    if (entry->isEnabled()) return entry;
  }
  return nullptr;
}

bool fxhasentry(const FX::FXComposite* pane) { return pane && pane->getFirst() != nullptr; }

void fxsetviewcontrol(FX::FXWindow* window, bool on) { setBit(window, WindowWords::flagsWord(), kViewControlFlag, on); }

bool fxisviewcontrol(const FX::FXWindow* window) { return hasBit(window, WindowWords::flagsWord(), kViewControlFlag); }

FXString fxbuttoncaption(const FXWString& caption) {
  const int32_t firstTab = caption.indexOf(u'\t');
  if (firstTab < 0) return fxhotkeylabel(caption);
  const FXWString label(caption.tempSubString(0, firstTab));
  const int32_t secondTab = caption.indexOf(u'\t', firstTab + 1);
  // Without a second tab the accelerator runs to the end of the caption and the help stays empty.
  const FXWString accelerator(secondTab < 0 ? caption.tempSubString(firstTab + 1)
                                            : caption.tempSubString(firstTab + 1, secondTab - firstTab - 1));
  const FXWString help(secondTab < 0 ? FXWString() : FXWString(caption.tempSubString(secondTab + 1)));
  FXWString tip;
  // For label "Open" and accelerator "Ctrl+O" the tip is "Open (Ctrl+O)"; marks are stripped
  // because a tip shows plain text.
  if (!accelerator.isEmpty()) tip = fxstriphotkey(label) + FXWString(u" (") + accelerator + FXWString(u")");
  FXString text = fxhotkeylabel(label);
  // Both tabs are written even when the tip is empty, so that the help stays in the third field.
  text += '\t';
  text += tip.toFXString();
  text += '\t';
  text += help.toFXString();
  return text;
}

}  // namespace vfx
