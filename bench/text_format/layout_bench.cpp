// setText then layout at 600 pixels of generated help text of 100 KB and of
// 1 MB, against Pango laying the same text out in one PangoLayout (markup,
// width 600, word wrap, extents read) with the same font: DejaVu Sans at the
// same pixel size. Needs a display (DISPLAY) for the engine's fonts. Also a
// window's repaint of the laid-out text at its top, middle and end.
//
// The text comes from a fixed seed: paragraphs of words, some German and
// Cyrillic, with bold, italic, underlined, coloured and linked stretches,
// written once in each markup.
#include <benchmark/benchmark.h>
#include <pango/pangoft2.h>

#include <algorithm>
#include <random>
#include <string>

#include "tests/text_format/kit/text_test_app.h"
#include "text_format/document/FXKTextLayout.h"

namespace {

constexpr int kWidth = 600;
constexpr int kPixelSize = 13;

struct Texts {
  std::string ours;
  std::string pango;
};

Texts generate(std::size_t bytes) {
  static const char* const words[] = {"entry", "boot", "medium", "kernel", "command", "line", "network", "server",
                                      "choose", "start", "the", "a", "of", "and", "Größe", "Einträge", "über",
                                      "загрузка", "меню", "сеть", "language", "countdown", "default", "password"};
  std::mt19937 random(19);
  Texts texts;
  while (texts.ours.size() < bytes) {
    texts.ours += "<p>";
    const int count = 40 + static_cast<int>(random() % 60);
    for (int i = 0; i < count; ++i) {
      const std::string word = words[random() % (sizeof words / sizeof *words)];
      switch (random() % 12) {
      case 0:
        texts.ours += "<b>" + word + "</b>";
        texts.pango += "<b>" + word + "</b>";
        break;
      case 1:
        texts.ours += "<i>" + word + "</i>";
        texts.pango += "<i>" + word + "</i>";
        break;
      case 2:
        texts.ours += "<u>" + word + "</u>";
        texts.pango += "<u>" + word + "</u>";
        break;
      case 3:
        texts.ours += "<textcolor value=#c00000>" + word + "</textcolor>";
        texts.pango += "<span foreground=\"#c00000\">" + word + "</span>";
        break;
      case 4:
        texts.ours += "<a href=help:" + word + ">" + word + "</a>";
        texts.pango += "<span foreground=\"#0076c0\" underline=\"single\">" + word + "</span>";
        break;
      default:
        texts.ours += word;
        texts.pango += word;
      }
      texts.ours += ' ';
      texts.pango += ' ';
    }
    texts.ours += "</p>\n";
    texts.pango += "\n\n";
  }
  return texts;
}

const Texts& texts(int size) {
  static const Texts small = generate(100 * 1024);
  static const Texts large = generate(1024 * 1024);
  return size ? large : small;
}

FXKTextLayout& layout() {
  static FXKTextLayout* the = [] {
    text_test::TextTestApp& app = text_test::onDisplay();
    auto* font = new FX::FXFont(&app, "DejaVu Sans", 10);
    font->create();
    for (FXuint i = 0; i < 4; ++i) app.setStockFont(vfx::FXApp::FONT_NORMAL + i, font);
    return new FXKTextLayout(text_test::ownerWindow(), 0);
  }();
  return *the;
}

/// setText, and then layout at 600 unless `parseOnly` (to see which part
/// grows).
void runEngine(benchmark::State& state, bool parseOnly) {
  const std::string& markup = texts(static_cast<int>(state.range(0))).ours;
  const vfx::FXWString wide = vfx::FXWString::fromUTF8(markup.data(), static_cast<FXint>(markup.size()));
  for (auto _ : state) {
    layout().setText(wide);
    if (parseOnly) continue;
    layout().layout(kWidth, 0, true);
    benchmark::DoNotOptimize(layout().getExtentHeight());
  }
  if (!parseOnly) {
    state.counters["lines"] = static_cast<double>(layout().getLines().size());
    state.counters["font_height"] = layout().getLayoutFont(0)->getFontHeight();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * markup.size()));
}

void BM_SetTextAndLayout(benchmark::State& state) { runEngine(state, false); }
BENCHMARK(BM_SetTextAndLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SetTextOnly(benchmark::State& state) { runEngine(state, true); }
BENCHMARK(BM_SetTextOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PangoLayout(benchmark::State& state) {
  const std::string& markup = texts(static_cast<int>(state.range(0))).pango;
  PangoFontMap* map = pango_ft2_font_map_new();
  PangoContext* context = pango_font_map_create_context(map);
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
  pango_font_description_set_absolute_size(font, kPixelSize * PANGO_SCALE);
  for (auto _ : state) {
    PangoLayout* pango = pango_layout_new(context);
    pango_layout_set_font_description(pango, font);
    pango_layout_set_width(pango, kWidth * PANGO_SCALE);
    pango_layout_set_wrap(pango, PANGO_WRAP_WORD);
    pango_layout_set_markup(pango, markup.c_str(), static_cast<int>(markup.size()));
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(pango, &ink, &logical);
    benchmark::DoNotOptimize(logical.height);
    g_object_unref(pango);
  }
  pango_font_description_free(font);
  g_object_unref(context);
  g_object_unref(map);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * markup.size()));
}
BENCHMARK(BM_PangoLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A repaint of a 600 x 400 window: the part of the laid-out text at its top,
// middle or end (range 1: 0, 1, 2) painted on an image by regions. The cost
// is the window's, whatever the size of the document (range 0).
void BM_PaintWindow(benchmark::State& state) {
  const std::string& markup = texts(static_cast<int>(state.range(0))).ours;
  layout().setText(vfx::FXWString::fromUTF8(markup.data(), static_cast<FXint>(markup.size())));
  layout().layout(kWidth, 0, true);
  layout().create();
  const int height = layout().getExtentHeight();
  const int top = static_cast<int>(state.range(1)) * std::max(0, height - 400) / 2;
  FX::FXImage* image = vfx::FXDrawContext::createOffscreenImage(&text_test::onDisplay(), kWidth, 400);
  {
    vfx::FXDrawContext dc(image);
    dc.setOrigin(0, -top);
    for (auto _ : state) layout().paint(dc, TextRect{0, top, kWidth, 400}, false, 0);
  }
  text_test::onDisplay().flush(true);
  delete image;
  state.counters["document_height"] = height;
}
BENCHMARK(BM_PaintWindow)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

}  // namespace
