// setText of 100 KB of help-text markup (paragraphs, bold, italic, underline,
// colours, links, references, a tooltip) against Pango's markup parser on
// the same text written as Pango markup. Also reports what a document holds
// per markup unit, for this text and for the worst patterns.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pango/pango.h>

#include <string>

#include "tests/text_format/kit/text_test_app.h"
#include "text_format/document/FXKTextLayout.h"

namespace {

// Measures how fast the engine's setText and Pango's parser take in two wordings of one paragraph,
// and how much heap a document keeps. The setText benchmarks share one layout object, built on
// first use, so each call replaces the text the previous one left. Memory is read from glibc's
// allocator figures after the timing loop has ended.
constexpr std::size_t kTextBytes = 100 * 1024;

// Appends whole paragraphs only, so no tag is cut and the result may overshoot by less than one
// paragraph. An empty paragraph would loop forever.
std::string repeatTo(const std::string& paragraph, std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += paragraph;
  return text;
}

const std::string& helpMarkup() {
  static const std::string text = repeatTo(
      "<p>The <b>default entry</b> starts when the countdown ends; <i>any key</i> stops it. Press "
      "<u>F11</u> to edit the <textcolor value=#c00000>kernel command line</textcolor>, or read "
      "<a href=help:language>the language list</a> &#8212; &#169; 2026 and "
      "<tooltip name='zone'>the <b>zone</b> password</tooltip>the zone.</p>\n",
      kTextBytes);
  return text;
}

const std::string& pangoMarkup() {
  // The link becomes an underlined span and the tooltip is dropped. Paragraph lengths therefore
  // differ, so each benchmark reports throughput from its own text's size.
  static const std::string text = repeatTo(
      "The <b>default entry</b> starts when the countdown ends; <i>any key</i> stops it. Press "
      "<u>F11</u> to edit the <span foreground=\"#c00000\">kernel command line</span>, or read "
      "<span underline=\"single\">the language list</span> &#8212; &#169; 2026 and the zone.\n\n",
      kTextBytes);
  return text;
}

FXKTextLayout& layout() {
  static FXKTextLayout* the = [] {
    text_test::headless();
    return new FXKTextLayout(text_test::ownerWindow(), 0);
  }();
  return *the;
}

long long heapBytes() {
  const struct mallinfo2 info = mallinfo2();
  // Large blocks are mapped outside the arena and counted only in hblkhd, so both fields are
  // needed.
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

double bytesPerUnit(const vfx::FXWString& markup) {
  // Empties the shared layout first; otherwise the document left by the timing loop would be in
  // the baseline and hide the growth.
  layout().setText(u"");
  const long long before = heapBytes();
  layout().setText(markup);
  // Divides by length(), not by UTF-8 bytes, so the markup must not be empty. Growth of 180000
  // bytes over 90000 units gives 2.
  return static_cast<double>(heapBytes() - before) / markup.length();
}

void BM_SetText(benchmark::State& state) {
  const vfx::FXWString markup = vfx::FXWString::fromUTF8(helpMarkup().data(), static_cast<FXint>(helpMarkup().size()));
  for (auto _ : state) benchmark::DoNotOptimize(layout().setText(markup));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * helpMarkup().size()));
  state.counters["bytes_per_unit"] = bytesPerUnit(markup);
}
BENCHMARK(BM_SetText)->Unit(benchmark::kMillisecond);

void BM_PangoParseMarkup(benchmark::State& state) {
  const std::string& markup = pangoMarkup();
  for (auto _ : state) {
    // All three start as null in each pass: GLib expects an empty error slot, and on success the
    // list and text belong to the caller, who frees them below.
    PangoAttrList* attributes = nullptr;
    char* text = nullptr;
    GError* error = nullptr;
    const gboolean ok = pango_parse_markup(markup.c_str(), static_cast<int>(markup.size()), 0, &attributes, &text,
                                           nullptr, &error);
    if (!ok) {
      // The message is used before the error that owns it is freed, and the loop must be left
      // after SkipWithError.
      state.SkipWithError(error ? error->message : "markup refused");
      if (error) g_error_free(error);
      break;
    }
    pango_attr_list_unref(attributes);
    g_free(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * markup.size()));
}
BENCHMARK(BM_PangoParseMarkup)->Unit(benchmark::kMillisecond);

// What the worst patterns cost, reported once.
void BM_WorstPatternMemory(benchmark::State& state) {
  static const char16_t* const patterns[] = {u"x<b>y</b>", u"x<>", u"<img src=p.png>"};
  vfx::FXWString markup;
  // The 30000 copies make 270000, 90000 or 450000 units, for patterns of 9, 3 and 15 characters.
  for (int i = 0; i < 30000; ++i) markup.append(patterns[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(layout().setText(markup));
  state.counters["bytes_per_unit"] = bytesPerUnit(markup);
}
// The range includes both ends and indexes the pattern array, so the two must change together.
BENCHMARK(BM_WorstPatternMemory)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
