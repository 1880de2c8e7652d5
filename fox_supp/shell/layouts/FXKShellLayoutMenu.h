// FXKShellLayoutMenu: the full-screen menu look.
//
// While it is in force the window's back colour is the banner colour and
// its decorations are the layout's own; the top bar is a banner, optionally
// carrying the build's version, the left panel shows the logo over the
// banner's second colour, the centre frame holds the hint line at its foot
// above which the window puts the category view (restyled for the menu),
// and the bottom bar holds a Turn Off or Exit button and the status line.
//
//   window->deleteLayouts();
//   window->addLayout("", new FXKShellLayoutMenu(window, DECOR_NONE, MENULAYOUT_TURNOFF));
#ifndef VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKSHELLLAYOUTMENU_H
#define VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKSHELLLAYOUTMENU_H

#include "fox_supp/shell/layouts/FXKShellLayoutBase.h"

/// Options of the menu layout.
enum : vfx::FXuint {
  MENULAYOUT_TURNOFF = 1,    /// the bottom bar's button is Turn Off Machine (Ctrl+F4), not Exit
  MENULAYOUT_MAXIMIZED = 2,  /// the window is maximised while the layout is in force
  MENULAYOUT_VERSION = 4     /// the top bar shows the build's version
};

class FXKShellLayoutMenu : public FXKShellLayoutBase {
public:
  /// The logo and the separator of the left panel (resource names).
  static constexpr const char* LOGO_IMAGE = "bootmenu_logo.png";
  static constexpr const char* SEPARATOR_IMAGE = "bootmenu_separator.png";
  /// The stock font of the hint line.
  static constexpr const char* HINT_FONT = "smallbodfont";
  /// The options of the main view this layout makes.
  static const vfx::FXuint VIEW_OPTIONS;

  FXKShellLayoutMenu(FXKShellWindow* window, vfx::FXuint decorations, vfx::FXuint options);
  ~FXKShellLayoutMenu() override;

  /// Saves the window's back colour and decorations, then gives it the
  /// banner colour and the layout's decorations (and maximises it).
  void apply() override;
  /// Gives the window back what apply saved.
  void restore() override;

  FX::FXWindow* createTopPart(FX::FXComposite* parent) override;
  /// The button bar: without MENULAYOUT_TURNOFF or MENULAYOUT_MAXIMIZED it
  /// has no button.
  FX::FXWindow* createBottomPart(FX::FXComposite* parent) override;
  /// The logo and the separator.
  FX::FXWindow* createLeftPart(FX::FXComposite* parent) override;
  /// A frame with the hint line at its foot.
  FX::FXWindow* createFooter(FX::FXComposite* parent) override;
  /// The base's tool bar in the banner colour.
  FX::FXWindow* createToolbar(FX::FXComposite* parent, FX::FXObject* context) override;
  /// The base's view showing the category style only, in the menu's colours.
  FXKShellCategoryView* createMainView(FX::FXComposite* parent) override;
  /// A status line in the banner colours; answers `parent`, so that the
  /// window's status bar is the whole bottom bar.
  FX::FXWindow* createStatusBar(FX::FXComposite* parent) override;
  vfx::FXuint getOptions() override;

  /// How the menu layout restyles a view: the category style only, its
  /// text and selection in the banner's second colour, one cell per row,
  /// the highlight picture, formatted cells, no background picture.
  static void restyleView(FXKIconList* view);

  vfx::FXuint getLayoutOptions() const { return options; }
  const vfx::FXStockColor& getSavedBackColor() const { return savedBackColor; }
  vfx::FXuint getSavedDecorations() const { return savedDecorations; }

protected:
  vfx::FXuint options;                /// MENULAYOUT_*
  vfx::FXStockColor savedBackColor;   /// the window's back colour before apply
  vfx::FXuint savedDecorations = 0;   /// the window's decorations before apply
};

#endif
