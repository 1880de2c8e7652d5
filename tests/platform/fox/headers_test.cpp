// The layer's headers leave no plain-word macro behind: identifiers that
// FOX's own headers would have rewritten compile after them, next to ICU,
// Boost and the standard library.
#include "platform/fox/vfx.h"

#include <cmath>
#include <string>

#include <boost/shared_ptr.hpp>
#include <boost/variant.hpp>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <gtest/gtest.h>

// FOX's unrelated FXDocument is not re-exported: the name is free for the
// toolkit's own document class (this declaration would not compile
// otherwise).
namespace vfx {
class FXDocument;
}

namespace {

enum class Tristate { FALSE, TRUE, MAYBE };
constexpr double PI = 3.0;
constexpr double EULER = 2.0;
struct Path {
  char PATHSEP = '\\';
  const char* ENDLINE = "\r\n";
};

TEST(Headers, PlainWordsAreFreeAgain) {
  EXPECT_EQ(static_cast<int>(Tristate::MAYBE), 2);
  EXPECT_EQ(PI + EULER, 5.0);
  Path path;
  EXPECT_EQ(path.PATHSEP, '\\');
  boost::variant<int, std::string> value = std::string("x");
  EXPECT_EQ(value.which(), 1);
}

TEST(Headers, FoxNamesAreReachedThroughTheLayer) {
  // The re-exported names are FOX's own, not copies.
  EXPECT_EQ(&vfx::FXWindow::metaClass, &FX::FXWindow::metaClass);
  EXPECT_EQ(vfx::SEL_COMMAND, FX::SEL_COMMAND);
  EXPECT_EQ(vfx::KEY_F11, FX::KEY_F11);
  // The layer's own classes derive from FOX's.
  EXPECT_TRUE((std::is_base_of<FX::FXApp, vfx::FXApp>::value));
  EXPECT_TRUE((std::is_base_of<FX::FXDialogBox, vfx::FXDialogBox>::value));
  EXPECT_EQ(vfx::FXDialogBox::metaClass.getBaseClass(), &FX::FXDialogBox::metaClass);
  EXPECT_STREQ(vfx::FXApp::metaClass.getClassName(), "vfx::FXApp");
}

}  // namespace
