// FXKIconListEditFiled: the icon list's inline rename field, a text field
// over the cell being renamed. The list is its target; it has nothing of its
// own beyond its class.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLISTEDITFILED_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLISTEDITFILED_H

#include "platform/fox/vfx.h"

class FXKIconListEditFiled : public FX::FXText {
  FXDECLARE(FXKIconListEditFiled)
public:
  /// The options the list makes it with: wrapped words, no scroll bars, a
  /// line frame.
  static constexpr vfx::FXuint OPTIONS = FX::TEXT_WORDWRAP | FX::HSCROLLER_NEVER | FX::VSCROLLER_NEVER | FX::FRAME_LINE;

  FXKIconListEditFiled(FX::FXComposite* parent, FX::FXObject* target = nullptr, FXSelector selector = 0,
                       vfx::FXuint options = OPTIONS);
  ~FXKIconListEditFiled() override;

protected:
  FXKIconListEditFiled() = default;
};

#endif
