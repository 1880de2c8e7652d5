// What a document costs: the bytes a layout holds after setText, per unit of
// markup, for the worst patterns markup within the limits can take.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>

#include "tests/text_format/kit/medium_pictures.h"
#include "tests/text_format/kit/text_test_app.h"
#include "text_format/document/FXKTextLayout.h"

namespace {

// Every byte the heap holds for the program, the ICU strings' included.
long long heapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

constexpr double kMostBytesPerUnit = 256;

double bytesPerUnit(FXKTextLayout& layout, const vfx::FXWString& markup) {
  layout.setText(u"");
  const long long before = heapBytes();
  layout.setText(markup);
  const long long held = heapBytes() - before;
  return static_cast<double>(held) / markup.length();
}

vfx::FXWString repeated(const char16_t* pattern, int times) {
  vfx::FXWString text;
  for (int i = 0; i < times; ++i) text.append(pattern);
  return text;
}

TEST(MarkupMemory, WorstPatternsStayUnderTheBound) {
  text_test::headless();
  text_test::MediumFolder medium;
  medium.write("p.png", text_test::pngBytes(2, 2, 0xFF0000FF));
  FXKTextLayout layout(text_test::ownerWindow(), 0);
  struct Case {
    const char* name;
    const char16_t* pattern;
    int times;
  } cases[] = {
      {"tag between every two characters", u"x<b>y</b>", 50000},
      {"empty tags", u"x<>", 100000},
      {"colour changes", u"x<textcolor value=#102030>", 20000},
      {"pictures", u"<img src=p.png>", 20000},
      {"line breaks", u"\n", 200000},
      {"references", u"&#65;", 100000},
      {"separators", u"<hr/>", 40000},
      {"vertical pads", u"<vpad/>", 40000},
      {"paragraphs", u"<p></p>", 40000},
      {"cells", u"<td></td>", 40000},
  };
  for (const Case& k : cases) {
    const double perUnit = bytesPerUnit(layout, repeated(k.pattern, k.times));
    EXPECT_LT(perUnit, kMostBytesPerUnit) << k.name;
    std::printf("%-34s %6.1f bytes per markup unit\n", k.name, perUnit);
  }
}

}  // namespace
