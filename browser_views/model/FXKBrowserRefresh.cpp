// The browser model's deferred refresh, its tree walk and the pruning of
// its lists.
#include <memory>
#include <vector>

#include "browser_views/model/FXKBrowser.h"
#include "browser_views/model/FXKBrowserHold.h"
#include "fox_supp/app/FXVelmoraApp.h"

namespace {

// A walk collects at most this many items; a tree beyond it is cut short
// rather than left to run the program out of memory.
constexpr std::size_t MAX_WALK_ITEMS = 1000000;

void* flagsData(vfx::FXuint flags) { return reinterpret_cast<void*>(static_cast<vfx::FXuval>(flags)); }

}  // namespace

void FXKBrowser::postRefresh() {
  if (auto* velmora = dynamic_cast<FXVelmoraApp*>(app_)) {
    velmora->postChore(this, ID_DEFERREDREFRESH, nullptr, 0, true);
  } else if (app_) {
    app_->removeChore(this, ID_DEFERREDREFRESH);
    app_->addChore(this, ID_DEFERREDREFRESH);
  }
}

void FXKBrowser::refresh(vfx::FXuint flags) {
  postRefresh();
  pending_ |= flags;
}

long FXKBrowser::onChoreRefresh(FX::FXObject*, FX::FXSelector, void* ptr) {
  FXKBrowserHold hold(this);
  // The flags are taken and cleared before the run, so that what the run
  // itself asks for (pruning clears the current item, a childless item is
  // recorded) reaches the run it queues.
  const vfx::FXuint flags = pending_ | static_cast<vfx::FXuint>(reinterpret_cast<vfx::FXuval>(ptr));
  pending_ = 0;
  doRefresh(flags);
  return 1;
}

void FXKBrowser::doRefresh(vfx::FXuint flags) {
  FXKBrowserHold hold(this);
  if (flags & (REFRESH_ITEMS | REFRESH_SELECTABLE)) listClear(list(LIST_CHILDLESS), false);
  if (!(flags & REFRESH_NEVERPRUNE) && (flags & REFRESH_PRUNE)) pruneLists();
  notifyViews(vfx::SEL_CHANGED, flagsData(flags));
  if (app_) app_->refresh();
}

void FXKBrowser::refreshNow() {
  FXKBrowserHold hold(this);
  notifyViews(vfx::SEL_CHANGED, flagsData(REFRESH_NOW));
  if (app_ && app_->getDisplay()) app_->forceRefresh();
}

FXKChildIterator* FXKBrowser::getChildren(FXKBrowserItem* item, vfx::FXuint flags) {
  if (!item) item = getRoot();
  if (!item) return nullptr;
  if (!mayHaveChildren(item)) return nullptr;
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->getChildren(item, flags);
  FXKChildIterator* it = createIterator(item, mounts_, flags);
  if (!it) {
    // Recorded as childless with the browser that finally owns it.
    FXKBrowser* keeper = this;
    for (int hops = 0; hops < 64; ++hops) {
      FXKBrowser* next = keeper->ownerBrowser(item);
      if (!next || next == keeper) break;
      keeper = next;
    }
    keeper->updateItemList(LIST_CHILDLESS, item, true, false);
    return nullptr;
  }
  if (flags & 1) it->prepare();
  return it;
}

void FXKBrowser::pruneLists() {
  FXKBrowserHold hold(this);
  // Every item the tree still holds, each once.
  std::vector<std::unique_ptr<FXKBrowserItem>> reached;
  auto known = [&](const FXKBrowserItem* item) {
    for (const auto& r : reached)
      if (r->isSame(item)) return true;
    return false;
  };
  std::vector<FXKBrowserItem*> pending{nullptr};  // null: the root
  std::vector<std::unique_ptr<FXKBrowserItem>> parents;
  while (!pending.empty() && reached.size() < MAX_WALK_ITEMS) {
    FXKBrowserItem* node = pending.back();
    pending.pop_back();
    std::unique_ptr<FXKChildIterator> it(getChildren(node, 1));
    for (; it && it->isValid() && reached.size() < MAX_WALK_ITEMS; it->next()) {
      FXKBrowserItem* child = it->current();
      if (!child || known(child)) continue;
      reached.emplace_back(child->clone());
      FXKBrowserItem* n = it->currentNode();
      if (n && n->hasChildren()) {
        parents.emplace_back(n->clone());
        pending.push_back(parents.back().get());
      }
    }
  }
  if (current_ && !known(current_)) changeCurrentItem(nullptr, true);
  for (vfx::FXint n = 0; n < LIST_COUNT; ++n) {
    std::vector<FXKBrowserItem*> entries = copyList(n);
    for (FXKBrowserItem* entry : entries) {
      if (!known(entry)) updateItemList(n, entry, false, true);
      delete entry;
    }
  }
}
