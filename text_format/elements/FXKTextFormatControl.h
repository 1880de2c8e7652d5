// The control element: a push button or a check box in the text, whose
// command runs a verb of the layout's verb processor.
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTFORMATCONTROL_H
#define VELMORA_TEXT_FORMAT_FXKTEXTFORMATCONTROL_H

#include "text_format/elements/FXKTextFormat.h"

class FXKTextFormatControl : public FXKTextFormat {
public:
  /// The FOX options of the two kinds.
  static constexpr FXuint kCheckBoxOptions = vfx::CHECKBUTTON_NORMAL | vfx::JUSTIFY_LEFT;
  static constexpr FXuint kButtonOptions = vfx::BUTTON_NORMAL;

  /// `standard` (else `class`) "button" or "checkbox", with `title` and
  /// `verb` ("dummy" when none).
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

#endif
