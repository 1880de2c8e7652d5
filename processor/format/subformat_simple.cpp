#include "processor/format/subformat_simple.h"

#include "processor/convert/converter.h"
#include "processor/format/date_text.h"
#include "processor/format/error_text.h"
#include "processor/format/locale_number_format.h"
#include "processor/ref/interface.h"
#include "processor/reflection/member_list.h"
#include "processor/utils/readable_value.h"
#include "processor/utils/variant.h"

namespace Processor {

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
    icu::UnicodeString text;
    if (LocaleNumberFormat().Format(text, argument, 0) > 0)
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
    output += DecodeDefaultText(identifier.data(), static_cast<std::int32_t>(identifier.size()));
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

// An object names itself through the "Name" member of its member list: a
// text value is the name; any other value writes the list's own name in
// angle brackets. Without a member list it is an unknown interface; with
// one but no readable "Name" nothing is written.
void SubformatSimple::AppendInterfaceName(const Variant& argument, icu::UnicodeString& output) {
  const InterfaceRef ref = argument.GetInterface();
  if (!ref || !ref.GetRefObject()) {
    output += u"<unknown interface>";
    return;
  }
  const InterfaceRef members = ref.Query(MemberList::kInterfaceId);
  MemberList* list = members.As<MemberList>();
  if (!list) {
    output += u"<unknown interface>";
    return;
  }
  const RefPtr<Member> name = list->FindMember(std::string("Name"));
  if (!name)
    return;
  const InterfaceRef readable = name->QueryInterface(ReadableValue::kInterfaceId);
  ReadableValue* value = readable.As<ReadableValue>();
  if (!value)
    return;
  const Variant text = value->GetValue();
  if (text.GetType() == Variant::TString) {
    output += text.GetString();
    return;
  }
  output += u'<';
  output += String(list->GetName());
  output += u'>';
}

} // namespace Processor
