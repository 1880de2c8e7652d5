// The variant's conversions to a double, to a Processor::String and to an
// 8-bit string, with their text forms.
#include "processor/utils/variant.h"

#include "processor/format/date_text.h"
#include "processor/format/number_format.h"
#include "processor/format/size_text.h"
#include "processor/ref/interface.h"
#include "processor/utils/base64.h"
#include "processor/utils/binary_buffer.h"
#include "processor/utils/formatters_holder.h"
#include "processor/utils/string_enum.h"
#include "processor/utils/variant_error.h"

#include <cmath>

namespace Processor {

namespace {

// UTF-16 to 8 bits: the low byte of each unit, up to the first NUL.
std::string Narrow(const icu::UnicodeString& text) {
  std::string narrow;
  narrow.reserve(static_cast<std::size_t>(text.length()));
  for (std::int32_t i = 0; i < text.length(); ++i) {
    const char16_t unit = text[i];
    if (unit == 0)
      break;
    narrow.push_back(static_cast<char>(unit & 0xFF));
  }
  return narrow;
}

// Texts handed to variants as numbers: plain digits (or "0x" and hex
// digits), else a size such as "10 KB". Blanks around are ignored; a sign
// in front is not a number.
bool ParseNumberText(const icu::UnicodeString& text, double& value) {
  icu::UnicodeString trimmed(text);
  trimmed.trim();
  if (trimmed.isEmpty() || trimmed[0] < u'0' || trimmed[0] > u'9')
    return false;

  std::int32_t consumed = 0;
  const double plain = FormattersHolder::Instance()->Use(
      [&](NumberFormat&, NumberFormat& radix10, NumberFormat&) { return radix10.Parse(trimmed, &consumed); });
  if (consumed == trimmed.length()) {
    value = plain;
    return true;
  }
  // A number without a unit counts as bytes, so "1.5" is 1.5.
  consumed = 0;
  const double size = ParseSizeText(trimmed, &consumed, kSizeBytes);
  if (consumed == trimmed.length()) {
    value = size;
    return true;
  }
  return false;
}

String FormatScalar(const Variant& variant, bool plain) {
  String text;
  switch (variant.GetType()) {
  case Variant::TDate: {
    const double date = variant.GetDate();
    if (date != 0) {
      IcuDateFormat format = CreateDateText(kDateAndTime, 0);
      AppendDateText(format.get(), date, text);
    }
    return text;
  }
  case Variant::TBool:
    return String(variant.GetBool() ? u"true" : u"false");
  default:
    FormattersHolder::Instance()->Use([&](NumberFormat&, NumberFormat& radix10, NumberFormat& locale) {
      (plain ? radix10 : locale).Format(text, variant, 0);
      return 0;
    });
    return text;
  }
}

// Interface values would be converted by asking the object for its value
// provider; no object of this system offers one, so an interface value
// converts to nothing and the conversion fails.
[[noreturn]] void ThrowInterfaceConversion(const Variant& variant, std::uint32_t target) {
  throw Variant::MakeConversionError(variant, target);
}

} // namespace

// Through the "Type" enumeration, so that an unknown type fails with the
// enumeration's own record (the value and the enumeration's name).
std::string Variant::TypeName(std::uint32_t type) {
  return StringEnum::ToString(VariantTypeEnum(), static_cast<std::int32_t>(type));
}

double Variant::ToDouble() const {
  switch (m_type) {
  case TDate:
  case TDouble:
    return m_payload.d;
  case TLong:
    return m_payload.l;
  case TULong:
    return m_payload.ul;
  case TString: {
    double value = 0;
    if (ParseNumberText(*m_payload.s, value))
      return value;
    throw MakeConversionError(*this, TDouble);
  }
  case TLong64:
    return static_cast<double>(m_payload.l64);
  case TULong64:
    return static_cast<double>(m_payload.ul64);
  case TInterface:
    ThrowInterfaceConversion(*this, TDouble);
  case TIdentifier: {
    double value = 0;
    if (ParseNumberText(String(*m_payload.id), value))
      return value;
    // The failure names the text as the string it was read as.
    throw MakeConversionError(Variant(String(*m_payload.id)), TDouble);
  }
  case TBool:
    return m_payload.b ? 1.0 : 0.0;
  default:
    throw MakeConversionError(*this, TDouble);
  }
}

String Variant::ToString() const {
  switch (m_type) {
  case TDate:
  case TDouble:
  case TLong:
  case TULong:
  case TBool:
    return FormatScalar(*this, false);
  case TLong64:
  case TULong64:
    return FormatScalar(*this, true);
  case TString:
    return *m_payload.s;
  case TInterface:
    ThrowInterfaceConversion(*this, TString);
  case TBinary:
    return EncodeBase64(m_payload.bin->GetBytes(), m_payload.bin->GetLength());
  case TIdentifier:
    return String(*m_payload.id);
  case TEmpty:
    return String();
  default:
    throw MakeConversionError(*this, TString);
  }
}

std::string Variant::ToStdString() const {
  switch (m_type) {
  case TDate:
  case TDouble:
  case TLong:
  case TULong:
  case TBool:
    return Narrow(FormatScalar(*this, false));
  case TLong64:
  case TULong64:
    return Narrow(FormatScalar(*this, true));
  case TString:
    return Narrow(*m_payload.s);
  case TInterface:
    ThrowInterfaceConversion(*this, TIdentifier);
  case TBinary:
    return std::string(reinterpret_cast<const char*>(m_payload.bin->GetBytes()), m_payload.bin->GetLength());
  case TIdentifier:
    return *m_payload.id;
  case TEmpty:
    return std::string();
  default:
    throw MakeConversionError(*this, TIdentifier);
  }
}

} // namespace Processor
