// The icon list against FOX's own FXIconList (ICONLIST_DETAILED, the same
// header and texts), under the display, in one run:
// - fill, sort, group and lay out: a model of n items (titles of mixed-case
//   words and numbers) in DETAILS with Name and a numeric column, spread
//   over 100 groups, sorted by name; timed from refresh(0x11) to the end of
//   the layout and one paint of the viewport. The peer: appendItem x n,
//   sortItems, layout and one paint. FOX's sortItems sorts only with a sort
//   function: "fox" sorts without case, as the list does; "fox_unsorted"
//   is FOX's default, which leaves the items as they came.
// - one item refreshed in a list of n: its title changed and the model's
//   notice, then the layout and a paint; the peer: setItemText, layout and
//   paint.
// - memory per item at 10 000 (counters "ours_bytes_per_item" and
//   "peer_bytes_per_item").
// Run with DISPLAY set.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/common/paired_timing.h"
#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKIconList.h"
#include "fox_supp/app/FXVelmoraApp.h"

namespace {

using vfx::FXint;

constexpr FXint kNumber = 5;

FXVelmoraApp& app() {
  static FXVelmoraApp* the = [] {
    auto* a = new FXVelmoraApp("IconListBench", "Velmora");
    static char name[] = "icon_list_bench";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    a->init(argc, argv);
    a->create();
    return a;
  }();
  return *the;
}

void drain() {
  while (app().hasPendingChores()) app().dispatchChores();
}

std::string titleOf(int i) {
  static const char* words[] = {"Alpha", "beta", "Gamma", "delta", "Epsilon", "zeta", "Eta", "theta"};
  return std::string(words[(i * 7) % 8]) + " " + std::to_string((i * 7919) % 100000) + " " + words[i % 8];
}

class Item : public FXKBrowserItem {
public:
  explicit Item(int index) : index_(index) {}
  FXKBrowserItem* clone() const override { return new Item(*this); }
  FXint compare(const FXKBrowserItem* other) const override {
    const auto* o = dynamic_cast<const Item*>(other);
    return o && o->index_ == index_ ? SAME : UNRELATED;
  }
  int index() const { return index_; }

private:
  int index_;
};

class Model : public FXKBrowser {
public:
  explicit Model(FX::FXApp* a) : FXKBrowser(a) {}
  /// The titles, kept as the list shows them (the peer, too, is handed
  /// ready strings).
  std::vector<vfx::FXWString> titles;

  FXKChildIterator* createIterator(FXKBrowserItem* item, const MountMap&, vfx::FXuint) override {
    if (item != &root_) return nullptr;
    return new Walk(titles.size());
  }
  FXKBrowserItem* getRoot() override { return &root_; }
  vfx::FXWString getTitle(FXKBrowserItem* item) override {
    const auto* i = dynamic_cast<const Item*>(item);
    return i ? titles[static_cast<std::size_t>(i->index())] : vfx::FXWString();
  }

private:
  class Walk : public FXKChildIterator {
  public:
    explicit Walk(std::size_t n) : n_(n) {}
    void next() override {
      ++at_;
      item_.reset();
    }
    bool isValid() const override { return at_ < n_; }
    FXKBrowserItem* current() const override {
      if (!item_) item_ = std::make_unique<Item>(static_cast<int>(at_));
      return item_.get();
    }

  private:
    std::size_t n_;
    std::size_t at_ = 0;
    mutable std::unique_ptr<Item> item_;
  };
  Item root_{-1};
};

// Spreads the items over 100 groups and fills the numeric column.
class BenchList : public FXKIconList {
public:
  BenchList(FX::FXComposite* parent, FXKBrowser* model, vfx::FXuint options, std::size_t n)
      : FXKIconList(parent, model, options) {
    for (std::size_t i = 0; i < n; ++i) numbers.emplace_back(std::to_string((i * 31) % 997).c_str());
  }
  std::vector<vfx::FXWString> numbers;
  FXint getGroupKey(FXKBrowserItem* item) override {
    const auto* i = dynamic_cast<const Item*>(item);
    return i ? i->index() % 100 : 0;
  }
  void updateItemElement(FXKBrowserViewItem* element) override {
    FXKIconList::updateItemElement(element);
    if (auto* item = dynamic_cast<FXKIconItem*>(element))
      if (const auto* i = dynamic_cast<const Item*>(item->getItem()))
        if (i->index() >= 0 && static_cast<std::size_t>(i->index()) < numbers.size())
          item->setCellText(kNumber, numbers[static_cast<std::size_t>(i->index())]);
  }
};

struct Ours {
  Processor::RefPtr<Model> model = Processor::RefPtr<Model>::Adopt(new Model(&app()));
  FX::FXMainWindow* main = nullptr;
  BenchList* list = nullptr;

  explicit Ours(int n) {
    for (int i = 0; i < n; ++i) model->titles.emplace_back(titleOf(i).c_str());
    main = new FX::FXMainWindow(&app(), "ours", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 640, 480);
    list = new BenchList(main, model.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y | FXKIconList::ICONLIST_DEFAULTCOLUMNS,
                         static_cast<std::size_t>(n));
    list->addViewStyle(VIEW_DETAILS);
    ColumnInfo number;
    number.column = kNumber;
    number.flags = ColumnInfo::NUMERIC | ColumnInfo::SORTABLE;
    number.width = 80;
    list->getHeader()->appendColumn(number);
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
    drain();
  }
  ~Ours() {
    app().destroyWindow(main);
    delete main;
    model.reset();
    drain();
  }
  void fill() {
    list->refresh(0x11);
    list->layout();
    list->repaint();
  }
};

struct Peer {
  FX::FXMainWindow* main = nullptr;
  FX::FXIconList* list = nullptr;
  std::vector<std::string> texts;

  explicit Peer(int n, bool sorted = true) {
    for (int i = 0; i < n; ++i) texts.push_back(titleOf(i) + "\t" + std::to_string((i * 31) % 997));
    main = new FX::FXMainWindow(&app(), "peer", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 640, 480);
    list = new FX::FXIconList(main, nullptr, 0, FX::ICONLIST_DETAILED | vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    if (sorted) list->setSortFunc(FX::FXIconList::ascendingCase);
    list->appendHeader("Name", nullptr, 200);
    list->appendHeader("Details", nullptr, 200);
    list->appendHeader("Number", nullptr, 80);
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
  }
  ~Peer() {
    app().destroyWindow(main);
    delete main;
  }
  void fill() {
    list->clearItems();
    for (const std::string& t : texts) list->appendItem(FX::FXString(t.c_str()));
    list->sortItems();
    list->layout();
    list->repaint();
  }
};

void BM_FillSortGroupLayout(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Ours ours(n);
  Peer peer(n);
  Peer unsorted(n, false);
  velmora_bench::TimePaired(state, 1, [&] { ours.fill(); },
                            {{"fox", [&] { peer.fill(); }}, {"fox_unsorted", [&] { unsorted.fill(); }}});
}
BENCHMARK(BM_FillSortGroupLayout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OneItemRefreshed(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Ours ours(n);
  ours.fill();
  Peer peer(n);
  peer.fill();
  int turn = 0;
  const int index = n / 2;
  Item changed(index);
  velmora_bench::TimePaired(
      state, 1,
      [&] {
        ours.model->titles[static_cast<std::size_t>(index)] =
            vfx::FXWString((titleOf(index) + (turn++ % 2 ? " x" : " y")).c_str());
        ours.list->handle(ours.model.get(), FXSEL(vfx::SEL_VERIFY, 60), &changed);
        ours.list->layout();
        ours.list->repaint();
      },
      {{"fox", [&] {
          peer.list->setItemText(index, FX::FXString((titleOf(index) + (turn % 2 ? " x" : " y") + "\t1").c_str()));
          peer.list->layout();
          peer.list->repaint();
        }}});
}
BENCHMARK(BM_OneItemRefreshed)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

std::size_t heapInUse() { return mallinfo2().uordblks; }

void BM_MemoryPerItem(benchmark::State& state) {
  const int n = 10000;
  double ours = 0, peer = 0;
  for (auto _ : state) {
    const std::size_t before = heapInUse();
    {
      Ours o(n);
      o.fill();
      ours = static_cast<double>(heapInUse() - before) / n;
    }
    const std::size_t between = heapInUse();
    {
      Peer p(n);
      p.fill();
      peer = static_cast<double>(heapInUse() - between) / n;
    }
  }
  state.counters["ours_bytes_per_item"] = ours;
  state.counters["peer_bytes_per_item"] = peer;
  state.counters["ratio_fox"] = ours / peer;
}
BENCHMARK(BM_MemoryPerItem)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
