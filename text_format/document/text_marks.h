// The private marks a rich-text document's text buffer holds beside its
// visible characters.
#ifndef VELMORA_TEXT_FORMAT_TEXT_MARKS_H
#define VELMORA_TEXT_FORMAT_TEXT_MARKS_H

namespace TextMarks {

constexpr char16_t LineFeed = 0x000A;        /// a forced line break
constexpr char16_t BlockBoundary = 0x2028;   /// ends a run without breaking the line
constexpr char16_t BreakOpportunity = 0x200B;
constexpr char16_t LiteralQuote = 0xF800;    /// markup only: switches tag recognition; never stored
constexpr char16_t FirstLayoutMark = 0xF801; /// run-ending marks
constexpr char16_t ObjectMark = 0xF805;      /// stands for one embedded object
constexpr char16_t LastLayoutMark = 0xF808;

/// Whether `c` is one of the engine's own marks, which markup cannot write.
constexpr bool isEngineMark(char16_t c) { return c >= LiteralQuote && c <= LastLayoutMark; }

}  // namespace TextMarks

#endif
