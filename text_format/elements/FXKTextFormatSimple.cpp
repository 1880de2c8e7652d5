/*
 * Sets flag bits on open, clears them on close and returns commands fixed at construction.
 */
#include "text_format/elements/FXKTextFormatSimple.h"

int FXKTextFormatSimple::open(FormatContext& context) {
  context.state->flags = (context.state->flags & ~mask_) | set_;
  return openCommand_;
}

int FXKTextFormatSimple::close(FormatContext& context) {
  context.state->flags &= ~set_;
  return closeCommand_;
}
