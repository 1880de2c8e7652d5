// Reading a 1 MB menu-like document into a node tree: the text reader, the
// same tree as binary XML, and expat building a comparable tree. The text
// reader should be at least as fast as expat, and binary XML at least twice
// as fast as text.
#include <benchmark/benchmark.h>

#include <expat.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/xml/menu_documents.h"
#include "core/include/file/buf_ifile.h"

namespace {

const std::string& TextDocument() {
  static const std::string doc = xml_bench::MenuDocument();
  return doc;
}

const std::string& BinaryDocument() {
  static const std::string doc = [] {
    auto file = buf_ifile<char>::Copy(TextDocument().data(), uint32_t(TextDocument().size()));
    std::unique_ptr<XmlNode> root;
    if (!XmlNode::Parse(root, *file)) std::abort();
    return xml_bench::BinaryXmlWriter::Write(*root);
  }();
  return doc;
}

// The allocator defers part of the work of freeing a tree until the next
// large request; that work belongs to the freeing. Without the allocator's
// fast bins the work is done when the tree is freed, outside the clock, and
// a large request made then finishes whatever is left.
const bool kNoDeferredFrees = mallopt(M_MXFAST, 0) == 1;

void ReleaseFreedMemory() {
  benchmark::DoNotOptimize(kNoDeferredFrees);
  void* large = std::malloc(64 * 1024);
  benchmark::DoNotOptimize(large);
  std::free(large);
}

void ParseWithReader(benchmark::State& state, const std::string& doc) {
  for (auto _ : state) {
    // Making the file copies the document; only reading it is measured.
    state.PauseTiming();
    auto copy = buf_ifile<char>::Copy(doc.data(), uint32_t(doc.size()));
    state.ResumeTiming();
    std::unique_ptr<XmlNode> root;
    bool ok = XmlNode::Parse(root, *copy);
    if (!ok) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
    // Freeing the tree is the same work for every reader, and no part of
    // reading.
    state.PauseTiming();
    root.reset();
    copy.reset();
    ReleaseFreedMemory();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(TextDocument().size()));
}

void BM_TextReader(benchmark::State& state) { ParseWithReader(state, TextDocument()); }
void BM_BinaryReader(benchmark::State& state) { ParseWithReader(state, BinaryDocument()); }

// Expat building the same kind of tree: names, attributes as UTF-16, texts
// between children, parents.
struct ExpatBuilder {
  std::unique_ptr<XmlNode> root;
  std::vector<XmlNode*> stack;

  static void Start(void* self, const XML_Char* name, const XML_Char** attributes) {
    auto* b = static_cast<ExpatBuilder*>(self);
    auto node = std::make_unique<XmlNode>(name);
    for (const XML_Char** a = attributes; a[0]; a += 2)
      node->Attributes.emplace(a[0], Common::ToUtf16(a[1]));
    XmlNode* raw;
    if (b->stack.empty()) {
      b->root = std::move(node);
      raw = b->root.get();
    } else {
      raw = b->stack.back()->AddChild(std::move(node));
    }
    b->stack.push_back(raw);
  }
  static void End(void* self, const XML_Char*) { static_cast<ExpatBuilder*>(self)->stack.pop_back(); }
  static void Text(void* self, const XML_Char* text, int length) {
    auto* b = static_cast<ExpatBuilder*>(self);
    std::u16string piece;
    Common::Utf8ToUtf16(piece, text, length);
    b->stack.back()->Text.back() += piece;
  }
};

void BM_Expat(benchmark::State& state) {
  const std::string& doc = TextDocument();
  for (auto _ : state) {
    state.PauseTiming();
    auto copy = buf_ifile<char>::Copy(doc.data(), uint32_t(doc.size()));  // as the readers get it
    state.ResumeTiming();
    ExpatBuilder builder;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &builder);
    XML_SetElementHandler(parser, &ExpatBuilder::Start, &ExpatBuilder::End);
    XML_SetCharacterDataHandler(parser, &ExpatBuilder::Text);
    if (XML_Parse(parser, copy->data(), int(copy->size()), 1) != XML_STATUS_OK)
      state.SkipWithError("expat failed");
    XML_ParserFree(parser);
    benchmark::DoNotOptimize(builder.root);
    state.PauseTiming();
    builder.root.reset();
    copy.reset();
    ReleaseFreedMemory();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
}

}  // namespace

// The machine is shared, so the fastest of several repetitions tells the
// readers apart better than the mean: run with --benchmark_repetitions=N.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_TextReader)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_BinaryReader)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_Expat)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

namespace {
// Copying a parsed tree: about what building the tree costs, whichever
// reader builds it.
void BM_CloneOnly(benchmark::State& state) {
  auto file = buf_ifile<char>::Copy(TextDocument().data(), uint32_t(TextDocument().size()));
  std::unique_ptr<XmlNode> root;
  XmlNode::Parse(root, *file);
  for (auto _ : state) {
    auto copy = XmlNode::Clone(root.get());
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    copy.reset();
    ReleaseFreedMemory();
    state.ResumeTiming();
  }
}
}  // namespace
BENCHMARK(BM_CloneOnly)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
