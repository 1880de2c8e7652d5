// The whole cost of a parsed document: reading 1 MB of text XML into a node
// tree and freeing the tree, against expat building a plain tree of the
// same elements, attributes and texts (UTF-8, as expat hands them over) and
// freeing it; timed in one loop (bench/common/paired_timing.h), on two
// documents of different shapes: the menu-like one, and one nested deeper
// with longer texts.
#include <benchmark/benchmark.h>

#include <expat.h>
#include <malloc.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/paired_timing.h"
#include "bench/xml/menu_documents.h"
#include "core/include/file/buf_ifile.h"

namespace {

// Without the allocator's fast bins a free is done when it is asked for,
// not left for a later allocation of the other side to finish.
const bool kNoDeferredFrees = mallopt(M_MXFAST, 0) == 1;

struct PlainNode {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<std::unique_ptr<PlainNode>> children;
  std::vector<std::string> texts = std::vector<std::string>(1);
};

struct PlainTreeBuilder {
  std::unique_ptr<PlainNode> root;
  std::vector<PlainNode*> open;

  static void Start(void* self, const XML_Char* name, const XML_Char** attributes) {
    auto* builder = static_cast<PlainTreeBuilder*>(self);
    auto node = std::make_unique<PlainNode>();
    node->name = name;
    for (const XML_Char** a = attributes; a[0]; a += 2) node->attributes.emplace_back(a[0], a[1]);
    PlainNode* raw = node.get();
    if (builder->open.empty()) {
      builder->root = std::move(node);
    } else {
      PlainNode* parent = builder->open.back();
      parent->children.push_back(std::move(node));
      parent->texts.emplace_back();
    }
    builder->open.push_back(raw);
  }
  static void End(void* self, const XML_Char*) { static_cast<PlainTreeBuilder*>(self)->open.pop_back(); }
  static void Text(void* self, const XML_Char* text, int length) {
    static_cast<PlainTreeBuilder*>(self)->open.back()->texts.back().append(text, std::size_t(length));
  }
};

void ExpatParseAndFree(const std::string& doc) {
  PlainTreeBuilder builder;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &builder);
  XML_SetElementHandler(parser, &PlainTreeBuilder::Start, &PlainTreeBuilder::End);
  XML_SetCharacterDataHandler(parser, &PlainTreeBuilder::Text);
  if (XML_Parse(parser, doc.data(), int(doc.size()), 1) != XML_STATUS_OK) std::abort();
  XML_ParserFree(parser);
  benchmark::DoNotOptimize(builder.root);
}

void OursParseAndFree(buf_ifile<char>& file) {
  file.Seek(0);
  std::unique_ptr<XmlNode> root;
  if (!XmlNode::Parse(root, file)) std::abort();
  benchmark::DoNotOptimize(root);
}

void ParseAndFree(benchmark::State& state, const std::string& doc) {
  benchmark::DoNotOptimize(kNoDeferredFrees);
  auto file = buf_ifile<char>::Copy(doc.data(), uint32_t(doc.size()));
  velmora_bench::TimePaired(state, 1, [&] { OursParseAndFree(*file); },
                            {{"expat", [&] { ExpatParseAndFree(doc); }}});
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()) * 2);
}

const std::string kMenu = xml_bench::MenuDocument();
const std::string kDeep = xml_bench::DeepDocument();

}  // namespace

BENCHMARK_CAPTURE(ParseAndFree, menu, kMenu)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(ParseAndFree, deep, kDeep)->Unit(benchmark::kMillisecond)->MinTime(1.0);
