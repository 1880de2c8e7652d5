/*
 * Builds the errors for a variant read as, or converted to, a type it does not fit. Type names and
 * the value itself become message arguments, the catalogue text is formatted with them, and the
 * result is wrapped with a code and a fixed source location. The builders return the error;
 * throwing it is left to their callers.
 */
#include "processor/utils/variant_error.h"

#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "processor/format/message_format_impl.h"

#include <string>

namespace Processor {

namespace {

// The failures are raised under the source name and lines their callers
// know them by, whatever file this code lives in.
constexpr char kVariantSource[] = "processor/utils/variant";

Common::SourceLocation Location(const char* source, const char* function, std::int32_t line) {
  return Common::SourceLocation{Common::SourceFileConstant(source) + static_cast<std::uint64_t>(line), source,
                                function, line};
}

String FormatCatalogueText(std::uint32_t message, const Variant* arguments, std::int32_t count) {
  String text;
  MessageFormatImpl format;
  format.Format(text, icu::UnicodeString(Common::translateMessage(message)), arguments, count);
  return text;
}

Common::Error RaiseAt(const char* source, const char* function, std::int32_t line, std::uint32_t code,
                      const String& message) {
  // getTerminatedBuffer may change the string to append its NUL, so it needs a non-const copy,
  // which must outlive the MakeError call that uses the pointer.
  icu::UnicodeString terminated(message);
  return Common::MakeError(Location(source, function, line), code, terminated.getTerminatedBuffer());
}

Variant::Error Raise(const char* function, std::int32_t line, std::uint32_t code, const String& message) {
  return Variant::Error(RaiseAt(kVariantSource, function, line, code, message));
}

} // namespace

std::string DescribeVariantType(std::uint32_t type) {
  // TypeName throws for numbers outside the table, so those are written as digits: 13 gives
  // "TEmpty", 14 gives "14".
  if (type < Variant::kTypeCount)
    return Variant::TypeName(type);
  return std::to_string(type);
}

Variant::Error MakeGetValueError(const Variant& variant, std::uint32_t requested) {
  // GetLong on a string passes "TLong", "TString" and the value, in that order.
  const Variant arguments[] = {Variant::Identifier(DescribeVariantType(requested)),
                               Variant::Identifier(DescribeVariantType(variant.GetType())), variant};
  return Raise("FormatGetValueError", 46, kVariantGetValueError,
               FormatCatalogueText(Common::Msg::GetValueFailed, arguments, 3));
}

Variant::Error Variant::MakeConversionError(const Variant& variant, std::uint32_t target) {
  const Variant arguments[] = {Variant::Identifier(DescribeVariantType(variant.GetType())), variant,
                               Variant::Identifier(DescribeVariantType(target))};
  return Raise("FormatConversionError", 39, kVariantConversionError,
               FormatCatalogueText(Common::Msg::ConversionFailed, arguments, 3));
}

} // namespace Processor
