// The browser view's stable sort.
//
// The comparisons come from subclasses and need not be consistent (a cell
// that is not a number compares 1 both ways), so the sort is a merge of its
// own: it asks each pair at most once per merge step and keeps every
// element exactly once, whatever the answers.
#include <algorithm>
#include <vector>

#include "browser_views/view/FXKBrowserView.h"

namespace {

// Sorts v[0, n): the front half and the back half each, then merges them,
// the front half taken out into `scratch` (room for n / 2) so that the merge
// fills v from its start. The merge never overtakes the back half's next
// element, and once the front half is used up the rest of the back half is
// in place already.
template <class Before>
void mergeSort(FXKTerminal** v, std::size_t n, FXKTerminal** scratch, const Before& before) {
  if (n < 2) return;
  const std::size_t half = n / 2;
  mergeSort(v, half, scratch, before);
  mergeSort(v + half, n - half, scratch, before);
  std::copy(v, v + half, scratch);
  std::size_t i = 0, j = half, k = 0;
  while (i < half && j < n) v[k++] = before(v[j], scratch[i]) ? v[j++] : scratch[i++];
  while (i < half) v[k++] = scratch[i++];
}

template <class Before>
void mergeSort(std::vector<FXKTerminal*>& v, std::vector<FXKTerminal*>& scratch, const Before& before) {
  if (scratch.size() < v.size() / 2) scratch.resize(v.size() / 2);
  mergeSort(v.data(), v.size(), scratch.data(), before);
}

int sign(vfx::FXint v) { return (v > 0) - (v < 0); }

}  // namespace

void FXKBrowserView::sortItems() {
  FXKContainer& root = getRoot();
  std::vector<FXKBrowserViewGroup*> groups;
  for (FXKTerminal* g : root.getChildren())
    if (auto* group = fxkcast<FXKBrowserViewGroup>(g)) groups.push_back(group);
  std::vector<FXKTerminal*> order, scratch;
  if (groups.size() == root.getChildren().size()) {
    order = root.getChildren();
    mergeSort(order, scratch, [this](FXKTerminal* b, FXKTerminal* a) {
      return compareGroups(static_cast<FXKBrowserViewGroup*>(b), static_cast<FXKBrowserViewGroup*>(a)) < 0;
    });
    root.setChildOrder(order);
    for (std::size_t i = 0; i < order.size(); ++i) groups[i] = static_cast<FXKBrowserViewGroup*>(order[i]);
  }
  // b moves before a when it compares, by its sign, as the direction asks;
  // equal elements keep their order.
  const int direction = sign(sortDirection_);
  for (FXKBrowserViewGroup* group : groups) {
    const std::vector<FXKTerminal*>& children = group->getChildren();
    if (!std::all_of(children.begin(), children.end(), [](FXKTerminal* c) { return fxkisa<FXKBrowserViewItem>(c); }))
      continue;
    order = children;
    mergeSort(order, scratch, [this, direction](FXKTerminal* b, FXKTerminal* a) {
      return direction != 0 && sign(compareItems(static_cast<FXKBrowserViewItem*>(b), static_cast<FXKBrowserViewItem*>(a),
                                                 sortKey_)) == -direction;
    });
    group->setChildOrder(order);
  }
  arrange();
  recalcAll(true);
}
