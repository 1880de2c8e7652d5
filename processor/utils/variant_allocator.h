#ifndef VELMORA_PROCESSOR_UTILS_VARIANT_ALLOCATOR_H
#define VELMORA_PROCESSOR_UTILS_VARIANT_ALLOCATOR_H

#include "core/common/mutex.h"
#include "processor/ref/ref_object.h"
#include "processor/ref/string.h"
#include "processor/utils/variant.h"

#include <cstdint>
#include <string>

namespace Processor {

// Recycles the text payloads of variants: frequent temporary variants
// (message arguments, verb parameters) reuse a spare payload's buffer
// instead of allocating one.
//
// The process-wide instance is a singleton; the static Alloc and Free
// operations take it for the duration of one call. At most kSpareCount
// spares of each kind are kept; the rest are deleted.
class Variant::Allocator : public RefObject {
public:
  static constexpr std::uint32_t kSpareCount = 10;

  Allocator() = default;
  ~Allocator() override;
  Allocator(const Allocator&) = delete;
  Allocator& operator=(const Allocator&) = delete;

  // Through the process-wide instance.
  static String* AllocString(const icu::UnicodeString& text);
  static std::string* AllocIdentifier(const std::string& text);
  static void FreeString(String* payload) noexcept;
  static void FreeIdentifier(std::string* payload) noexcept;

  // The same on this allocator.
  String* TakeString(const icu::UnicodeString& text);
  std::string* TakeIdentifier(const std::string& text);
  void GiveBackString(String* payload) noexcept;
  void GiveBackIdentifier(std::string* payload) noexcept;

  std::uint32_t SpareStrings();
  std::uint32_t SpareIdentifiers();

private:
  // A bounded stack of emptied payloads of one kind. The allocator's mutex
  // guards it; emptying and filling a payload happen outside the mutex.
  template <typename Item> struct Spares {
    std::uint32_t count = 0;
    Item* items[kSpareCount] = {};
    ~Spares() {
      for (std::uint32_t i = 0; i < count; ++i)
        delete items[i];
    }
  };

  template <typename Item> Item* Pop(Spares<Item>& spares);
  template <typename Item> std::uint32_t Count(Spares<Item>& spares);
  // Empties the payload with `empty` and keeps it, or deletes it when the
  // stack is full.
  template <typename Item, typename Empty>
  void GiveBack(Spares<Item>& spares, Item* payload, Empty empty) noexcept;

  Common::Mutex m_mutex;
  Spares<String> m_strings;
  Spares<std::string> m_identifiers;
};

} // namespace Processor

#endif
