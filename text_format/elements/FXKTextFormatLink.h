// The link element (`link` and `a`): the text up to its close is a link,
// with a target, colours, a tooltip and an entry of the layout's focusable
// links. Its formatting lasts until the close (save and restore, one level
// deep).
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTFORMATLINK_H
#define VELMORA_TEXT_FORMAT_FXKTEXTFORMATLINK_H

#include "text_format/elements/FXKTextFormatStyle.h"

class FXKTextFormatLink : public FXKTextFormatStyle {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

#endif
