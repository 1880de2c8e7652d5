// FXKXMLMenuCreator: a named "dmx:menu" of the menu file as FOX menus of a
// shell window.
//
// Every command runs a verb: its target is the verb processor's core and
// its id the verb's id. Under a menu bar the top-level submenus become menu
// titles without pictures; elsewhere submenus are cascades. Separators are
// collapsed: none at the start of a pane, none after another. A creator
// lives for one create call.
//
//   FX::FXMenuPane* pane = window->resetDefaultMenuPane();
//   FXKXMLMenuCreator::create(pane, window, window->getVerbProcessor(), menuElement);
#ifndef VELMORA_FOX_SUPP_SHELL_XML_FXKXMLMENUCREATOR_H
#define VELMORA_FOX_SUPP_SHELL_XML_FXKXMLMENUCREATOR_H

#include <string>

#include "core/xml/xml_node.h"
#include "fox_supp/shell/xml/FXKXMLCreator.h"

class FXKShellWindow;

class FXKXMLMenuCreator : public FXKXMLCreator {
public:
  using FXKXMLCreator::FXKXMLCreator;
  ~FXKXMLMenuCreator() override;

  /// Builds the children of `element` into `parent` (a pane, a title, a
  /// cascade or a menu bar) for `window`. False when the element is none or
  /// no "dmx:menu".
  static bool create(FX::FXComposite* parent, FX::FXWindow* window, FXKVerbProcessor* verbProcessor,
                     const XmlNode* element);

  /// The children of a "dmx:menu" into `parent`; with `menuBar` submenus
  /// become titles.
  static bool createMenu(FX::FXComposite* parent, const XmlNode* element, bool menuBar, FXKXMLMenuCreator& creator);

  /// The command of a "dmx:item" in the pane of `parent`; none when `parent`
  /// stands for no pane (a menu bar) or the window takes no more entries.
  static FX::FXMenuCommand* createCommand(FXKXMLMenuCreator& creator, FX::FXComposite* parent,
                                          const XmlNode& element);

  /// The "title" attribute, else the text of the first "title" child.
  static vfx::FXWString getTitle(const XmlNode& element);

  /// The picture named by the first "dmx:icon" child of type "small".
  static FX::FXIcon* getIcon(FXKXMLMenuCreator& creator, const XmlNode& element);

  /// A standard entry set of the shell window added to `parent`: "toolbar"
  /// the tool bars' cascade, "iconview" the view styles' entries; answers
  /// `parent`, or none for any other value or window.
  static FX::FXComposite* addStandard(FXKXMLMenuCreator& creator, FX::FXComposite* parent, const std::string& value);
};

#endif
