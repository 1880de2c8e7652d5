// Any bytes as a menu file, text or binary XML, into an XML shell window
// made anew for each input (the application has no display; the window is
// never created on the screen): the named menu "menu_default", every group,
// the first group by its name, and a template by a name the input holds.
// The window must then keep its promises: every record is found again by
// its verb and number, no record has an empty verb, and the counts stay
// within the window's limits. Deleting the window frees everything it took
// (LeakSanitizer sees what is left).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/include/file/buf_ifile.h"
#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/menu_files/XMLElement.h"
#include "fox_supp/menu_files/XmlDocument.h"
#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/layouts/FXKShellLayoutMenu.h"
#include "fox_supp/shell/xml/FXKXMLShellWindow.h"
#include "fox_supp/shell/xml/GroupReader.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"

namespace {

void check(bool holds, int line) {
  if (holds) return;
  std::fprintf(stderr, "menu_shell_fuzz.cpp:%d: the window broke its promise\n", line);
  std::abort();
}
#define CHECK(condition) check((condition), __LINE__)

class FuzzApp : public FXVelmoraApp {
public:
  FuzzApp() : FXVelmoraApp("VelmoraFuzz", "Velmora") {}
};

FuzzApp* app = nullptr;

// The first value of attribute `name` on an element `tag` (any tag for
// null) in document order, as a name.
bool firstName(const XmlNode& node, const char* tag, const char* name, std::string& out) {
  for (const std::unique_ptr<XmlNode>& child : node.Children) {
    if ((!tag || child->Name == tag) && XMLElement::hasAttribute(*child, name)) {
      out = XMLElement::getNarrowAttribute(*child, name, "");
      return true;
    }
    if (firstName(*child, tag, name, out)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  app = new FuzzApp;
  app->init(*argc, *argv, false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = buf_ifile<char>::Copy(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size));
  XmlDocumentPtr document(loadXmlDocument(file.get()));
  if (!document) return 0;

  auto* window = new FXKXMLShellWindow(app, "Menu", SHELL_ALLPARTS, 0, 0, 800, 600);
  window->deleteLayouts();
  window->addLayout("", new FXKShellLayoutMenu(window, vfx::DECOR_NONE, MENULAYOUT_TURNOFF));
  window->loadMenu(*document, "menu_default");
  window->loadGroup(*document, "");
  std::string name;
  if (firstName(*document->root, "group", "name", name)) window->loadGroup(*document, name);
  if (firstName(*document->root, nullptr, "name", name)) instantiateTemplate(window, nullptr, *document, name);

  const MenuFileLimits& limits = window->getMenuFileLimits();
  CHECK(window->getItems().size() <= MenuFileLimits::MAX_ITEMS);
  CHECK(limits.count(MenuFileLimits::ENTRIES) <= MenuFileLimits::MAX_ENTRIES);
  CHECK(limits.count(MenuFileLimits::GROUPS) <= MenuFileLimits::MAX_GROUPS);
  for (ItemProperties* record : window->getItems()) {
    CHECK(!record->verb.empty());
    CHECK(window->findItem(record->verb, record->number) == record);
  }
  delete window;
  return 0;
}
