#include "processor/format/subformat_simple.h"

#include "processor/format/date_text.h"
#include "processor/format/error_text.h"
#include "processor/ref/interface.h"
#include "processor/utils/variant.h"

namespace Processor {

namespace {

// The reflection interface through which an object names itself.
constexpr InterfaceId kMemberListInterface = 0x1CF3BDE6;

} // namespace

std::int32_t SubformatSimple::Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts&) {
  switch (argument.GetType()) {
  case Variant::TDate:
    if (!m_date)
      m_date = CreateDateText(kDateAndTime, 0);
    if (!AppendDateText(m_date.get(), argument.GetDate(), output))
      output += u"<unknown>";
    break;
  case Variant::TDouble:
  case Variant::TLong:
  case Variant::TULong:
  case Variant::TLong64:
  case Variant::TULong64: {
    if (!m_number)
      m_number = CreateNumberFormat(kNumberFormatLocale);
    icu::UnicodeString text;
    if (m_number->Format(text, argument, 0) > 0)
      output += text;
    else
      output += u"<unknown>";
    break;
  }
  case Variant::TString:
    output += argument.GetString();
    break;
  case Variant::TInterface:
    AppendInterfaceName(argument, output);
    break;
  case Variant::TBinary:
    output += u"<binary data>";
    break;
  case Variant::TIdentifier: {
    const std::string& identifier = argument.GetIdentifier();
    // Identifiers are 8-bit text in the default code page.
    output += icu::UnicodeString(identifier.data(), static_cast<std::int32_t>(identifier.size()), nullptr);
    break;
  }
  case Variant::TBool:
    output += argument.GetBool() ? u"true" : u"false";
    break;
  case Variant::TError:
    AppendErrorText(argument.GetError(), kErrorTextFull, output);
    break;
  case Variant::TEmpty:
    output += u"<void>";
    break;
  default:
    output += u"<unknown>";
    break;
  }
  return output.length();
}

// An object names itself through its member list's "Name" member. No
// object of this system offers a member list yet, so an interface value
// that has none is an unknown interface, and one that has one is written
// as nothing until the member list can be read.
void SubformatSimple::AppendInterfaceName(const Variant& argument, icu::UnicodeString& output) {
  const InterfaceRef ref = argument.GetInterface();
  if (!ref || !ref.GetRefObject()) {
    output += u"<unknown interface>";
    return;
  }
  const InterfaceRef members = ref.Query(kMemberListInterface);
  if (!members)
    output += u"<unknown interface>";
}

} // namespace Processor
