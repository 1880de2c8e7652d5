#include "fox_supp/shell/layouts/FXKHintLabel.h"

#include "platform/fox/FXWordLayout.h"

FXDEFMAP(FXKHintLabel) FXKHintLabelMap[] = {
    FXMAPFUNC(vfx::SEL_CHORE, FXKHintLabel::ID_RELAYOUT, FXKHintLabel::onChoreRelayout),
};
FXIMPLEMENT(FXKHintLabel, vfx::FXLabel, FXKHintLabelMap, ARRAYNUMBER(FXKHintLabelMap))

long FXKHintLabel::onChoreRelayout(FX::FXObject*, FX::FXSelector, void*) {
  recalc();
  return 1;
}

FXKHintLabel::FXKHintLabel(vfx::FXComposite* parent, const vfx::FXWString& text, vfx::FXuint options,
                           vfx::FXint padLeft, vfx::FXint padRight, vfx::FXint padTop, vfx::FXint padBottom)
    : vfx::FXLabel(parent, FXString::null, nullptr, options, 0, 0, 0, 0, padLeft, padRight, padTop, padBottom),
      hint_(text) {
  // Shown whole until the label knows its width; no hot-key marks are read.
  label = hint_.toFXString();
}

FXKHintLabel::~FXKHintLabel() { getApp()->removeChore(this, ID_RELAYOUT); }

void FXKHintLabel::layout() {
  const vfx::FXint room = width - padleft - padright - (border << 1);
  if (room > 0 && (room != brokenFor_ || font != brokenWith_) && font && font->id()) {
    brokenFor_ = room;
    brokenWith_ = font;
    vfx::FXWordLayout lines(font, hint_);
    lines.layout(room);
    vfx::FXWString text;
    for (vfx::FXint i = 0; i < lines.getLineCount(); ++i) {
      if (i) text += u'\n';
      text += lines.getLine(i);
    }
    const FXString broken = text.toFXString();
    if (broken != label) {
      const vfx::FXint before = getDefaultHeight();
      label = broken;
      update();
      // More or fewer lines: the parents give the label another height, once
      // the layout that runs now is done (it would forget a request made
      // while it runs).
      if (getDefaultHeight() != before && !getApp()->hasChore(this, ID_RELAYOUT))
        getApp()->addChore(this, ID_RELAYOUT);
    }
  }
  vfx::FXLabel::layout();
}
