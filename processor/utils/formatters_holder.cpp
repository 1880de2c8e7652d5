/*
 * Creates the three shared number formats in the constructor and leaves the holder's lifetime to
 * Singleton, which makes it on the first Instance call.
 */
#include "processor/utils/formatters_holder.h"

#include "processor/singleton/singleton.h"

namespace Processor {

FormattersHolder::FormattersHolder()
    : m_radix16(CreateNumberFormat(kNumberFormatRadix16)),
      m_radix10(CreateNumberFormat(kNumberFormatRadix10)),
      m_locale(CreateNumberFormat(kNumberFormatLocale)) {}

FormattersHolder::~FormattersHolder() = default;

RefPtr<FormattersHolder> FormattersHolder::Instance() { return Singleton<FormattersHolder>::Instance(); }

} // namespace Processor
