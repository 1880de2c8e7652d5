#include "processor/format/kept_message_patterns.h"

#include <array>
#include <functional>
#include <string_view>

namespace Processor {

namespace {

// A small table indexed by the pattern's hash; a pattern whose slot is
// taken replaces the one there.
constexpr std::size_t kSlots = 64;

} // namespace

std::shared_ptr<const MessagePattern> KeptMessagePattern(const icu::UnicodeString& pattern, int maxNesting) {
  const std::int32_t length = pattern.length();
  if (length > kLongestKeptPattern)
    return nullptr;
  thread_local std::array<std::shared_ptr<const MessagePattern>, kSlots> slots;
  const std::u16string_view text(pattern.getBuffer(), static_cast<std::size_t>(length));
  std::shared_ptr<const MessagePattern>& slot = slots[std::hash<std::u16string_view>()(text) % kSlots];
  if (!slot || !slot->ReadFrom(pattern))
    slot = CompileMessagePattern(pattern, maxNesting);
  return slot;
}

} // namespace Processor
