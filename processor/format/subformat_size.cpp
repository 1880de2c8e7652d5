/*
 * Converts the argument to a double and has the formatter made with this object write it; the
 * style decides only the unit.
 */
#include "processor/format/subformat_size.h"

#include "processor/format/size_format.h"
#include "processor/format/size_text.h"
#include "processor/utils/variant.h"

namespace Processor {

namespace {

// The index in the list is the unit number. Other text, "kb" or an empty style included, leaves
// the choice to the size.
int UnitOfStyle(const String& style) {
  static const char16_t* const kStyles[] = {u"bytes", u"KB", u"MB", u"GB", u"TB"};
  for (int unit = 0; unit < 5; ++unit) {
    if (style == kStyles[unit])
      return unit;
  }
  return kSizeUnitAuto;
}

} // namespace

SubformatSize::SubformatSize() : m_format(CreateSizeFormat()) {}
// Defined here because destroying the unique_ptr needs the complete SizeFormatImpl, which the
// header only declares.
SubformatSize::~SubformatSize() = default;

std::int32_t SubformatSize::Format(const Variant& argument, icu::UnicodeString& output,
                                   const PlaceholderParts& parts) {
  icu::UnicodeString text;
  m_format->Format(text, argument.ToDouble(), UnitOfStyle(parts[SEGMENT_STYLE]), -1);
  output += text;
  return output.length();
}

} // namespace Processor
