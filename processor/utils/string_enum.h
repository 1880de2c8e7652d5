#ifndef VELMORA_PROCESSOR_UTILS_STRING_ENUM_H
#define VELMORA_PROCESSOR_UTILS_STRING_ENUM_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Processor {

// An enumeration whose values have names, defined by strings as an enum is
// in source code: "Name", "Name=5" (also "Name 5" or "Name\t5"). A name
// without a value takes the value after the previous entry's.
//
// Tables are static: an enumeration refers to its entries and never owns
// them.
class StringEnum {
public:
  struct Entry {
    // Reads `definition`; `counter` is the value of an entry without one
    // and becomes the value after this entry's. Values are read as digits
    // only: a minus sign is skipped like any other character before them.
    Entry(const char* definition, std::int32_t& counter);

    std::string name;
    std::int32_t value;
  };

  StringEnum(const Entry* entries, std::size_t count, const char* name)
      : m_entries(entries), m_count(count), m_name(name ? name : "") {}

  // The name of the first entry of `value`. Throws Common::Error carrying
  // an enumeration error record (code kStringEnumUnknownValue, properties
  // "ErrorValue" and "EnumTypeName") when no entry has it.
  static std::string ToString(const StringEnum& enumeration, std::int32_t value);

  const Entry* entries() const { return m_entries; }
  std::size_t size() const { return m_count; }
  const std::string& name() const { return m_name; }

private:
  const Entry* m_entries;
  std::size_t m_count;
  std::string m_name;
};

// Entries from definitions, one per string, in order, with one counter
// from 0.
std::vector<StringEnum::Entry> MakeStringEnumEntries(const char* const* definitions, std::size_t count);

constexpr std::uint32_t kStringEnumUnknownValue = 0x10073;

// The enumeration of the variant's type names, "Type": TDate = 0 up to
// TEmpty = 13.
const StringEnum& VariantTypeEnum();

} // namespace Processor

#endif
