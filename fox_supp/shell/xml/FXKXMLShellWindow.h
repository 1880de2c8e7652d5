// FXKXMLShellWindow: the shell window filled from a menu file.
//
// Its items and groups come from the file's "group" elements (loadGroup),
// its default menu from a named "dmx:menu" (loadMenu). It takes at most
// MenuFileLimits' counts of items, entries and groups from files. A window
// attached to an outer browser rebuilds its items from the document that
// getDocument hands it on a refresh with REFRESH_RELOAD; this one hands
// none.
//
//   FXKXMLShellWindow window(app, "Menu", 0, 0, 0, 800, 600);
//   XmlDocumentPtr doc(loadXmlDocument(file));
//   if (doc) {
//     window.loadMenu(*doc, "menu_default");
//     window.loadGroup(*doc, "");
//   }
#ifndef VELMORA_FOX_SUPP_SHELL_XML_FXKXMLSHELLWINDOW_H
#define VELMORA_FOX_SUPP_SHELL_XML_FXKXMLSHELLWINDOW_H

#include <string>

#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/shell/xml/MenuFileLimits.h"

struct XmlDocument;

class FXKXMLShellWindow : public FXKShellWindow {
  FXDECLARE(FXKXMLShellWindow)
public:
  /// The refresh flag by which the items are read anew from the document.
  static constexpr vfx::FXuint REFRESH_RELOAD = 0x20000;

  FXKXMLShellWindow(FX::FXApp* app, const FXString& title, vfx::FXuint options = 0, vfx::FXint x = 0,
                    vfx::FXint y = 0, vfx::FXint width = 0, vfx::FXint height = 0, vfx::FXint padLeft = 0,
                    vfx::FXint padRight = 0, vfx::FXint padTop = 0, vfx::FXint padBottom = 0,
                    vfx::FXint hSpacing = 0, vfx::FXint vSpacing = 0);
  ~FXKXMLShellWindow() override;

  /// With REFRESH_RELOAD and an outer browser, rebuilds the items; then
  /// the window's own refresh.
  void refresh(vfx::FXuint flags) override;

  /// The document the items are rebuilt from, which the caller then owns;
  /// none here.
  virtual XmlDocument* getDocument();

  /// Brings the item table in line with the outer browser's entries.
  void rebuildItems();

  /// The groups of the document: the first "group" named `name`, or every
  /// one for an empty name. False when none was read.
  bool loadGroup(const XmlDocument& document, const std::string& name);

  /// The first "dmx:menu" named `name` as the window's new default menu
  /// pane. False, with the pane kept, when there is none.
  bool loadMenu(const XmlDocument& document, const std::string& name);

  MenuFileLimits& getMenuFileLimits() { return limits_; }

protected:
  FXKXMLShellWindow() = default;

private:
  MenuFileLimits limits_;
};

#endif
