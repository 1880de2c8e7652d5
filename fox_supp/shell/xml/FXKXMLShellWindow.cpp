#include "fox_supp/shell/xml/FXKXMLShellWindow.h"

#include "fox_supp/menu_files/XMLElement.h"
#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"
#include "fox_supp/menu_files/XmlDocument.h"
#include "fox_supp/shell/xml/FXKXMLMenuCreator.h"
#include "fox_supp/shell/xml/GroupReader.h"

FXIMPLEMENT(FXKXMLShellWindow, FXKShellWindow, nullptr, 0)

FXKXMLShellWindow::FXKXMLShellWindow(FX::FXApp* app, const FXString& title, vfx::FXuint options, vfx::FXint x,
                                     vfx::FXint y, vfx::FXint width, vfx::FXint height, vfx::FXint padLeft,
                                     vfx::FXint padRight, vfx::FXint padTop, vfx::FXint padBottom,
                                     vfx::FXint hSpacing, vfx::FXint vSpacing)
    : FXKShellWindow(app, title, nullptr, nullptr, options, x, y, width, height, padLeft, padRight, padTop,
                     padBottom, hSpacing, vSpacing) {}

FXKXMLShellWindow::~FXKXMLShellWindow() = default;

XmlDocument* FXKXMLShellWindow::getDocument() { return nullptr; }

bool FXKXMLShellWindow::loadGroup(const XmlDocument& document, const std::string& name) {
  return loadGroups(this, document, name);
}

bool FXKXMLShellWindow::loadMenu(const XmlDocument& document, const std::string& name) {
  if (!document.root) return false;
  std::u16string wide(name.begin(), name.end());
  for (char16_t& unit : wide) unit = static_cast<unsigned char>(unit);
  const XmlNode* menu = XMLElement::findChild(*document.root, "dmx:menu", "name", vfx::FXWString(wide));
  if (!menu) return false;
  MenuFileLoad load(this);
  return FXKXMLMenuCreator::create(resetDefaultMenuPane(), this, getVerbProcessor(), menu);
}

void FXKXMLShellWindow::refresh(vfx::FXuint flags) {
  if (flags & REFRESH_RELOAD) rebuildItems();
  FXKShellWindow::refresh(flags);
}

void FXKXMLShellWindow::rebuildItems() {
  XmlDocumentPtr document(getDocument());
  if (!document) return;
}
