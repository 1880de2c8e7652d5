#include "processor/singleton/singleton_base.h"

#include "processor/ref/framework_lock.h"
#include "processor/singleton/framework_shutdown.h"

#include <cstdlib>

namespace Processor {

// The head of the shutdown list and its state, guarded by the singleton lock.
struct SingletonList {
  using NodeLink = SingletonBase::NodeLink;

  static FrameworkLock& Lock() {
    static FrameworkLock* const lock = new FrameworkLock;
    return *lock;
  }

  // Set up once, on the first registration, unlink or shutdown. Called with
  // the lock held.
  static void SetUp() {
    if (head)
      return;
    MarkFrameworkRuntimeInUse();
    head = new NodeLink(nullptr);
    std::atexit(&ShutDownAtExit);
  }

  static void ShutDownAtExit() {
    SingletonBase::ShutdownAll();
    SingletonBase* dropped = nullptr;
    NodeLink* link = nullptr;
    {
      FrameworkLockGuard guard(Lock());
      state = SingletonBase::kShutDownAtExit;
      link = head;
      head = nullptr;
      if (link)
        dropped = link->Exchange(nullptr, nullptr);
    }
    NodeLink::Release(dropped);
    delete link;
  }

  static RefObject* OwnerOf(SingletonBase* node) { return node ? node->m_owner : nullptr; }

  // Adds the reference a link is about to hold on node.
  static SingletonBase* Retained(SingletonBase* node) {
    if (node)
      node->m_owner->AddRef();
    return node;
  }

  static inline NodeLink* head = nullptr;
  static inline SingletonBase::State state = SingletonBase::kOpen;
};

SingletonBase::SingletonBase(RefObject* owner) : m_owner(owner), m_previous(owner), m_next(owner) {
  SingletonBase* dropped = nullptr;
  {
    FrameworkLockGuard guard(SingletonList::Lock());
    SingletonList::SetUp();
    if (SingletonList::state != kOpen)
      return;
    SingletonBase* first = SingletonList::head->Retain();
    m_next.Exchange(first, SingletonList::OwnerOf(first));
    dropped = SingletonList::head->Exchange(SingletonList::Retained(this), m_owner);
    if (first)
      NodeLink::Release(first->m_previous.Exchange(SingletonList::Retained(this), m_owner));
  }
  // The head's old hold on the former first node; that node stays held by
  // this node's next link.
  NodeLink::Release(dropped);
}

SingletonBase::~SingletonBase() = default;

void SingletonBase::Unlink() {
  SingletonBase* previous = nullptr;
  SingletonBase* next = nullptr;
  SingletonBase* dropped[2] = {nullptr, nullptr};
  {
    FrameworkLockGuard guard(SingletonList::Lock());
    previous = m_previous.Exchange(nullptr, nullptr);
    next = m_next.Exchange(nullptr, nullptr);
    if (next)
      dropped[0] = next->m_previous.Exchange(SingletonList::Retained(previous), SingletonList::OwnerOf(previous));
    if (previous) {
      dropped[1] = previous->m_next.Exchange(SingletonList::Retained(next), SingletonList::OwnerOf(next));
    } else if (SingletonList::state == kOpen && SingletonList::head && SingletonList::head->Peek() == this) {
      dropped[1] = SingletonList::head->Exchange(SingletonList::Retained(next), SingletonList::OwnerOf(next));
    }
  }
  // Released outside the lock: a singleton that dies here takes its own
  // type's lock, which is taken before this one when singletons are made.
  NodeLink::Release(previous);
  NodeLink::Release(next);
  NodeLink::Release(dropped[0]);
  NodeLink::Release(dropped[1]);
}

void SingletonBase::ShutdownAll() {
  SingletonBase* node = nullptr;
  {
    FrameworkLockGuard guard(SingletonList::Lock());
    if (!SingletonList::head) {
      // Nothing was ever listed; singletons made from now on stay unlisted.
      SingletonList::state = kShutDown;
      return;
    }
    if (SingletonList::state != kOpen)
      return;
    node = SingletonList::head->Retain();
    if (!node)
      SingletonList::state = kShutDown;
  }
  while (node) {
    node->Unlink();
    SingletonBase* first = nullptr;
    {
      FrameworkLockGuard guard(SingletonList::Lock());
      first = SingletonList::head->Retain();
      if (!first)
        SingletonList::state = kShutDown;
    }
    // The list's last hold: an unused singleton dies here.
    NodeLink::Release(node);
    node = first;
  }
}

SingletonBase::State SingletonBase::GetState() {
  FrameworkLockGuard guard(SingletonList::Lock());
  return SingletonList::state;
}

int SingletonBase::GetListedCount() {
  int count = 0;
  FrameworkLockGuard guard(SingletonList::Lock());
  if (!SingletonList::head)
    return 0;
  SingletonBase* node = SingletonList::head->Retain();
  while (node) {
    ++count;
    SingletonBase* next = node->m_next.Retain();
    // Other holds exist while the lock is held: the list keeps both alive.
    NodeLink::Release(node);
    node = next;
  }
  return count;
}

} // namespace Processor
