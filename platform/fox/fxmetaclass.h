// Meta-class macros for the layer's own classes that share a FOX class's
// name (vfx::FXApp next to FX::FXApp, ...). FOX registers every meta-class
// under its class name, so these register under "vfx::<name>" instead; other
// classes use FOX's FXDECLARE and FXIMPLEMENT as usual.
#ifndef VFX_FXMETACLASS_H
#define VFX_FXMETACLASS_H

#include "platform/fox/fxbase.h"

#define VFXIMPLEMENT(classname, baseclassname, mapping, nmappings)                                   \
  FX::FXObject* classname::manufacture() { return new classname; }                                  \
  const FX::FXMetaClass classname::metaClass("vfx::" #classname, classname::manufacture,            \
                                             &baseclassname::metaClass, mapping, nmappings,          \
                                             sizeof(classname::FXMapEntry));                         \
  long classname::handle(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {                     \
    const FXMapEntry* me = (const FXMapEntry*)metaClass.search(sel);                                \
    return me ? (this->*me->func)(sender, sel, ptr) : baseclassname::handle(sender, sel, ptr);      \
  }

#define VFXIMPLEMENT_ABSTRACT(classname, baseclassname, mapping, nmappings)                          \
  const FX::FXMetaClass classname::metaClass("vfx::" #classname, nullptr, &baseclassname::metaClass, \
                                             mapping, nmappings, sizeof(classname::FXMapEntry));     \
  long classname::handle(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {                     \
    const FXMapEntry* me = (const FXMapEntry*)metaClass.search(sel);                                \
    return me ? (this->*me->func)(sender, sel, ptr) : baseclassname::handle(sender, sel, ptr);      \
  }

#endif
