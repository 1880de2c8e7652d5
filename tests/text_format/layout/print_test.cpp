// Printing page by page on a recording printer: lines that cross a page's
// bottom move whole to the next page, and the layout is as it was after.
#include <gtest/gtest.h>

#include <map>

#include "tests/text_format/kit/parsed_layout.h"
#include "tests/text_format/kit/recording_dc.h"
#include "text_format/view/FXKTextView.h"

namespace {

// A recording DC with a page and the page operations.
class RecordingPrinter : public text_test::RecordingDC, public vfx::FXPrintTarget {
public:
  RecordingPrinter(FX::FXApp* app, const vfx::FXRect32& page) : text_test::RecordingDC(app, page), page_(page) {}
  vfx::FXRect32 getPageRect() const override { return page_; }
  void endPage() override { mark("endPage"); }
  void beginPage() override { mark("beginPage"); }

  /// The text drawn on each page, in order, with its baseline.
  std::map<int, std::vector<std::pair<std::string, int>>> pages() const {
    std::map<int, std::vector<std::pair<std::string, int>>> out;
    // Text is filed under the number of endPage calls recorded before it, so the first page is 0
    // and a page without text gets no entry.
    int page = 0;
    for (const Call& call : calls) {
      if (call.op == "endPage") ++page;
      // y plus the origin's offset is the baseline on the device; text whose baseline falls
      // outside the page's height is left out.
      if (call.op == "drawText" && call.y + call.oy >= 0 && call.y + call.oy < page_.h)
        out[page].push_back({call.text, call.y + call.oy});
    }
    return out;
  }

private:
  // Puts the page operation into the same list as the drawing calls. pages() relies on that shared
  // order to tell which text came before a page's end.
  void mark(const char* op) {
    Call call;
    call.op = op;
    calls.push_back(call);
  }
  vfx::FXRect32 page_;
};

class Printing : public text_test::ParsedLayoutTest {};

std::u16string tenLines() {
  std::u16string text;
  for (int i = 0; i < 10; ++i) text += u"line" + std::u16string(1, char16_t(u'0' + i)) + u"<br/>";
  return text;
}

// Lines are 15 high and the page 40: the third line would span 30 to 45 and cross the bottom, so a
// page takes two lines. Ten lines fill five pages.
TEST_F(Printing, LinesCrossingAPageBottomStartTheNextPage) {
  const std::u16string text = tenLines();
  parse(text.c_str());
  layout.layout(300, 0, true);
  // Ten lines of 15: the last break adds no eleventh line.
  ASSERT_EQ(layout.getHeight(), 150);
  const int extent = layout.getExtentWidth();
  RecordingPrinter printer(&text_test::headless(), vfx::FXRect32(0, 0, 200, 40));
  layout.print(printer);
  // Five pages have four changes between them; print() itself neither begins the first page nor
  // ends the last.
  EXPECT_EQ(printer.only("endPage").size(), 4u);
  EXPECT_EQ(printer.only("beginPage").size(), 4u);
  const auto pages = printer.pages();
  ASSERT_EQ(pages.size(), 5u);
  // Runs on across the pages, so a line lost, repeated or out of order at a page change fails the
  // comparison.
  int expected = 0;
  for (const auto& page : pages) {
    ASSERT_EQ(page.second.size(), 2u) << "page " << page.first;
    for (const auto& line : page.second) {
      EXPECT_EQ(line.first, "line" + std::to_string(expected++)) << "page " << page.first;
      // The baseline less the ascent is the line's top; adding the font's height gives its bottom,
      // which may touch 40 but not pass it.
      EXPECT_GE(line.second - text_test::kFontAscent, 0) << "the whole line on the page";
      EXPECT_LE(line.second - text_test::kFontAscent + text_test::kFontHeight, 40);
    }
  }
  EXPECT_EQ(expected, 10);
  EXPECT_EQ(layout.getPrintContext(), nullptr);
  EXPECT_EQ(layout.getExtentWidth(), extent) << "laid out again as before";
}

TEST_F(Printing, NothingWithoutAPageOrWithoutText) {
  parse(u"text");
  layout.layout(300, 0, true);
  RecordingPrinter noPage(&text_test::headless(), vfx::FXRect32(0, 0, 200, 0));
  layout.print(noPage);
  EXPECT_TRUE(noPage.calls.empty());
  text_test::RecordingDC plain(&text_test::headless());
  // This DC records drawing but is no FXPrintTarget, so it has no page to offer.
  layout.print(plain);
  EXPECT_TRUE(plain.calls.empty()) << "a DC that does not print";
  parse(u"");
  RecordingPrinter empty(&text_test::headless(), vfx::FXRect32(0, 0, 200, 40));
  layout.print(empty);
  // Other calls are allowed for an empty text; just drawing text and ending a page are not.
  EXPECT_TRUE(empty.only("drawText").empty());
  EXPECT_TRUE(empty.only("endPage").empty());
}

TEST_F(Printing, TheViewPrintsItsDocument) {
  FXKTextView view(text_test::ownerWindow());
  view.resize(120, 60);
  view.setText(u"Printed text");
  view.layout();
  RecordingPrinter printer(&text_test::headless(), vfx::FXRect32(0, 0, 400, 100));
  view.doPrint(printer);
  const auto pages = printer.pages();
  ASSERT_EQ(pages.size(), 1u);
  // A line may be drawn in several pieces, so they are joined before comparing, and each must
  // share the first one's baseline.
  std::string printed;
  for (const auto& piece : pages.begin()->second) {
    printed += piece.first;
    EXPECT_EQ(piece.second, pages.begin()->second[0].second) << "one line at the page's width";
  }
  EXPECT_EQ(printed, "Printed text");
  // Twelve characters of 7 pixels make 84, which fits the view's width of 120.
  EXPECT_EQ(view.getLayout()->getExtentWidth(), 12 * 7) << "laid out at the view's own width again";
}

}  // namespace
