// InPlacePtr: owns an object made with new, or one made in room its owner
// keeps for it.
//
// An icon list makes thousands of items at a time, each with a couple of
// cells and a text provider per cell: the usual ones are made in room the
// item or the cell keeps, so an item is one allocation. Such an object is
// only destroyed when its pointer lets go; one made with new is deleted.
// Code that assigns a std::unique_ptr (from std::make_unique) keeps working.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_INPLACEPTR_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_INPLACEPTR_H

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <typename T>
struct InPlaceDeleter {
  bool inPlace;
  InPlaceDeleter() noexcept : inPlace(false) {}
  explicit InPlaceDeleter(bool place) noexcept : inPlace(place) {}
  /// A pointer made with new (std::make_unique) is deleted.
  template <typename U, typename = std::enable_if_t<std::is_convertible<U*, T*>::value>>
  InPlaceDeleter(std::default_delete<U>) noexcept : inPlace(false) {}
  void operator()(T* object) const {
    if (inPlace)
      object->~T();
    else
      delete object;
  }
};

template <typename T>
using InPlacePtr = std::unique_ptr<T, InPlaceDeleter<T>>;

/// Makes a U in `room` (at least sizeof(U) bytes, aligned for U) and owns it
/// as a T.
template <typename T, typename U, typename... Args>
InPlacePtr<T> makeInPlace(void* room, Args&&... args) {
  return InPlacePtr<T>(::new (room) U(std::forward<Args>(args)...), InPlaceDeleter<T>(true));
}

#endif
