// FXKShellWindow: the toolkit's main window for a list of items that the
// user runs by verb.
//
// Its parts (a top bar with the menu bar, a left panel, a centre frame with
// the main item view, a bottom bar with the status line) are made by an
// exchangeable layout (FXKShellLayout); its commands are verbs dispatched
// through its own verb processor; its items are ItemProperties records in an
// item table, kept in the order they were added and shown by the window's
// browser model (FXKShellBrowser) in the main view.
//
//   auto* shell = new FXKShellWindow(app, "Menu", nullptr, nullptr, SHELL_ALLPARTS, 0, 0, 800, 600);
//   shell->deleteLayouts();
//   shell->addLayout("", new FXKShellLayoutMenu(shell, DECOR_NONE, 0));
//   shell->setVerbHandler("execute", new ExecuteHandler);
//   ItemProperties* item = shell->createItem("execute", shell->nextItemNumber());
//   shell->addItem(shell->addGroup("boot", u"Boot", 0), item);
//   shell->create();
//   shell->show(PLACEMENT_SCREEN);
//
// A double click on an item of the main view (SEL_DOUBLECLICKED, ID_MAINVIEW)
// runs the first enabled default entry of the menu pane kept for the item's
// verb, or of the default pane. Closing the window hides it (and, as the
// application's main window, ends the loop); the window is never deleted by
// a close: its maker deletes it.
//
// The menu panes the window makes are popups it owns outside its child list:
// rebuilding the parts forgets the panes it announced to the browser, yet
// deletes none, so the default pane and the verb panes stay valid; each pane
// is freed once, by its replacement or by the destructor. Cached icons
// belong to the application's resources and are never deleted here.
#ifndef VELMORA_FOX_SUPP_SHELL_FXKSHELLWINDOW_H
#define VELMORA_FOX_SUPP_SHELL_FXKSHELLWINDOW_H

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "browser_views/model/FXKBrowserPtr.h"
#include "browser_views/view/FXKShellViewOwner.h"
#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/ItemProperties.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"
#include "platform/fox/vfx.h"
#include "processor/ref/ref_ptr.h"
#include "processor/verbs/verb_processor.h"

class FXKBrowserItem;
class FXKBrowserViewGroup;
class FXKShellCategoryView;
class FXKShellLayout;
class FXKTerminal;
struct ItemRecord;

namespace Processor {
class VerbHandler;
}

/// Window options of a shell window: which parts it builds.
enum : vfx::FXuint {
  SHELL_TOPPART = 0x10000000,     /// the top bar with the menu bar
  SHELL_LEFTPART = 0x20000000,    /// the left panel
  SHELL_CENTREPART = 0x40000000,  /// the centre frame, which holds the main view
  SHELL_BOTTOMPART = 0x80000000,  /// the bottom bar with the status line
  SHELL_DEFAULTVIEW = 0x08000000, /// the main view made at build time by createDefaultMainView
  SHELL_ALLPARTS = SHELL_TOPPART | SHELL_LEFTPART | SHELL_CENTREPART | SHELL_BOTTOMPART
};

/// Flags of a menu entry definition (ItemRecord::flags).
enum : vfx::FXuint {
  MENUITEM_DEFAULT = 1,      /// a default entry: a double click on an item runs it
  MENUITEM_AUTOHIDE = 2,     /// hidden while its verb does not enable it
  MENUITEM_TEXTALWAYS = 4,   /// tool-bar buttons show the text too
  MENUITEM_NOBROWSER = 8     /// not a view control
};

/// Flags of addGroup.
enum : vfx::FXuint {
  SHELLGROUP_COLLAPSED = 2,  /// the group starts collapsed
  SHELLGROUP_AUTOHIDE = 4    /// hidden while empty (not applied by addGroup)
};

/// Kinds of addStandardItems.
enum : vfx::FXint {
  STANDARD_TOOLBARS = 0,  /// the "Toolbars" cascade
  STANDARD_ICONVIEW = 1   /// the main view's view-style entries
};

/// Icon sizes of the window's item accessors.
enum : vfx::FXint { ITEMICON_SMALL = 0, ITEMICON_MEDIUM = 1, ITEMICON_LARGE = 2, ITEMICON_EXTRA = 3 };

/// An item of an outer browser that mirrors a shell item: what the window
/// matches a record by.
class FXKShellOuterItem {
public:
  virtual ~FXKShellOuterItem() = default;
  virtual std::string getOuterKey() const = 0;
  virtual vfx::FXWString getOuterGuid() const = 0;
  virtual vfx::FXWString getOuterGroupName() const = 0;
};

/// What an outer browser does beyond a browser model: renaming the
/// counterpart of an item.
class FXKShellOuterBrowser {
public:
  virtual ~FXKShellOuterBrowser() = default;
  virtual bool renameItem(FXKBrowserItem* counterpart, const vfx::FXWString& text, class FXKShellWindow* window) = 0;
};

class FXKShellWindow : public vfx::FXMainWindow,
                       public vfx::FXSettingsWindow,
                       public vfx::FXRefreshable,
                       public FXKShellViewOwner {
  FXDECLARE(FXKShellWindow)
public:
  long onCmdLink(FX::FXObject*, FXSelector, void*);
  long onDblClkMainView(FX::FXObject*, FXSelector, void*);
  long onCmdAbout(FX::FXObject*, FXSelector, void*);
  long onCmdHelpContext(FX::FXObject*, FXSelector, void*);
  long onCmdWebSupport(FX::FXObject*, FXSelector, void*);
  long onCmdWebProduct(FX::FXObject*, FXSelector, void*);
  long onCmdExit(FX::FXObject*, FXSelector, void*);
  long onCmdRunVerb(FX::FXObject*, FXSelector, void*);
  long onChgMainView(FX::FXObject*, FXSelector, void*);
  long onCmdExecuteVerb(FX::FXObject*, FXSelector, void*);

  enum {
    ID_LINK = FX::FXDialogBox::ID_CANCEL,  /// the menu bar's link button: nothing
    ID_MAINVIEW = 20072,                   /// the main view's double clicks and changes
    ID_ABOUT = 20074,                      /// showAbout()
    ID_HELP_CONTEXT = 20075,               /// the application's help for this window
    ID_WEB_SUPPORT = 20076,                /// nothing here
    ID_WEB_PRODUCT = 20077,                /// nothing here
    ID_EXIT = 20078,                       /// closes the window as a close message would
    ID_RUN_VERB = 20079,                   /// data: a wide verb name, run; always answers 1
    ID_POWER_OFF = 20080,                  /// the menu layout's Turn Off button (a derived window's)
    ID_EXECUTE_VERB = 20081,               /// as ID_RUN_VERB, answering the verb's answer
    ID_LAST
  };

public:
  FXKShellWindow(FX::FXApp* app, const FXString& title, FX::FXIcon* icon = nullptr, FX::FXIcon* miniIcon = nullptr,
                 vfx::FXuint opts = vfx::DECOR_ALL, vfx::FXint x = 0, vfx::FXint y = 0, vfx::FXint w = 0,
                 vfx::FXint h = 0, vfx::FXint pl = 0, vfx::FXint pr = 0, vfx::FXint pt = 0, vfx::FXint pb = 0,
                 vfx::FXint hs = 0, vfx::FXint vs = 0);
  ~FXKShellWindow() override;

  // --- Overrides of the library ------------------------------------------

  /// Reads the settings, builds the parts, creates the window and tells the
  /// browser; nothing when the window exists already.
  void create() override;
  /// Tells the browser and the views, then leaves the screen.
  void destroy() override;
  /// Places the parts (top, bottom, then left and centre in the band left).
  void layout() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;
  /// The height the parts need at `width`.
  vfx::FXint getHeightForWidth(vfx::FXint width) override;
  void show() override;
  void show(vfx::FXuint placement) override;
  /// "LAYOUTMODE": the current layout's name.
  void writeSettings() override;
  /// Switches to the layout "LAYOUTMODE" names; false without settings.
  bool readSettings() override;
  /// Passes the flags on to the parts.
  void refresh(vfx::FXuint flags) override;

  // FXKShellViewOwner
  FXKBrowser* getShellBrowser() override;
  FX::FXMenuPane* getVerbMenu(const std::string& key) override;

  // --- Operations a derived window may change ------------------------------

  /// Starts renaming the browser's current item in the main view.
  virtual void renameCurrentItem();
  /// Makes the parts the window options ask for that are missing.
  virtual void buildParts();
  /// The browser the shell's browser mirrors into; none here.
  virtual FXKBrowser* getOuterBrowser();
  /// A main view made without the layout (SHELL_DEFAULTVIEW); none here.
  virtual FXKShellCategoryView* createDefaultMainView(FX::FXComposite* parent);
  /// Runs before buildParts; nothing here.
  virtual void preBuildParts();
  /// The "about" command; nothing here.
  virtual void showAbout();
  /// Property "help" of the item, empty without one.
  virtual vfx::FXWString getItemHelp(const std::string& verb, vfx::FXuint number);
  /// Property "desc" of the item.
  virtual vfx::FXWString getItemDescription(const std::string& verb, vfx::FXuint number);
  /// Property "title" of the item; "Untitled" without one.
  virtual vfx::FXWString getItemTitle(const std::string& verb, vfx::FXuint number);
  /// The icon "icon_small" .. "icon_extra" names (ITEMICON_*), from the icon
  /// cache; null when there is no such item.
  virtual FX::FXIcon* getItemIcon(const std::string& verb, vfx::FXuint number, vfx::FXint size);
  virtual FX::FXIcon* getItemOpenIcon(const std::string& verb, vfx::FXuint number, vfx::FXint size);
  /// The same with "overlay_small" .. "overlay_extra".
  virtual FX::FXIcon* getItemOverlay(const std::string& verb, vfx::FXuint number, vfx::FXint size);
  /// A new record; the caller adds it to the table (addItem).
  virtual ItemProperties* createItem(const std::string& verb, vfx::FXuint number);
  virtual FX::FXWindow* getStatusBar();
  virtual FX::FXWindow* getTaskBar();
  virtual FX::FXWindow** getLeftPartSlot();
  virtual FX::FXWindow* createTopPart(FX::FXComposite* parent);
  virtual FX::FXComposite* getClientParent(FX::FXComposite* parent);
  virtual FX::FXWindow* createBottomPart(FX::FXComposite* parent);
  /// The layout's left panel, placed in front of the centre frame.
  virtual FX::FXWindow* createLeftPart(FX::FXComposite* parent);
  /// The layout's centre frame, placed behind the left panel.
  virtual FX::FXWindow* createCentrePart(FX::FXComposite* parent);
  /// "dmx:toolbar" adds the "Toolbars" cascade; any other name the view entries.
  virtual FX::FXWindow* addStandardItemsByName(FX::FXWindow* menu, const std::string& name);

  // --- Layouts ---------------------------------------------------------------

  /// Registers `layout` (the window owns it from now on) under `name` and
  /// answers its id (1, 2, ... in registration order). The first one
  /// registered replaces the window's own base layout and comes into force;
  /// a name registered before keeps its id and its new layout replaces the
  /// old one (which is deleted), becoming current without apply when the
  /// old one was.
  vfx::FXuint addLayout(const std::string& name, FXKShellLayout* layout);
  /// Makes `layout` current under `name`: the old one is restored, the new
  /// one applied and the parts rebuilt.
  void setLayout(const std::string& name, FXKShellLayout* layout);
  /// Switches to the layout registered as `name`; nothing for another name.
  void setLayoutByName(const std::string& name);
  /// The registered name of `layout`, or an empty text.
  const std::string& getLayoutName(const FXKShellLayout* layout) const;
  const std::string& getLayoutName() const { return getLayoutName(currentLayout); }
  std::map<vfx::FXuint, FXKShellLayout*>::const_iterator findLayoutThroughIds(const FXKShellLayout* layout) const;
  std::map<std::string, FXKShellLayout*>::const_iterator findLayoutThroughNames(const FXKShellLayout* layout) const;
  /// Lets go of the current layout, deleting it when it is not registered.
  void detachLayout();
  /// Deletes every registered layout.
  void deleteLayouts();
  FXKShellLayout* getCurrentLayout() const { return currentLayout; }
  const std::string& getCurrentLayoutName() const { return currentLayoutName; }
  const std::map<std::string, FXKShellLayout*>& getLayouts() const { return layoutNames; }

  // --- Parts -------------------------------------------------------------------

  /// Deletes the parts and, once the window exists, builds and creates them
  /// again and refreshes the window with REFRESH_ALL.
  void rebuildParts();
  FX::FXWindow* createStatusBarPart(FX::FXComposite* parent);
  void ensureCentrePart();
  /// The main view, made in the centre frame when there is none yet; null
  /// when the layout makes no centre frame or no view.
  FXKShellCategoryView* createMainViewPart();
  /// The menu bar, made in the top bar; null without a top bar.
  FX::FXWindow* createMenuBarPart();

  FX::FXWindow* getTopPart() const { return topPart; }
  FX::FXComposite* getClientParentPart() const { return clientParent; }
  FX::FXWindow* getBottomPart() const { return bottomPart; }
  FX::FXWindow* getLeftPart() const { return leftPart; }
  FX::FXWindow* getCentrePart() const { return centrePart; }
  FX::FXWindow* getMenuBar() const { return menuBar; }
  FXKShellCategoryView* getMainView() const { return mainView; }
  /// The settings names handed to the parts so far.
  const std::vector<std::string>& getPartSettingsNames() const { return partSettingsNames; }

  // --- Verbs -------------------------------------------------------------------

  /// Installs the handler of `verb` (the processor owns it).
  void setVerbHandler(const std::string& verb, Processor::VerbHandler* handler);
  /// Binds `verb` to the widget in `*slot` (read at each use) and command `id`.
  void bindVerbTargetSlot(const std::string& verb, FX::FXObject** slot, vfx::FXuint id);
  /// Binds `verb` to the window's own command `id`.
  void bindVerbCommand(const std::string& verb, vfx::FXuint id);
  /// Runs `verb` with an empty argument text; true when it was handled.
  bool executeVerb(const std::string& verb);
  Processor::VerbId getVerbId(const std::string& verb);
  /// The FOX target of every verb menu entry and verb button.
  FXKVerbProcessorCore* getVerbCore();
  FXKVerbProcessor* getVerbProcessor() const { return verbProcessor.get(); }
  bool findVerbTarget(Processor::VerbId id, FX::FXObject*& target, FXSelector& selector);
  /// Whether verb `id` goes to a FOX target.
  bool isVerbBound(Processor::VerbId id);

  // --- Items -------------------------------------------------------------------

  /// Adds `item` (the window owns it from now on) to the table, after every
  /// item there; a record of the same verb and number is deleted first. The
  /// first item becomes the browser's current and selected item, silently.
  /// With a group, answers the item's element in it (made when missing).
  FXKTerminal* addItem(FXKBrowserViewGroup* group, ItemProperties* item);
  /// addItem for an item whose verb is not empty; otherwise null, and a
  /// record not in the table is deleted (the window takes it either way).
  FXKTerminal* addNamedItem(FXKBrowserViewGroup* group, ItemProperties* item);
  /// Takes the item out of the main view and deletes it.
  void removeItem(ItemProperties* item);
  void removeItemFromGroup(FXKBrowserViewGroup* group, ItemProperties* item);
  void deleteItem(ItemProperties* item);
  /// Makes the item current and selects it, with notice; null clears.
  void selectItem(ItemProperties* item);
  /// The record of the browser's current item, or null.
  ItemProperties* getCurrentItem();
  ItemProperties* findItem(const std::string& verb, vfx::FXuint number) const;
  /// The record an item element of the main view shows, or null.
  ItemProperties* findItemOfElement(FXKTerminal* element) const;
  ItemProperties* findItemByOuter(const FXKShellOuterItem* outerItem) const;
  /// The next unused item number, taken.
  vfx::FXuint nextItemNumber();
  /// The items in the order they were added.
  const std::vector<ItemProperties*>& getItems() const { return items; }
  /// A copy of that list, for callers that remove items while they walk.
  std::vector<ItemProperties*> itemsSnapshot() const { return items; }
  /// The first item in table order, or null.
  ItemProperties* getFirstItem() const { return items.empty() ? nullptr : items.front(); }
  vfx::FXuint getLastItemNumber() const { return lastItemNumber; }

  /// The counterpart of an item in the outer browser (taken over; an
  /// earlier one is deleted).
  void setOuterItem(ItemProperties* item, FXKBrowserItem* outerItem);
  FXKBrowserItem* getOuterItem(ItemProperties* item) const;
  bool hasOuterItem(ItemProperties* item) const;
  /// Adds every record that has a counterpart to `out`.
  void collectOuterItems(std::set<ItemProperties*>& out) const;

  // --- Menus, icons, fonts and groups ---------------------------------------

  /// A new menu pane owned by the window, a view control, announced to the
  /// browser.
  FX::FXMenuPane* createMenuPane(FX::FXWindow* owner);
  /// Replaces the default menu pane by a new, empty one.
  FX::FXMenuPane* resetDefaultMenuPane();
  FX::FXMenuPane* getDefaultMenuPane() const { return defaultMenuPane; }
  /// A new pane for `verb`, replacing (and deleting) the one it had.
  FX::FXMenuPane* createVerbMenu(const std::string& verb);
  /// The pane of a menu title or cascade, a pane itself, else null.
  FX::FXMenuPane* getMenuPane(FX::FXWindow* menuObject);
  /// The definition's icon of `size` (ITEMICON_*), or null.
  FX::FXIcon* getDefinitionIcon(const ItemRecord& definition, vfx::FXint size);
  /// A command of `menu` running the definition's verb; a definition without
  /// a verb is a separator, added only behind another entry.
  FX::FXWindow* addMenuEntry(FX::FXWindow* menu, const ItemRecord& definition);
  FX::FXWindow* addMenuCascade(FX::FXWindow* menu, const ItemRecord& definition);
  /// A title of the menu bar (made when missing); null without one.
  FX::FXWindow* addMenuTitle(const vfx::FXWString& title);
  FX::FXWindow* addStandardItems(FX::FXWindow* menu, vfx::FXint kind);
  /// The icon of a resource name, loaded once and kept; the default icon
  /// for an empty name or one that does not load (tried again next time).
  FX::FXIcon* getIcon(const vfx::FXWString& name);
  FX::FXIcon* getDefaultIcon() const { return defaultIcon; }
  void setDefaultIcon(FX::FXIcon* icon) { defaultIcon = icon; }
  /// The application's normal font's description, without a face.
  void getDefaultFontDesc(vfx::FXFontDesc& desc);
  /// A font of the description, made once and kept.
  FX::FXFont* getFont(const vfx::FXFontDesc& desc);
  /// The main view's group `name` (made when missing, with the main view);
  /// null when the window has no main view.
  FXKBrowserViewGroup* addGroup(const std::string& name, const vfx::FXWString& title, vfx::FXuint flags);
  FXKBrowserViewGroup* findGroup(const std::string& name);
  /// The caption font of a group element; other elements are left alone.
  void setGroupFont(FXKTerminal* element, const vfx::FXFontDesc& desc);
  void deleteEmptyGroups();

  FXKShellBrowser* getBrowser() const { return browser.get(); }
  /// The outer browser, asked of getOuterBrowser on first use; null here.
  FXKBrowser* outerBrowserInUse();
  /// Panes announced to the browser since the parts were last rebuilt.
  const std::vector<FX::FXMenuPane*>& getMenuPanes() const { return menuPanes; }
  const std::map<Processor::VerbId, FX::FXMenuPane*>& getVerbMenus() const { return verbMenus; }
  FX::FXMenuPane* getToolbarsPane() const { return toolbarsPane; }
  FX::FXMenuPane* getViewEntriesPane() const { return viewEntriesPane; }

protected:
  FXKShellWindow() = default;

  /// The part of the settings name a part's section ends with.
  void nameSettingsOfPart(FX::FXWindow* part, const char* suffix);
  /// Runs the default entry of the item's pane; 1 when none ran.
  long activateItem(const FXKBrowserItem* item);
  /// Adds the main view's view-style entries to the view-entries pane.
  void fillViewEntriesPane();
  /// The tool-bar panel's entries into the tool-bars pane.
  void fillToolbarsPane();
  /// Names the main view's settings and keeps the browser it shows.
  void adoptMainView(const char* suffix);
  /// Offers the view styles of viewStyleCodes in the main view.
  void offerViewStyles();
  /// Creates the main view on the screen.
  void createMainViewOnScreen();
  /// The item's element in `group`, made when missing. A record new to the
  /// window has no element yet, so `isNew` skips the search of the group.
  FXKTerminal* elementOf(FXKBrowserViewGroup* group, const ItemProperties& item, bool isNew);
  /// Takes the item's element out of the main view, wherever it is.
  void removeElementOf(const ItemProperties& item);
  /// The group of the item's element, or null.
  FXKBrowserViewGroup* groupOfElement(const ItemProperties& item);
  void removeElementFrom(FXKBrowserViewGroup* group, const ItemProperties& item);
  /// The first cell text of an item element.
  vfx::FXWString elementText(FXKTerminal* element);

private:
  FXKShellWindow(const FXKShellWindow&) = delete;
  // The layout every shell window starts with (not registered).
  FXKShellLayout* makeBaseLayout();
  FXKShellWindow& operator=(const FXKShellWindow&) = delete;

  using FontKey = std::tuple<std::string, vfx::FXuint, vfx::FXuint, vfx::FXuint, vfx::FXuint, vfx::FXuint, vfx::FXuint>;
  static FontKey fontKeyOf(const vfx::FXFontDesc& desc);
  static void placeInBand(FX::FXWindow* part, vfx::FXint x, vfx::FXint y, vfx::FXint w, vfx::FXint h);
  void forgetPane(FX::FXMenuPane* pane);
  void deletePane(FX::FXMenuPane* pane);
  void deleteOwnedPanes();
  ItemProperties* recordOf(const FXKBrowserItem* item) const;
  FX::FXIcon* loadIconByName(const std::string& name);

protected:
  FX::FXWindow* topPart = nullptr;
  FX::FXComposite* clientParent = nullptr;
  FX::FXWindow* bottomPart = nullptr;
  FX::FXWindow* leftPart = nullptr;
  FX::FXWindow* centrePart = nullptr;
  FX::FXWindow* statusBar = nullptr;
  FX::FXWindow* menuBar = nullptr;
  FX::FXWindow* toolbarPanel = nullptr;
  FX::FXWindow* taskBar = nullptr;
  FXKShellCategoryView* mainView = nullptr;
  FX::FXMenuPane* toolbarsPane = nullptr;
  FX::FXMenuPane* viewEntriesPane = nullptr;
  Processor::RefPtr<FXKShellBrowser> browser;
  std::vector<vfx::FXuint> viewStyleCodes;
  FX::FXMenuPane* defaultMenuPane = nullptr;
  std::map<Processor::VerbId, FX::FXMenuPane*> verbMenus;
  std::vector<ItemProperties*> items;
  std::map<vfx::FXWString, FX::FXIcon*> icons;
  FX::FXIcon* defaultIcon = nullptr;
  std::map<vfx::FXuint, FX::FXWindow*> taskBarEntries;
  std::map<FontKey, FX::FXFont*> fonts;
  FXKBrowserPtr viewBrowser;
  FXKBrowserPtr outerBrowser;
  std::map<ItemProperties*, FXKBrowserItem*> outerItems;
  std::vector<std::string> partSettingsNames;
  vfx::FXuint lastItemNumber = 0;
  std::vector<FX::FXMenuPane*> menuPanes;
  FXKShellLayout* currentLayout = nullptr;
  std::string currentLayoutName;
  std::map<std::string, FXKShellLayout*> layoutNames;
  std::map<vfx::FXuint, FXKShellLayout*> layoutIds;
  vfx::FXuint lastLayoutId = 0;
  Processor::RefPtr<FXKVerbProcessor> verbProcessor;

private:
  // The item table's index by (verb, number).
  std::map<std::pair<std::string, vfx::FXuint>, ItemProperties*> itemIndex;
  // Every pane createMenuPane made that is not freed yet.
  std::vector<FX::FXMenuPane*> ownedPanes;
};

#endif
