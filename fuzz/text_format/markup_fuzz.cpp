// Any markup handed to a layout: the input's bytes as UTF-16 units (little
// endian), parsed by a layout of a headless application with fake fonts.
// The document it gives always keeps its shape: no literal quote in the
// text, every object mark with its object and every object on a mark, style
// runs within the text, boxes nested inside their parents and bounded in
// depth, and entries that end after they start or are still open. Each
// document is then laid out at the widths 0, 1, 600 and unbounded, asked
// its three trial sizes and painted into a recording DC: its lines index
// its runs and no width it stores is the unbounded one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/text_format/kit/recording_dc.h"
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
    // A span placeholder names the cell it continues as its parent.
    if (child.flags & BOX_SPAN_PLACEHOLDER) check(child.parent && child.parent->id == child.id);
    else check(child.parent == &box);
    check(child.textStart >= box.textStart && child.textEnd <= box.textEnd);
    checkBox(child, depth + 1, length);
  }
}

void checkWidths(const TextBox& box) {
  check(box.w < FXKTextLayout::kUnboundedWidth);
  for (const TextBox& child : box.children) checkWidths(child);
}

void checkLayout(FXKTextLayout& layout) {
  const int runs = static_cast<int>(layout.getRuns().size());
  for (const TextLine& line : layout.getLines()) check(line.firstRun >= 0 && line.firstRun <= line.lastRun && line.lastRun < runs);
  check(layout.getExtentWidth() >= 0 && layout.getExtentWidth() < FXKTextLayout::kUnboundedWidth);
  checkWidths(layout.getRootBox());
}

void checkEntries(const std::vector<LinkEntry>& entries) {
  for (const LinkEntry& entry : entries) check(entry.end == -1 || entry.start <= entry.end);
}

}  // namespace

// A printer with small pages, so that long inputs print many of them.
class PrintingDC : public text_test::RecordingDC, public vfx::FXPrintTarget {
public:
  explicit PrintingDC(FX::FXApp* app) : text_test::RecordingDC(app, vfx::FXRect32(0, 0, 300, 50)) {}
  vfx::FXRect32 getPageRect() const override { return vfx::FXRect32(0, 0, 300, 50); }
  void endPage() override {}
  void beginPage() override {}
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FXKTextLayout* layout = [] {
    text_test::headless();
    return new FXKTextLayout(text_test::ownerWindow(), 0);
  }();
  std::vector<char16_t> units(size / 2);
  for (size_t i = 0; i < units.size(); ++i) units[i] = char16_t(data[2 * i] | (data[2 * i + 1] << 8));
  layout->setText(vfx::FXWString(units.data(), static_cast<FXint>(units.size())));

  const vfx::FXWString& text = layout->getBuffer();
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

  static text_test::RecordingDC* dc = new text_test::RecordingDC(&text_test::headless());
  for (int width : {0, 1, 600, FXKTextLayout::kUnboundedWidth}) {
    layout->layout(width, width == 1 ? 40 : 0, width == 0);
    checkLayout(*layout);
    dc->calls.clear();
    layout->paint(*dc, TextRect{0, 0, 800, 600}, width == 600, width == 1 ? FXKTextLayout::PaintEllipsis : 0);
  }
  check(layout->getDefaultWidth() < FXKTextLayout::kUnboundedWidth);
  check(layout->getMinimalWidth() < FXKTextLayout::kUnboundedWidth);
  layout->getHeightForWidth(300);
  checkLayout(*layout);

  // Interaction at a bounded width: text, hit tests over a grid, the focus
  // forwards, backwards and by the arrows, the hover, and a printed copy.
  layout->layout(300, 0, false);
  const int textLength = layout->getBuffer().length();
  const auto inText = [&](int p) { return p >= 0 && p <= textLength + 1; };
  layout->getText();
  const int height = std::min(layout->getHeight(), 2000);
  for (int y = -5; y <= height + 5; y += 13)
    for (int x = -5; x <= 320; x += 29) {
      check(inText(layout->positionAt(x, y)));
      const std::pair<int, int> run = layout->runRangeAt(x, y);
      check(run.first <= run.second && inText(run.second));
      layout->styleAt(x, y);
      layout->linkAt(x, y);
      layout->tooltipAt(x, y);
      layout->enabledLinkBoxAt(x, y);
      layout->hoverAt(x, y);
    }
  layout->setCursorAt(3, 3);
  layout->extendSelectionTo(250, height);
  check(layout->selectionStart_ <= layout->selectionEnd_);
  layout->getSelectedText();
  TextRect rect;
  for (int i = 0; i < 12; ++i) {
    layout->moveFocus(i < 5 ? FXKTextLayout::FOCUS_NEXT : FXKTextLayout::FOCUS_PREVIOUS);
    layout->getFocusRect(rect);
  }
  for (FXuint direction : {FXKTextLayout::DIRECTION_DOWN, FXKTextLayout::DIRECTION_RIGHT, FXKTextLayout::DIRECTION_UP,
                           FXKTextLayout::DIRECTION_LEFT}) {
    layout->findNearestEntry(layout->getFocusedBox(), direction, 2);
    layout->focusInDirection(direction, 1);
    layout->getFocusRect(rect);
  }
  layout->moveFocus(FXKTextLayout::FOCUS_SAVED);
  layout->hoverAt(-1, -1);
  layout->clearFocus();
  layout->clearSelection();
  static PrintingDC* printer = new PrintingDC(&text_test::headless());
  printer->calls.clear();
  layout->print(*printer);
  return 0;
}
