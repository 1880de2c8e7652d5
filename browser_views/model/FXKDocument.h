// FXKDocument: a document with attached views.
//
// A view attaches by sending the document (SEL_CREATE, 0) when its window
// is created and detaches with (SEL_DESTROY, 0) when it goes. notifyViews
// tells every attached view of a change as (type, ID_VIEW) with the
// document as sender. A view may attach or detach views (itself included)
// while it is told: the walk goes over a copy and skips a view that was
// detached meanwhile.
#ifndef VELMORA_BROWSER_VIEWS_MODEL_FXKDOCUMENT_H
#define VELMORA_BROWSER_VIEWS_MODEL_FXKDOCUMENT_H

#include <vector>

#include "platform/fox/vfx.h"

class FXKDocument : public vfx::FXDocument {
  FXDECLARE(FXKDocument)
public:
  long onCreateView(FX::FXObject*, FX::FXSelector, void*);
  long onDestroyView(FX::FXObject*, FX::FXSelector, void*);

  /// The id of every notification to the views.
  enum { ID_VIEW = 60 };

  FXKDocument() = default;
  ~FXKDocument() override = default;

  /// Sends every attached view (type, ID_VIEW) with `data`.
  void notifyViews(FX::FXSelType type, void* data);

  void attachView(FX::FXObject* view);
  void detachView(FX::FXObject* view);
  bool isAttached(const FX::FXObject* view) const;
  /// The attached views, in the order they came.
  const std::vector<FX::FXObject*>& getViews() const { return views_; }

private:
  std::vector<FX::FXObject*> views_;
};

#endif
