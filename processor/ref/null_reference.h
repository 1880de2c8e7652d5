#ifndef VELMORA_PROCESSOR_REF_NULL_REFERENCE_H
#define VELMORA_PROCESSOR_REF_NULL_REFERENCE_H

namespace Processor {

// The text of the error raised when an empty reference is used. The event
// loop of the application base recognises it, so it never changes.
inline constexpr const char kNullReferenceText[] = "Attempt to use null reference.";

// Throws std::invalid_argument with kNullReferenceText. Every dereference of a
// framework reference checks for null and ends up here.
[[noreturn]] void ThrowNullReference();

} // namespace Processor

#endif
