// The browser model against the plain work it stands on, in one run and
// without a display:
// - 10 000 refresh requests with mixed flags and the drain that follows
//   (one run, one notice to each of two views), against 10 000 replacing
//   chores posted for a plain target and drained;
// - one selection change in the default mode with its deferred refresh,
//   with 10 000 entries in lists 1, 4 and 6 against 10 there;
// - isSelected over 10 000 entries against a plain vector search calling
//   the same isSame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "browser_views/model/FXKBrowser.h"
#include "fox_supp/app/FXVelmoraApp.h"

namespace {

FXVelmoraApp& app() {
  // Never connected: the chore queue needs no display.
  static FXVelmoraApp* the = new FXVelmoraApp("BrowserBench", "Velmora");
  return *the;
}

void drain() {
  while (app().hasPendingChores()) app().dispatchChores();
}

// A view or target that only counts.
class Counter : public FX::FXObject {
public:
  long handle(FX::FXObject*, FX::FXSelector, void*) override {
    ++count;
    return 1;
  }
  long count = 0;
};

Processor::RefPtr<FXKBrowser> model() {
  return Processor::RefPtr<FXKBrowser>::Adopt(new FXKBrowser(&app()));
}

void BM_RefreshRequests(benchmark::State& state) {
  auto m = model();
  Counter a, b;
  m->handle(&a, FXSEL(vfx::SEL_CREATE, 0), nullptr);
  m->handle(&b, FXSEL(vfx::SEL_CREATE, 0), nullptr);
  const vfx::FXuint flags[] = {0x20, 0x40, 0x80, 0x10, 0x400};
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) m->refresh(flags[i % 5]);
    drain();
  }
  benchmark::DoNotOptimize(a.count + b.count);
}
BENCHMARK(BM_RefreshRequests);

void BM_PlainReplacingChores(benchmark::State& state) {
  Counter target;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) app().postChore(&target, 10066, nullptr, 0, true);
    drain();
  }
  benchmark::DoNotOptimize(target.count);
}
BENCHMARK(BM_PlainReplacingChores);

void BM_SelectionChange(benchmark::State& state) {
  auto m = model();
  Counter view;
  m->handle(&view, FXSEL(vfx::SEL_CREATE, 0), nullptr);
  for (int i = 0; i < state.range(0); ++i) {
    FXKSimpleBrowserItem item(1000 + i);
    for (vfx::FXint n : {FXKBrowser::LIST_CHECKED, FXKBrowser::LIST_HIDDEN, FXKBrowser::LIST_NOCHECKBOX})
      m->updateItemList(n, &item, true, false);
  }
  drain();
  FXKSimpleBrowserItem a(1), b(2);
  bool flip = false;
  for (auto _ : state) {
    m->selectItem(flip ? &a : &b, 0, 0, true);
    drain();
    flip = !flip;
  }
}
BENCHMARK(BM_SelectionChange)->Arg(10)->Arg(10000);

void BM_IsSelected(benchmark::State& state) {
  auto m = model();
  for (int i = 0; i < 10000; ++i) {
    FXKSimpleBrowserItem item(i);
    m->updateItemList(FXKBrowser::LIST_SELECTION, &item, true, false);
  }
  drain();
  FXKSimpleBrowserItem last(9999);
  for (auto _ : state) benchmark::DoNotOptimize(m->isSelected(&last));
}
BENCHMARK(BM_IsSelected);

void BM_PlainVectorSearch(benchmark::State& state) {
  std::vector<std::unique_ptr<FXKBrowserItem>> items;
  for (int i = 0; i < 10000; ++i) items.emplace_back(new FXKSimpleBrowserItem(i));
  FXKSimpleBrowserItem last(9999);
  for (auto _ : state) {
    bool found = false;
    for (const auto& item : items)
      if (item->isSame(&last)) {
        found = true;
        break;
      }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_PlainVectorSearch);

}  // namespace
