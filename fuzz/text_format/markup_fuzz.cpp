// Any markup handed to a layout: the input's bytes as UTF-16 units (little
// endian), parsed by a layout of a headless application with fake fonts.
// The document it gives always keeps its shape: no literal quote in the
// text, every object mark with its object and every object on a mark, style
// runs within the text, boxes nested inside their parents and bounded in
// depth, and entries that end after they start or are still open.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/text_format/kit/text_test_app.h"
#include "text_format/document/FXKTextLayout.h"
#include "text_format/document/text_marks.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void checkBox(const TextBox& box, int depth, int length) {
  check(depth <= FXKTextLayout::kMaxOpenBoxes);
  check(box.textStart >= 0 && box.textStart <= box.textEnd && box.textEnd <= length);
  for (const TextBox& child : box.children) {
    check(child.parent == &box);
    check(child.textStart >= box.textStart && child.textEnd <= box.textEnd);
    checkBox(child, depth + 1, length);
  }
}

void checkEntries(const std::vector<LinkEntry>& entries) {
  for (const LinkEntry& entry : entries) check(entry.end == -1 || entry.start <= entry.end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FXKTextLayout* layout = [] {
    text_test::headless();
    return new FXKTextLayout(text_test::ownerWindow(), 0);
  }();
  std::vector<char16_t> units(size / 2);
  for (size_t i = 0; i < units.size(); ++i) units[i] = char16_t(data[2 * i] | (data[2 * i + 1] << 8));
  layout->setText(vfx::FXWString(units.data(), static_cast<FXint>(units.size())));

  const vfx::FXWString& text = layout->getText();
  const int length = text.length();
  const auto& objects = layout->getObjects();
  size_t marks = 0;
  for (int i = 0; i < length; ++i) {
    const char16_t c = text.charAt(i);
    check(c != TextMarks::LiteralQuote);
    if (c == TextMarks::ObjectMark) {
      ++marks;
      check(objects.count(i) == 1);
    }
  }
  check(marks == objects.size());
  int previous = -1;
  for (const auto& run : layout->getStyleRuns()) {
    check(run.first > previous && run.first <= length + 1);
    previous = run.first;
  }
  check(layout->getStyleRuns().count(0) == 1);
  checkBox(layout->getRootBox(), 0, length);
  checkEntries(layout->getAnchors());
  checkEntries(layout->getLinks());
  return 0;
}
