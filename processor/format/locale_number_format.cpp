/*
 * Caches one number format per thread, keyed by the default locale's name.
 */
#include "processor/format/locale_number_format.h"

#include <unicode/locid.h>

#include <memory>
#include <string>

namespace Processor {

namespace {

struct KeptFormat {
  std::unique_ptr<NumberFormat> format;
  std::string locale;
};

} // namespace

NumberFormat& LocaleNumberFormat() {
  thread_local KeptFormat kept;
  const char* locale = icu::Locale::getDefault().getName();
  if (!kept.format || kept.locale != locale) {
    // This destroys the previous format, so references from earlier calls end here.
    kept.format = CreateNumberFormat(kNumberFormatLocale);
    kept.locale = locale;
  }
  return *kept.format;
}

} // namespace Processor
