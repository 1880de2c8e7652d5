// Test support: error chains built from full records whose properties come
// from a table the test fills, as records read from an error blob have.
#ifndef VELMORA_TESTS_PROCESSOR_ERROR_RECORD_FIXTURE_H
#define VELMORA_TESTS_PROCESSOR_ERROR_RECORD_FIXTURE_H

#include "core/common/error_record.h"
#include "core/common/error_record_ref.h"

#include <cstring>
#include <map>
#include <string>

namespace velmora_test {

// Properties of the records made by MakePropertyRecord, by record.
struct TestProperties {
  std::string names;  // joined by ","
  std::map<std::string, std::u16string> wide;
  std::map<std::string, std::string> narrow;
  std::map<std::string, uint64_t> numbers;
};

inline std::map<const Common::ErrorRecord*, TestProperties>& PropertyTable() {
  static std::map<const Common::ErrorRecord*, TestProperties> table;
  return table;
}

inline const TestProperties* PropertiesOf(const Common::ErrorRecord* record) {
  auto found = PropertyTable().find(record);
  return found == PropertyTable().end() ? nullptr : &found->second;
}

inline uint64_t TestNumber(const Common::ErrorRecord* record, const char* name) {
  const TestProperties* p = PropertiesOf(record);
  auto found = p ? p->numbers.find(name) : decltype(p->numbers.end())();
  return p && found != p->numbers.end() ? found->second : 0;
}
inline const char* TestText(const Common::ErrorRecord* record, const char* name) {
  const TestProperties* p = PropertiesOf(record);
  if (p) {
    auto found = p->narrow.find(name);
    if (found != p->narrow.end())
      return found->second.c_str();
  }
  return Common::kFullErrorRecordOperations.textProperty(record, name);
}
inline const char16_t* TestWide(const Common::ErrorRecord* record, const char* name) {
  const TestProperties* p = PropertiesOf(record);
  if (!p)
    return nullptr;
  auto found = p->wide.find(name);
  return found != p->wide.end() ? found->second.c_str() : nullptr;
}
inline const char* TestNames(const Common::ErrorRecord* record) {
  const TestProperties* p = PropertiesOf(record);
  return p ? p->names.c_str() : nullptr;
}
inline void TestFree(Common::ErrorRecord* record) {
  PropertyTable().erase(record);
  Common::FreeErrorRecordBlock(record);
}

inline const Common::ErrorRecordOperations kTestRecordOperations = {
    TestFree, Common::CloneErrorRecordBlock, Common::kFullErrorRecordOperations.message,
    TestNumber, TestText, TestWide, TestNames,
};

// A full record with `properties`, `cause` becoming its cause (the
// reference it carries is taken over).
inline Common::ErrorRecord* MakePropertyRecord(uint32_t code, const char16_t* message, const char* file,
                                               const char* function, int32_t line, TestProperties properties,
                                               Common::ErrorRecord* cause = nullptr) {
  Common::ErrorRecord* record = nullptr;
  Common::MakeErrorRecord(record, 0x1234, file, function, line, code, message);
  record->operations = &kTestRecordOperations;
  record->cause = cause;
  PropertyTable()[record] = std::move(properties);
  return record;
}

// A plain full record (no properties but "$module") with a cause.
inline Common::ErrorRecord* MakeRecord(uint32_t code, const char16_t* message, Common::ErrorRecord* cause = nullptr) {
  Common::ErrorRecord* record = nullptr;
  Common::MakeErrorRecord(record, 0x99, "core/file", "Read", 7, code, message);
  if (record)
    record->cause = cause;
  return record;
}

} // namespace velmora_test

#endif
