#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_REGISTRY_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_REGISTRY_H

#include "processor/format/subformat_base.h"

#include <memory>

namespace Processor {

// The type names a placeholder may give, each with its subformat, in
// registration order: "number", "date", "time", "date_time", "choice",
// "concord", "error", "size", "ellipsis", "path_ellipsis", "time_span".
constexpr std::size_t kRegisteredTypeCount = 11;
constexpr int kChoiceType = 4;
constexpr int kConcordType = 5;

// The slot of the type a placeholder's type part names (trimmed of white
// space, then compared exactly), or -1.
int FindRegisteredType(const icu::UnicodeString& type);
// A new subformat for that slot.
std::unique_ptr<SubformatBase> MakeRegisteredSubformat(int slot);

} // namespace Processor

#endif
