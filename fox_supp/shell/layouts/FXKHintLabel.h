// FXKHintLabel: a label whose text breaks into lines at the label's width,
// for a long hint in a column of a given width (the menu layout's footer).
//
// FOX's label shows a text on one line unless the text holds line feeds;
// this one lays its text out anew whenever its width or font changes and
// asks its parent for the height the lines need.
#ifndef VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKHINTLABEL_H
#define VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKHINTLABEL_H

#include "platform/fox/vfx.h"

class FXKHintLabel : public vfx::FXLabel {
  FXDECLARE(FXKHintLabel)
public:
  long onChoreRelayout(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_RELAYOUT = vfx::FXLabel::ID_LAST,  /// the lines changed: the parents lay out again
    ID_LAST
  };

  FXKHintLabel(vfx::FXComposite* parent, const vfx::FXWString& text, vfx::FXuint options = 0, vfx::FXint padLeft = 2,
               vfx::FXint padRight = 2, vfx::FXint padTop = 2, vfx::FXint padBottom = 2);
  ~FXKHintLabel() override;

  void layout() override;

  /// The whole text, as given.
  const vfx::FXWString& getHint() const { return hint_; }

protected:
  FXKHintLabel() = default;

private:
  vfx::FXWString hint_;
  vfx::FXint brokenFor_ = -1;
  FX::FXFont* brokenWith_ = nullptr;
};

#endif
