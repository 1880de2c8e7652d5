/*
 * Turns a group element into a window group and, when it has a font child, sets the caption font
 * from a stock font or from the window's default overlaid with the element's attributes.
 */
#include "fox_supp/shell/xml/readGroupHeader.h"

#include "browser_views/view/FXKBrowserViewItem.h"
#include "fox_supp/menu_files/FlagName.h"
#include "fox_supp/menu_files/XMLElement.h"
#include "fox_supp/menu_files/readFontDescription.h"
#include "fox_supp/shell/FXKShellWindow.h"

FXKBrowserViewGroup* readGroupHeader(FXKShellWindow* reader, const XmlNode& element) {
  if (!reader) return nullptr;
  const vfx::FXuint flags = XMLElement::getFlagsAttribute(element, "flags", groupFlagNames, 0);
  const vfx::FXWString title = XMLElement::getTextAttribute(element, "title", vfx::FXWString());
  const std::string name = XMLElement::getNarrowAttribute(element, "verb", "");
  FXKBrowserViewGroup* group = reader->addGroup(name, title, flags);
  const XmlNode* font = element.FindChild("font");
  if (!group || !font) return group;

  const std::string stock = XMLElement::getNarrowAttribute(*font, "stock", "");
  vfx::FXFontDesc desc;
  // A stock name wins: the element's other font attributes are then not read.
  if (stock.empty())
    readFontDescription(reader, *font, desc);
  else if (!vfx::fxstockfontdesc(vfx::FXApp::of(reader->getApp()), stock, desc))
    return group;  // no such stock font: the caption keeps its own
  reader->setGroupFont(group, desc);
  return group;
}

void readFontDescription(FXKShellWindow* window, const XmlNode& element, vfx::FXFontDesc& desc) {
  // The default must be filled in first, or it would overwrite the element's values. Without a
  // window, desc keeps the caller's values as the base.
  if (window) window->getDefaultFontDesc(desc);
  readFontDescription(element, desc);
}
