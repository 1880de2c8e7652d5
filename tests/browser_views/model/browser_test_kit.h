// What the model tests share: the application with its chore queue, a
// model that records nothing of its own, items that form a tree by their
// paths, and a model that walks such a tree.
#ifndef TESTS_BROWSER_VIEWS_MODEL_BROWSER_TEST_KIT_H
#define TESTS_BROWSER_VIEWS_MODEL_BROWSER_TEST_KIT_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "browser_views/model/FXKBrowser.h"
#include "browser_views/model/FXKBrowserPtr.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/recording_target.h"

namespace browser_test {

using vfx_test::RecordingTarget;

/// Delivers every queued chore (at most `limit`); answers how many ran.
inline int drainChores(int limit = 1000) {
  auto& a = velmora_test::app();
  int n = 0;
  while (n < limit && a.hasPendingChores()) {
    a.dispatchChores();
    ++n;
  }
  return n;
}

/// An item named by its path ("a/b"): the same item as another of the same
/// path, the ancestor of every item below its path.
class PathItem : public FXKBrowserItem {
public:
  explicit PathItem(std::string path, bool parent = false) : path_(std::move(path)), parent_(parent) {}
  vfx::FXint compare(const FXKBrowserItem* other) const override {
    const auto* p = dynamic_cast<const PathItem*>(other);
    if (!p) return UNRELATED;
    if (p->path_ == path_) return SAME;
    if (p->path_.size() > path_.size() && p->path_.compare(0, path_.size(), path_) == 0 &&
        p->path_[path_.size()] == '/')
      return ANCESTOR;
    return UNRELATED;
  }
  FXKBrowserItem* clone() const override { return new PathItem(*this); }
  bool hasChildren() const override { return parent_; }
  const std::string& path() const { return path_; }

private:
  std::string path_;
  bool parent_;
};

/// The path of an item handed to a target or a view ("" for none).
inline std::string pathOf(const void* data) {
  const auto* p = dynamic_cast<const PathItem*>(static_cast<const FXKBrowserItem*>(data));
  return p ? p->path() : std::string();
}

/// A model with a tree: each path lists its children ("" is the root).
class TreeModel : public FXKBrowser {
public:
  explicit TreeModel(FX::FXApp* app) : FXKBrowser(app) {}
  std::map<std::string, std::vector<std::string>> children;

  /// The item of a path, a parent when the tree gives it children.
  PathItem item(const std::string& path) const { return PathItem(path, children.count(path) != 0); }

  FXKChildIterator* createIterator(FXKBrowserItem* item, const MountMap&, vfx::FXuint) override {
    const auto* p = dynamic_cast<const PathItem*>(item);
    auto it = children.find(p ? p->path() : std::string());
    if (it == children.end()) return nullptr;
    return new Walk(this, it->second);
  }
  FXKBrowserItem* getRoot() override { return &root_; }

private:
  class Walk : public FXKChildIterator {
  public:
    Walk(TreeModel* m, const std::vector<std::string>& paths) {
      for (const auto& p : paths) items_.emplace_back(new PathItem(m->item(p)));
    }
    void next() override { ++at_; }
    bool isValid() const override { return at_ < items_.size(); }
    FXKBrowserItem* current() const override { return items_[at_].get(); }

  private:
    std::vector<std::unique_ptr<PathItem>> items_;
    std::size_t at_ = 0;
  };
  PathItem root_{"", true};
};

/// A model on the heap as views see it: counted, released by the pointer.
template <class M = FXKBrowser>
Processor::RefPtr<M> makeModel() {
  return Processor::RefPtr<M>::Adopt(new M(&velmora_test::app()));
}

/// Attaches `view` to `model` as a view's window does when it is created.
inline void attach(FXKBrowser& model, FX::FXObject& view) { model.handle(&view, FXSEL(vfx::SEL_CREATE, 0), nullptr); }

}  // namespace browser_test

#endif
