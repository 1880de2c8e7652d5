#ifndef VELMORA_PROCESSOR_SINGLETON_SINGLETON_BASE_H
#define VELMORA_PROCESSOR_SINGLETON_SINGLETON_BASE_H

#include "processor/ref/ref_link.h"
#include "processor/ref/ref_object.h"

namespace Processor {

// A node of the process-wide shutdown list, which keeps every singleton alive
// until the framework shuts down and then releases them, newest first.
//
// Each node links to its neighbours with counted links, so the list holds a
// reference to every listed singleton. A node made after the shutdown stays
// unlisted: its singleton lives only while users hold it.
class SingletonBase {
public:
  // States of the list.
  enum State { kOpen = 0, kShutDown = 1, kShutDownAtExit = 2 };

  // Registers the node of `owner` at the front of the list (when open).
  explicit SingletonBase(RefObject* owner);
  virtual ~SingletonBase();
  SingletonBase(const SingletonBase&) = delete;
  SingletonBase& operator=(const SingletonBase&) = delete;

  // Takes this node out of the list.
  void Unlink();
  // Empties the list, releasing the list's hold on each singleton, newest
  // first; then the list is shut (state kShutDown).
  static void ShutdownAll();

  static State GetState();
  // The number of listed nodes.
  static int GetListedCount();

  RefObject* GetOwner() const noexcept { return m_owner; }

private:
  struct NodeOwner {
    static RefObject* Of(SingletonBase* node) noexcept { return node->m_owner; }
  };
  using NodeLink = CountedLink<SingletonBase, NodeOwner>;
  friend struct SingletonList;

  RefObject* m_owner;
  NodeLink m_previous;
  NodeLink m_next;
};

} // namespace Processor

#endif
