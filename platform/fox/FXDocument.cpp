/*
 * Defines the document's meta-class, with no message map of its own.
 */
#include "platform/fox/FXDocument.h"

namespace vfx {

VFXIMPLEMENT(FXDocument, FX::FXObject, nullptr, 0)

}  // namespace vfx
