// FXKExplorerToolbarPanel: a strip of explorer tool bars in one horizontal
// panel.
//
// Tool bars that do not fit scroll sideways with two arrow buttons at the
// panel's ends. A right click offers a menu that shows or hides each tool
// bar and chooses the icon size and the text labels of their buttons: the
// view mode, kept as the "ViewMode" setting. The buttons take a new view
// mode when the panel refreshes them (REFRESH_VIEWMODE).
//
//   auto* panel = new FXKExplorerToolbarPanel(packer, LAYOUT_FILL_X);
//   auto* bar = new FXKExplorerToolbar(panel, browser);
//   new FXKExplorerButton(bar, "Back\tGo back", small, medium, large, target, ID_BACK);
#ifndef VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERTOOLBARPANEL_H
#define VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERTOOLBARPANEL_H

#include "platform/fox/vfx.h"

/// Options of the panel (besides a horizontal frame's).
enum : vfx::FXuint {
  EXPLORERTOOLBARPANEL_NOMENU = 0x00800000  /// a right click offers no menu
};

/// Bits of the view mode word.
enum : vfx::FXuint {
  VIEWMODE_SIZEMASK = 0x0f,  /// the icon size:
  VIEWMODE_SMALL = 1,        ///   small icons
  VIEWMODE_MEDIUM = 2,       ///   medium icons
  VIEWMODE_LARGE = 3,        ///   large icons (any other size too)
  VIEWMODE_LABELS = 0x10     /// the buttons show their text
};

/// The refresh flag by which the panel hands its buttons a new view mode.
enum : vfx::FXuint { REFRESH_VIEWMODE = 0x10000000 };

class FXKExplorerToolbarPanel : public vfx::FXHorizontalFrame, public vfx::FXSettingsWindow {
  FXDECLARE(FXKExplorerToolbarPanel)
public:
  long onRightBtnPress(FX::FXObject*, FX::FXSelector, void*);
  long onCmdIconSize(FX::FXObject*, FX::FXSelector, void*);
  long onCmdTextLabels(FX::FXObject*, FX::FXSelector, void*);
  long onUpdIconSize(FX::FXObject*, FX::FXSelector, void*);
  long onUpdTextLabels(FX::FXObject*, FX::FXSelector, void*);
  long onCmdScrollRight(FX::FXObject*, FX::FXSelector, void*);
  long onCmdScrollLeft(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_SMALL_ICONS = vfx::FXHorizontalFrame::ID_LAST,  /// view mode: small icons
    ID_MEDIUM_ICONS,                                   /// medium icons
    ID_LARGE_ICONS,                                    /// large icons
    ID_TEXT_LABELS,                                    /// text labels on or off
    ID_SCROLL_RIGHT,                                   /// the right arrow
    ID_SCROLL_LEFT,                                    /// the left arrow
    ID_LAST
  };

  /// How far one arrow click scrolls.
  static constexpr vfx::FXint SCROLL_STEP = 20;

public:
  FXKExplorerToolbarPanel(vfx::FXComposite* parent, vfx::FXuint options = 0);
  ~FXKExplorerToolbarPanel() override;

  void destroy() override;
  vfx::FXint getDefaultWidth() override;
  void layout() override;

  /// Adds the tool-bar toggles and the view-mode entries to `pane`; false
  /// (and nothing added) with EXPLORERTOOLBARPANEL_NOMENU.
  virtual bool fillMenu(vfx::FXMenuPane* pane);

  /// Scrolls the content so that it starts `offset` pixels left of the
  /// panel's inside (0 or negative), showing the arrows where there is more.
  virtual void setOffset(vfx::FXint offset);
  vfx::FXint getOffset() const { return offset_; }

  /// The view mode word (VIEWMODE_*); a new one lays the panel out again,
  /// and reaches the buttons at their next refresh.
  void setViewMode(vfx::FXuint mode);
  vfx::FXuint getViewMode() const { return viewMode_; }

  /// The width of the content at the last layout.
  vfx::FXint getContentWidth() const { return contentWidth_; }

  vfx::FXArrowButton* getLeftArrow() const { return leftArrow_; }
  vfx::FXArrowButton* getRightArrow() const { return rightArrow_; }

  /// The menu of the last right click, or null.
  vfx::FXMenuPane* getMenu() const { return menu_; }

  bool readSettings() override;
  void writeSettings() override;

protected:
  FXKExplorerToolbarPanel() = default;

private:
  FXKExplorerToolbarPanel(const FXKExplorerToolbarPanel&) = delete;
  FXKExplorerToolbarPanel& operator=(const FXKExplorerToolbarPanel&) = delete;

  FX::FXWindow* firstContent() const;
  /// One pass of the layout; answers whether another one is needed.
  bool layoutOnce();
  vfx::FXint availableWidth() const;
  void applyViewMode();

  vfx::FXArrowButton* rightArrow_ = nullptr;
  vfx::FXArrowButton* leftArrow_ = nullptr;
  vfx::FXint offset_ = 0;
  vfx::FXint step_ = SCROLL_STEP;
  vfx::FXint contentWidth_ = 0;
  vfx::FXMenuPane* menu_ = nullptr;
  vfx::FXuint viewMode_ = VIEWMODE_LARGE;
};

#endif
