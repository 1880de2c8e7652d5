// FXKIconListEditFiled: the icon list's inline rename field, a text field
// over the cell being renamed. The list is its target. Its natural size is
// its text's: as wide as the widest line, as high as its lines (wrapped at a
// given width when it wraps words), so that the list can fit it to the cell.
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

  /// The widest line, the margins and room for the cursor after the text.
  vfx::FXint getDefaultWidth() override;
  /// The lines at the default width, and the margins.
  vfx::FXint getDefaultHeight() override;
  /// The lines when the text is `width` wide (wrapped when the field wraps
  /// words), and the margins.
  vfx::FXint getHeightForWidth(vfx::FXint width) override;

protected:
  FXKIconListEditFiled() = default;
};

#endif
