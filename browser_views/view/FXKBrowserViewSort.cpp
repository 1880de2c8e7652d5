// The browser view's stable sort.
//
// The comparisons come from subclasses and need not be consistent (a cell
// that is not a number compares 1 both ways), so the sort is a merge of its
// own: it asks each pair at most once per merge step and keeps every
// element exactly once, whatever the answers.
#include <vector>

#include "browser_views/view/FXKBrowserView.h"

namespace {

template <class T, class Before>
void mergeSort(std::vector<T*>& v, Before before) {
  if (v.size() < 2) return;
  std::vector<T*> left(v.begin(), v.begin() + static_cast<long>(v.size() / 2));
  std::vector<T*> right(v.begin() + static_cast<long>(v.size() / 2), v.end());
  mergeSort(left, before);
  mergeSort(right, before);
  std::size_t i = 0, j = 0, k = 0;
  while (i < left.size() && j < right.size()) v[k++] = before(right[j], left[i]) ? right[j++] : left[i++];
  while (i < left.size()) v[k++] = left[i++];
  while (j < right.size()) v[k++] = right[j++];
}

int sign(vfx::FXint v) { return (v > 0) - (v < 0); }

}  // namespace

void FXKBrowserView::sortItems() {
  FXKContainer& root = getRoot();
  std::vector<FXKBrowserViewGroup*> groups;
  for (FXKTerminal* g : root.getChildren())
    if (auto* group = fxkcast<FXKBrowserViewGroup>(g)) groups.push_back(group);
  if (groups.size() == root.getChildren().size()) {
    mergeSort(groups, [this](FXKBrowserViewGroup* b, FXKBrowserViewGroup* a) { return compareGroups(b, a) < 0; });
    root.setChildOrder(std::vector<FXKTerminal*>(groups.begin(), groups.end()));
  }
  // b moves before a when it compares, by its sign, as the direction asks;
  // equal elements keep their order.
  const int direction = sign(sortDirection_);
  for (FXKBrowserViewGroup* group : groups) {
    std::vector<FXKBrowserViewItem*> items;
    for (FXKTerminal* c : group->getChildren())
      if (auto* item = fxkcast<FXKBrowserViewItem>(c)) items.push_back(item);
    if (items.size() != group->getChildren().size()) continue;
    mergeSort(items, [this, direction](FXKBrowserViewItem* b, FXKBrowserViewItem* a) {
      return direction != 0 && sign(compareItems(b, a, sortKey_)) == -direction;
    });
    group->setChildOrder(std::vector<FXKTerminal*>(items.begin(), items.end()));
  }
  arrange();
  recalcAll(true);
}
