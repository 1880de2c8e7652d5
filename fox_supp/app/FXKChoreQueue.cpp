/*
 * Moves chores between the waiting list, the put-aside list and local lists by splicing, which
 * relinks nodes without allocating under the mutex. Chores being dropped go to a local list
 * declared outside the locked block, so their data is deleted after unlocking. Each change to the
 * waiting list publishes its size before the mutex is released.
 */
#include "fox_supp/app/FXKChoreQueue.h"

void FXKChoreQueue::removeMatching(std::list<FXKChore>& from, std::list<FXKChore>& into, const FX::FXObject* target,
                                   vfx::FXuint selector) {
  for (auto it = from.begin(); it != from.end();) {
    // Taken before the splice, after which `it` would walk the other list.
    auto next = std::next(it);
    if (it->target == target && (selector == 0 || it->selector == selector)) into.splice(into.end(), from, it);
    it = next;
  }
}

void FXKChoreQueue::post(FXKChore chore, bool replace) {
  // Removed chores are deleted after the mutex is let go: a data object's
  // destructor may do anything, and the chore mutex must stay innermost.
  std::list<FXKChore> removed;
  std::list<FXKChore> node;
  // Allocates the list node before the mutex is taken.
  node.push_back(std::move(chore));
  {
    Common::MutexLock lock(mutex_);
    if (replace) removeMatching(queue_, removed, node.front().target, node.front().selector);
    queue_.splice(queue_.end(), node);
    publishSize();
  }
}

std::size_t FXKChoreQueue::remove(const FX::FXObject* target, vfx::FXuint selector) {
  std::list<FXKChore> removed;
  {
    Common::MutexLock lock(mutex_);
    removeMatching(queue_, removed, target, selector);
    // A target that dies during super mode must not get its put-aside
    // chores either.
    removeMatching(saved_, removed, target, selector);
    publishSize();
  }
  return removed.size();
}

bool FXKChoreQueue::takeFirst(FXKChore& chore) {
  std::list<FXKChore> taken;
  {
    Common::MutexLock lock(mutex_);
    if (queue_.empty()) return false;
    taken.splice(taken.end(), queue_, queue_.begin());
    publishSize();
  }
  // Done unlocked, since the assignment may delete a data object that `chore` still held.
  chore = std::move(taken.front());
  return true;
}

void FXKChoreQueue::suspend() {
  Common::MutexLock lock(mutex_);
  // From here the published size is 0, though the chores still exist.
  saved_.splice(saved_.end(), queue_);
  publishSize();
}

void FXKChoreQueue::resume() {
  Common::MutexLock lock(mutex_);
  // With A put aside and B posted since, the order becomes B, A.
  queue_.splice(queue_.end(), saved_);
  publishSize();
}

std::size_t FXKChoreQueue::suspendedCount() const {
  Common::MutexLock lock(mutex_);
  return saved_.size();
}

void FXKChoreQueue::clear() {
  std::list<FXKChore> removed;
  {
    Common::MutexLock lock(mutex_);
    removed.splice(removed.end(), queue_);
    removed.splice(removed.end(), saved_);
    publishSize();
  }
}
