#include "processor/format/error_text.h"

#include "core/common/error_record.h"

namespace Processor {

void AppendErrorText(const Common::ErrorRecord* chain, ErrorTextStyle, icu::UnicodeString& output) {
  if (!chain)
    return;
  const std::u16string message = Common::ErrorRecordGetMessage(chain);
  output.append(message.data(), static_cast<std::int32_t>(message.size()));
}

} // namespace Processor
