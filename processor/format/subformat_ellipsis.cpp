/*
 * Shortens texts to a width given in the style, putting "..." where something was left out.
 * SubformatEllipsis drops the end of a text, SubformatPathEllipsis the middle of a path.
 */
#include "processor/format/subformat_ellipsis.h"

#include "processor/break_iterator.h"
#include "processor/format/leading_integer.h"
#include "processor/utils/variant.h"

namespace Processor {

namespace {

constexpr char16_t kDots[] = u"...";
constexpr std::int32_t kDotCount = 3;
constexpr std::int32_t kMaxSeparators = 10;

bool IsSeparator(char16_t unit) { return unit == u'/' || unit == u'\\'; }

} // namespace

std::int32_t SubformatEllipsis::Format(const Variant& argument, icu::UnicodeString& output,
                                       const PlaceholderParts& parts) {
  const String text = argument.ToString();
  const std::int32_t width = ReadLeadingInteger(parts[SEGMENT_STYLE]);
  if (width < 4 || width >= text.length()) {
    output += text;
    return output.length();
  }

  // The dots count toward the width. With width 12, "hello brave world" has room for 9 units; of
  // the boundaries 0, 5, 6 and 11 the last that fits is 6, which gives "hello ...".
  const std::int32_t room = width - kDotCount;
  std::int32_t cut = 0;
  if (std::unique_ptr<BreakIterator> words = CreateBreakIterator(kWordBreakIterator)) {
    words->SetText(text);
    for (; words->IsValid() && words->GetPosition() <= room; words->Next())
      cut = words->GetPosition();
  }
  // With no boundary past 0 in the room, or no iterator, the text is cut at the room's full
  // length.
  if (cut <= 0)
    cut = room;
  output.append(text, 0, cut);
  output += kDots;
  return output.length();
}

std::int32_t SubformatPathEllipsis::Format(const Variant& argument, icu::UnicodeString& output,
                                           const PlaceholderParts& parts) {
  const String text = argument.ToString();
  const std::int32_t width = ReadLeadingInteger(parts[SEGMENT_STYLE]);

  std::int32_t separators[kMaxSeparators];
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < text.length() && count < kMaxSeparators; ++i) {
    if (IsSeparator(text[i]))
      separators[count++] = i;
  }
  if (count <= 2) {
    output += text;
    return output.length();
  }

  icu::UnicodeString tail;
  // With three separators the tail starts at the last one, so "/a/b/c" can become "/a/.../c".
  tail.setTo(text, separators[count == 3 ? 2 : count - 2]);
  icu::UnicodeString candidate;
  // Candidates go from the longest start to the shortest: "/a/b/c/d" gives "/a/.../c/d" (10
  // units), and for a width below 10 "/.../c/d".
  for (std::int32_t k = count == 3 ? 1 : count - 3; k >= 0; --k) {
    candidate.setTo(text, 0, separators[k] + 1);
    candidate += kDots;
    candidate += tail;
    if (candidate.length() <= width)
      break;
  }
  // When no candidate fits, the shortest one (k = 0) is what is left.
  output += candidate;
  return output.length();
}

} // namespace Processor
