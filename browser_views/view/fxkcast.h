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

template <class T, class From>
T* fxkcast(From* object) {
  return object && object->isMemberOf(FXMETACLASS(T)) ? static_cast<T*>(object) : nullptr;
}

template <class T, class From>
const T* fxkcast(const From* object) {
  return object && object->isMemberOf(FXMETACLASS(T)) ? static_cast<const T*>(object) : nullptr;
}

#endif
