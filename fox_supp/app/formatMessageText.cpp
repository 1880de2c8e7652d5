/*
 * Runs a pattern through the framework's message formatter and converts the result to the screen's
 * string type.
 */
#include "fox_supp/app/formatMessageText.h"

#include "processor/format/message_format.h"
#include "processor/ref/string.h"

vfx::FXWString& formatMessageText(vfx::FXWString& out, const vfx::FXWString& pattern,
                                  const Processor::Variant* arguments, int count) {
  // Emptied first, so a missing formatter yields empty text; `out` must therefore not be the same
  // object as `pattern`.
  out.remove();
  std::unique_ptr<Processor::MessageFormat> format = Processor::CreateMessageFormat();
  if (!format) return out;
  Processor::String text;
  format->Format(text, pattern, arguments, count);
  out = vfx::FXWString(text);
  return out;
}

vfx::FXWString formatMessageText(const vfx::FXWString& pattern, const Processor::Variant* arguments, int count) {
  vfx::FXWString out;
  formatMessageText(out, pattern, arguments, count);
  return out;
}
