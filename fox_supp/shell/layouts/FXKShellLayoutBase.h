// FXKShellLayoutBase: the plain, explorer-like look every shell window
// starts with.
//
// An explorer packer on top carrying the menu bar (behind its tool-bar tab,
// with the link button at its end), a bottom frame with the status bar, a
// left frame, and a centre frame that receives the category view. The
// window makes one for itself when it is constructed; derived layouts
// (FXKShellLayoutMenu) change single parts.
//
//   auto* layout = new FXKShellLayoutBase(window, FXKShellLayoutBase::DEFAULT_DECORATIONS);
#ifndef VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKSHELLLAYOUTBASE_H
#define VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKSHELLLAYOUTBASE_H

#include "fox_supp/shell/layouts/FXKShellLayout.h"

class FXKIconList;
class FXKShellWindow;

class FXKShellLayoutBase : public FXKShellLayout {
public:
  /// The decorations a shell window's own base layout asks for: every one
  /// but the window menu.
  static constexpr vfx::FXuint DEFAULT_DECORATIONS = vfx::DECOR_ALL & ~vfx::DECOR_MENU;

  /// The picture of the menu bar's link button, and the main view's
  /// background picture (resource names).
  static constexpr const char* LINK_ICON = "velmora_link_16.png";
  static constexpr const char* BACKGROUND_IMAGE = "background.png";

  /// The options of the main view this layout makes.
  static const vfx::FXuint VIEW_OPTIONS;

  /// A layout for `window` (not owned) asking for `decorations`.
  FXKShellLayoutBase(FXKShellWindow* window, vfx::FXuint decorations);
  ~FXKShellLayoutBase() override;

  void apply() override;
  void restore() override;
  FX::FXWindow* createTopPart(FX::FXComposite* parent) override;
  /// Answers `parent`: the window holds the side and centre parts itself.
  FX::FXComposite* getClientParent(FX::FXComposite* parent) override;
  FX::FXWindow* createBottomPart(FX::FXComposite* parent) override;
  FX::FXWindow* createLeftPart(FX::FXComposite* parent) override;
  FX::FXWindow* createFooter(FX::FXComposite* parent) override;
  /// A tool-bar tab in front of the parent's children, then a frame after
  /// them holding the menu bar and, when its picture loads, the link
  /// button. Answers the menu bar.
  FX::FXWindow* createMenuBar(FX::FXComposite* parent) override;
  FX::FXWindow* createToolbarPanel(FX::FXComposite* parent) override;
  FX::FXWindow* createToolbar(FX::FXComposite* parent, FX::FXObject* context) override;
  FX::FXWindow* createExplorerBar(FX::FXComposite* parent) override;
  /// The category view over the window's items, telling the window of
  /// double clicks and changes; tiles offered, looking as the category style.
  FXKShellCategoryView* createMainView(FX::FXComposite* parent) override;
  /// A status bar, with a drag corner when the window can be made smaller.
  FX::FXWindow* createStatusBar(FX::FXComposite* parent) override;
  /// A preview panel whose links run verbs of the window.
  FX::FXWindow* createPreviewPanel(FX::FXComposite* parent, FXKBrowser* model) override;
  vfx::FXuint getOptions() override;

  /// How the base layout's main view looks: the background picture, tiles
  /// offered (and so current) in the category style's appearance.
  static void styleView(FXKIconList* view);

  FXKShellWindow* getWindow() const { return window; }
  vfx::FXuint getDecorations() const { return decorations; }

protected:
  /// The category view of createMainView, its look not yet given.
  FXKShellCategoryView* makeMainView(FX::FXComposite* parent);
  /// Tiles offered (and so current) in the category style's appearance.
  static void offerTiles(FXKIconList* view);

  FXKShellWindow* window;   /// not owned
  vfx::FXuint decorations;  /// what the layout asks of the window

private:
  FXKShellLayoutBase(const FXKShellLayoutBase&) = delete;
  FXKShellLayoutBase& operator=(const FXKShellLayoutBase&) = delete;
};

#endif
