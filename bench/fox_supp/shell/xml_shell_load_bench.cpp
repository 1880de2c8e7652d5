// Loading a boot menu's file into an XML shell window under the menu
// layout: the text parse, loadMenu of the named menu and loadGroup of every
// group, from memory, for 1 000 items (ten groups of 100, each item with a
// title, a marked-up description, help, three icons, a guid and a timeout)
// and a named menu of 20 entries. The window is made outside the clock and
// never created on the screen; the pictures the file names are found (as on
// a boot medium) and decoded once.
//
// Peers in the same loop: the parse of the same bytes alone, and the same
// load of a 100-item file of that shape. The counters "ratio_parse" (whole
// load / parse) and "ratio_100" (1 000-item load / 100-item load) should
// stay at most 3 and 11: no step may grow faster than the file.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string>

#include "browser_views/images/FXKBuiltinImages.h"
#include "core/include/file/buf_ifile.h"
#include "fox_supp/app/FXKResourceManagerImpl.h"
#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/menu_files/XmlDocument.h"
#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/layouts/FXKShellLayoutMenu.h"
#include "fox_supp/shell/xml/FXKXMLShellWindow.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"

namespace {

class BenchApp : public FXVelmoraApp {
public:
  BenchApp() : FXVelmoraApp("VelmoraBench", "Velmora") {}
};

// The boot medium of the benchmark: every "icons\\..." picture the file names
// is there (one small PNG), as on a real medium; the manager caches each.
class BenchMedium : public FXKResourceManagerImpl {
public:
  using FXKResourceManagerImpl::FXKResourceManagerImpl;

protected:
  std::unique_ptr<unsigned char[]> loadResourceData(const char* name, std::uint32_t& size) override {
    if (std::string(name).rfind("icons\\", 0) != 0) return FXKResourceManagerImpl::loadResourceData(name, size);
    size = static_cast<std::uint32_t>(properties_res.size);
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[size]);
    std::memcpy(bytes.get(), properties_res.data, size);
    return bytes;
  }
};

BenchApp& app() {
  static BenchApp* the = [] {
    auto* a = new BenchApp;
    static int argc = 1;
    static char name[] = "xml-shell-load-bench";
    static char* argv[] = {name, nullptr};
    a->init(argc, argv, false);  // no display: the window stays off the screen
    a->setResourceManager(new BenchMedium(a));
    return a;
  }();
  return *the;
}

std::string menuFile(int groups, int itemsPerGroup) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<bootmenu>\n<dmx:menu name=\"menu_default\">\n";
  for (int i = 0; i < 20; ++i)
    text += "  <dmx:item verb=\"verb" + std::to_string(i) + "\" title=\"&#x2382;Entry " + std::to_string(i) +
            "\" help=\"Runs entry " + std::to_string(i) + ".\"" + (i == 0 ? " flags=\"default\"" : "") +
            "/>\n";
  text += "</dmx:menu>\n";
  int id = 0;
  for (int g = 0; g < groups; ++g) {
    text += "<group verb=\"group" + std::to_string(g) + "\" title=\"Group " + std::to_string(g) +
            "\"><font size=\"+2\" weight=\"bold\"/>\n";
    for (int i = 0; i < itemsPerGroup; ++i) {
      const std::string n = std::to_string(++id);
      text += "  <dmx:item verb=\"boot\" id=\"" + n + "\" name=\"entry" + n +
              "\" timeout=\"10\" guid=\"{6F1C2A3E-5B7D-4E21-9A0C-" + std::string(12 - n.size(), '0') + n +
              "}\">\n    <title>Entry " + n +
              "</title>\n    <description>&lt;b&gt;Entry " + n +
              "&lt;/b&gt;&lt;br/&gt;Starts the system of this entry, as the loader offers it.</description>\n"
              "    <help>Starts entry " + n + ".</help>\n"
              "    <icon type=\"small\" href=\"icons\\entry_small.png\"/>\n"
              "    <icon type=\"large\" href=\"icons\\entry_large.png\"/>\n"
              "    <icon type=\"extra\" href=\"icons\\entry_extra.png\"/>\n  </dmx:item>\n";
    }
    text += "</group>\n";
  }
  return text + "</bootmenu>\n";
}

using Clock = std::chrono::steady_clock;

// The allocator defers part of the work of freeing a tree until the next
// large request; that work belongs to the freeing, outside the clock.
// Without its fast bins the work is done when the tree is freed, and one
// large request afterwards finishes whatever is left.
const bool kNoDeferredFrees = mallopt(M_MXFAST, 0) == 1;

void releaseFreedMemory() {
  benchmark::DoNotOptimize(kNoDeferredFrees);
  void* large = std::malloc(64 * 1024);
  benchmark::DoNotOptimize(large);
  std::free(large);
}

// One load of `bytes` into a fresh window; answers the time of the clocked
// part (the window is made and deleted outside it).
Clock::duration load(const std::string& bytes) {
  auto* window = new FXKXMLShellWindow(&app(), "Menu", SHELL_ALLPARTS, 0, 0, 800, 600);
  window->deleteLayouts();
  window->addLayout("", new FXKShellLayoutMenu(window, vfx::DECOR_NONE, 0));
  auto file = buf_ifile<char>::Copy(bytes.data(), static_cast<uint32_t>(bytes.size()));
  const Clock::time_point start = Clock::now();
  XmlDocumentPtr document(loadXmlDocument(file.get()));
  if (!document || !window->loadMenu(*document, "menu_default") || !window->loadGroup(*document, ""))
    std::abort();
  const Clock::duration taken = Clock::now() - start;
  benchmark::DoNotOptimize(window->getItems().size());
  document.reset();
  delete window;
  releaseFreedMemory();
  return taken;
}

Clock::duration parse(const std::string& bytes) {
  auto file = buf_ifile<char>::Copy(bytes.data(), static_cast<uint32_t>(bytes.size()));
  const Clock::time_point start = Clock::now();
  XmlDocumentPtr document(loadXmlDocument(file.get()));
  const Clock::duration taken = Clock::now() - start;
  if (!document) std::abort();
  document.reset();
  releaseFreedMemory();
  return taken;
}

void BM_XmlShellLoad(benchmark::State& state) {
  static const std::string large = menuFile(10, 100);
  static const std::string small = menuFile(1, 100);
  Clock::duration whole{}, parsed{}, hundred{}, parsedSmall{};
  for (auto _ : state) {
    whole += load(large);
    parsed += parse(large);
    hundred += load(small);
    parsedSmall += parse(small);
  }
  auto ns = [&](Clock::duration d) {
    return std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["ours_ns"] = ns(whole);
  state.counters["parse_ns"] = ns(parsed);
  state.counters["load100_ns"] = ns(hundred);
  state.counters["ratio_parse"] = ns(whole) / ns(parsed);
  state.counters["ratio_100"] = ns(whole) / ns(hundred);
  // How the parse alone grows, and how the file does.
  state.counters["parse_ratio_100"] = ns(parsed) / ns(parsedSmall);
  state.counters["size_ratio_100"] = static_cast<double>(large.size()) / static_cast<double>(small.size());
}
BENCHMARK(BM_XmlShellLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

