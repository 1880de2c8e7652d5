// RetiredWindows: the windows of embedded controls that left their
// document, deleted once the event that released them is over.
//
// A control's own handler may replace the document it sits in (a button
// whose verb sets new text): deleting its window at once would free the
// object FOX is still running. The window is hidden at once and deleted by
// a FOX chore, when the loop is idle again, or when the layout goes.
#ifndef VELMORA_TEXT_FORMAT_RETIREDWINDOWS_H
#define VELMORA_TEXT_FORMAT_RETIREDWINDOWS_H

#include <vector>

#include "platform/fox/vfx.h"

class RetiredWindows : public FX::FXObject {
  FXDECLARE(RetiredWindows)
public:
  long onChoreDelete(FX::FXObject*, FXSelector, void*);

  enum { ID_DELETE = 1 };

  RetiredWindows() = default;
  ~RetiredWindows() override;

  /// Hides `window` and deletes it at the next chore (at once without an
  /// application).
  void retire(FX::FXWindow* window);
  /// Deletes every retired window now.
  void deleteAll();
  size_t count() const { return windows_.size(); }

private:
  std::vector<FX::FXWindow*> windows_;
  FX::FXApp* app_ = nullptr;
};

#endif
