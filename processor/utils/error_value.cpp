/*
 * Picks the record of an error chain that describes the failure and turns it into dialog texts.
 * The message comes from the record's own formatting, or from a catalogue pattern with the code
 * when that yields nothing.
 */
#include "processor/utils/error_value.h"

#include "core/common/error_record.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "processor/format/message_format_impl.h"
#include "processor/format/number_format.h"
#include "processor/utils/variant.h"

namespace Processor {

namespace {

// The facility is the upper half of the code: 0x000E0005 has facility 14 and is a wrapper.
bool IsWrapper(std::uint32_t code) {
  const std::uint32_t facility = code >> 16;
  return facility == 14 || facility == 18;
}

String Catalogue(std::uint32_t index) { return String(Common::translateMessage(index)); }

} // namespace

std::uint32_t FormatErrorValue(const Common::ErrorRecord* chain, String& message, String& advice) {
  // A chain made up of wrappers alone runs out to null and is reported as an internal error below.
  while (chain && chain->code != 0 && IsWrapper(chain->code))
    chain = chain->cause;
  if (!chain || chain->code == 0) {
    message = Catalogue(Common::Msg::InternalError);
    return kErrorValueNone;
  }

  MessageFormatImpl format;
  const Variant error = Variant::FromError(const_cast<Common::ErrorRecord*>(chain));
  message.remove();
  format.Format(message, icu::UnicodeString(u"{0,error,message}"), &error, 1);
  if (message.isEmpty()) {
    // Nothing better to say than the code: "{1}" chooses whether "({2})"
    // shows it, and a record here always has one.
    icu::UnicodeString hex;
    CreateNumberFormat(kNumberFormatRadix16)->Format(hex, Variant(chain->code), 0);
    const Variant arguments[] = {
        Variant(Catalogue(Common::Msg::CompletedWithErrors)),
        Variant(chain->code),
        Variant(icu::UnicodeString(u"0x") + hex),
    };
    format.Format(message, Catalogue(Common::Msg::InternalErrorPattern), arguments, 3);
  }

  // The wide property wins; the narrow one is asked only when there is no wide one.
  if (const char16_t* wide = chain->WideTextProperty("advice")) {
    advice = String(wide);
  } else if (const char* narrow = chain->TextProperty("advice")) {
    advice = String(narrow);  // widened byte for byte
  }
  return chain->code;
}

} // namespace Processor
