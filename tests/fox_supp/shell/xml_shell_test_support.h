// What the XML shell window's tests share: a window of the test application,
// documents from text, and the menu panes it builds told as text.
#ifndef TESTS_FOX_SUPP_SHELL_XML_SHELL_TEST_SUPPORT_H
#define TESTS_FOX_SUPP_SHELL_XML_SHELL_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/xml/FXKXMLMenuCreator.h"
#include "fox_supp/shell/xml/FXKXMLShellWindow.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/fox_supp/menu_files/menu_file_fixture.h"

namespace xml_shell_test {

using menu_test::documentOf;

/// A document whose root holds `body`.
inline XmlDocumentPtr menuFile(const std::string& body) {
  return documentOf("<bootmenu>" + body + "</bootmenu>");
}

/// The entries of a pane, in order: a command as its label, a separator as
/// "-", a cascade as ">label{entries}" and a title the same way.
inline std::string describe(FX::FXWindow* pane) {
  std::string text;
  if (!pane) return "(none)";
  for (FX::FXWindow* w = pane->getFirst(); w; w = w->getNext()) {
    if (!text.empty()) text += "|";
    if (dynamic_cast<vfx::FXMenuSeparator*>(w)) {
      text += "-";
    } else if (auto* cascade = dynamic_cast<vfx::FXMenuCascade*>(w)) {
      text += ">" + std::string(cascade->getText().text()) + "{" + describe(cascade->getMenu()) + "}";
    } else if (auto* title = dynamic_cast<vfx::FXMenuTitle*>(w)) {
      text += "^" + std::string(title->getText().text()) + "{" + describe(title->getMenu()) + "}";
    } else if (auto* caption = dynamic_cast<vfx::FXMenuCaption*>(w)) {
      text += caption->getText().text();
    } else {
      text += "?";
    }
  }
  return text;
}

/// The nth entry of a pane (0 first), or null.
inline FX::FXWindow* entryAt(FX::FXWindow* pane, int index) {
  FX::FXWindow* w = pane ? pane->getFirst() : nullptr;
  while (w && index-- > 0) w = w->getNext();
  return w;
}

class XmlShellTest : public testing::Test {
protected:
  void SetUp() override {
    window = new FXKXMLShellWindow(&velmora_test::app(), "Menu", vfx::DECOR_ALL, 0, 0, 400, 300);
  }
  void TearDown() override { delete window; }

  FXKXMLShellWindow* window = nullptr;
};

}  // namespace xml_shell_test

#endif
