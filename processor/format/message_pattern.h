#ifndef VELMORA_PROCESSOR_FORMAT_MESSAGE_PATTERN_H
#define VELMORA_PROCESSOR_FORMAT_MESSAGE_PATTERN_H

#include "processor/format/subformat_base.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Processor {

struct ChoiceProgram;
struct PatternPlaceholder;

// One piece of a placeholder part as the scanner gathers it: plain text,
// or a nested placeholder whose formatted text goes in its place.
struct PatternPiece {
  enum Kind {
    kText,        // `text`, as it stands
    kPlaceholder, // a complete nested placeholder, formatted
    kUnfinished,  // a nested placeholder cut off by the pattern's end: its
                  // current part only, as the scanner writes it
  };
  Kind kind = kText;
  String text;
  std::unique_ptr<PatternPlaceholder> placeholder;
};

using PatternPart = std::vector<PatternPiece>;

// A placeholder with its parts split out, and what the scanner decides
// about it once its parts are known. When parts hold nested placeholders
// those decisions wait for the nested texts.
struct PatternPlaceholder {
  PatternPlaceholder();
  PatternPlaceholder(PatternPlaceholder&&) noexcept;
  PatternPlaceholder& operator=(PatternPlaceholder&&) noexcept;
  ~PatternPlaceholder();

  std::array<PatternPart, 5> parts;
  // Parts in use: the scanner's part index when the placeholder ended, + 1.
  std::size_t partCount = 1;

  // Set when every part in use but the style is plain text: what the
  // parts name, and those parts as the subformat receives them (the style
  // too when it is plain).
  bool plainExceptStyle = false;
  bool plain = false;
  PlaceholderParts plainParts;
  std::int32_t argument = 0;
  bool emptyArgument = false;
  // The registry slot the type names; kNoType without a type part, -1 for
  // a name the registry lacks.
  static constexpr int kNoType = -2;
  int type = kNoType;

  // For "choice" and "concord" with the other parts plain: the style read
  // into its items once. Null when the style's nested placeholders lie
  // where only their texts can tell how it splits.
  std::unique_ptr<ChoiceProgram> choice;
};

// What a pattern scans to: the placeholders in order, each with the text
// before it, and what the pattern's end writes. Made once per pattern and
// then only read, so one pattern may serve several formatters.
struct MessagePattern {
  // The pattern it was read from.
  std::u16string text;
  bool ReadFrom(const icu::UnicodeString& pattern) const;
  std::vector<PatternPlaceholder> placeholders;
  // What the end writes: the last part in use (the trailing text, or the
  // current part of an unfinished placeholder, whose earlier parts are
  // formatted, as the scanner formats them, and dropped).
  PatternPlaceholder trailing;
};

// Splits `pattern` the way the message format scans it; braces nested
// deeper than `maxNesting` are text.
std::unique_ptr<MessagePattern> CompileMessagePattern(const icu::UnicodeString& pattern, int maxNesting);

} // namespace Processor

#endif
