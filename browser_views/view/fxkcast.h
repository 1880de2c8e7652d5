// Class tests of elements, windows and header items through their FOX
// meta-classes.
//
// A meta-class test walks a short chain of base pointers; dynamic_cast
// compares type names on the way, and a list of ten thousand items asks it
// many times per item while it fills, sorts and lays out.
//
//   if (auto* item = fxkcast<FXKIconItem>(element)) ...
//
// The target class must declare its meta-class (FXDECLARE) and derive from
// FOX's object along a single line of bases, as every element, view and
// header item does.
#ifndef VELMORA_BROWSER_VIEWS_VIEW_FXKCAST_H
#define VELMORA_BROWSER_VIEWS_VIEW_FXKCAST_H

#include "platform/fox/vfx.h"

/// Whether `object` is a `T`: most often it is one exactly, which needs no
/// walk at all.
template <class T>
bool fxkisa(const FX::FXObject* object) {
  if (!object) return false;
  const FX::FXMetaClass* meta = object->getMetaClass();
  return meta == FXMETACLASS(T) || meta->isSubClassOf(FXMETACLASS(T));
}

template <class T, class From>
T* fxkcast(From* object) {
  return fxkisa<T>(object) ? static_cast<T*>(object) : nullptr;
}

template <class T, class From>
const T* fxkcast(const From* object) {
  return fxkisa<T>(object) ? static_cast<const T*>(object) : nullptr;
}

#endif
