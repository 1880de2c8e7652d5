/*
 * Maps a converter kind to a new converter object owned by the caller, and uses one of those kinds
 * to turn a stored string into readable text. A kind outside the switch gives null, so callers
 * must test the result before using it.
 */
#include "processor/convert/converter.h"

#include "processor/convert/converter_encode.h"
#include "processor/convert/converter_icu.h"
#include "processor/convert/converter_utf8.h"

#include <vector>

namespace Processor {

std::unique_ptr<Converter> CreateConverter(int kind) {
  switch (kind) {
  case kConverterDefault:
    return std::make_unique<ConverterICU>();
  case kConverterUtf8:
    return std::make_unique<ConverterUTF8>();
  case kConverterCodePage:
    return std::make_unique<ConverterStd>(ConverterStd::kCodePage);
  case kConverterIcuUtf8:
    return std::make_unique<ConverterStd>(ConverterStd::kUtf8);
  case kConverterEncode:
    return std::make_unique<ConverterEncode>(1);
  default:
    return nullptr;
  }
}

bool ConvertUnicodeString(icu::UnicodeString& destination, const icu::UnicodeString& stored) {
  if (stored.isEmpty())
    return false;
  std::unique_ptr<Converter> converter = CreateConverter(kConverterEncode);
  if (!converter)
    return false;
  // The stored symbols are invariant characters; anything else becomes a
  // byte outside the alphabet, which the scrambler refuses.
  std::vector<char> bytes(static_cast<std::size_t>(stored.length()) + 1);
  stored.extract(0, stored.length(), bytes.data(), static_cast<std::uint32_t>(bytes.size()), icu::UnicodeString::kInvariant);
  converter->ToUnicodeString(destination, bytes.data(), stored.length());
  // Success is judged by whether the destination holds text afterwards, not by the count the
  // converter returns.
  return !destination.isEmpty();
}

} // namespace Processor
