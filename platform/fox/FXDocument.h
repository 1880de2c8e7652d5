// FXDocument: the base of the toolkit's documents (the model side of a
// document and its views).
//
// FOX's own FXDocument is another class and stays out of the layer; this one
// is a plain FOX object with a meta-class of its own, so documents take part
// in FOX's messages and class tests.
#ifndef VFX_FXDOCUMENT_H
#define VFX_FXDOCUMENT_H

#include "platform/fox/fxmetaclass.h"

namespace vfx {

class FXDocument : public FX::FXObject {
  FXDECLARE(FXDocument)
public:
  FXDocument() = default;
  ~FXDocument() override = default;
};

}  // namespace vfx

#endif
