#include "processor/format/size_text.h"

#include "processor/format/size_format.h"

#include <unicode/locid.h>

#include <memory>
#include <string>

namespace Processor {

namespace {

// A size formatter holds five ICU number formats, which cost far more to
// make than a size costs to write; one is kept per thread and made again
// when the default locale changes.
SizeFormatImpl& KeptSizeFormat() {
  thread_local std::unique_ptr<SizeFormatImpl> kept;
  thread_local std::string locale;
  const char* current = icu::Locale::getDefault().getName();
  if (!kept || locale != current) {
    kept = CreateSizeFormat();
    locale = current;
  }
  return *kept;
}

} // namespace

icu::UnicodeString FormatSizeText(double bytes, int unit, int fractionDigits) {
  icu::UnicodeString text;
  KeptSizeFormat().Format(text, bytes, unit, fractionDigits);
  return text;
}

double ParseSizeText(const icu::UnicodeString& text, std::int32_t* consumed, int defaultUnit) {
  return KeptSizeFormat().Parse(text, consumed, defaultUnit);
}

} // namespace Processor
