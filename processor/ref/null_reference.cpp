/*
 * Throws the shared empty-reference error out of line, so null checks elsewhere need no exception
 * header.
 */
#include "processor/ref/null_reference.h"

#include <stdexcept>

namespace Processor {

void ThrowNullReference() { throw std::invalid_argument(kNullReferenceText); }

} // namespace Processor
