// FXKShellLayout: how a shell window looks.
//
// A layout is the strategy object behind an FXKShellWindow: the window asks
// it for each of its parts (top bar, left panel, centre frame, bottom bar,
// status line, menu bar, main view) and hands the parent each part goes
// into; the layout makes the part as a new child of that parent and answers
// it, and the window keeps it. While it is in force a layout may change the
// window itself: apply() runs when it becomes the window's current layout
// and restore() when another one replaces it.
//
// The window owns its layouts (FXKShellWindow::addLayout, setLayout).
// createToolbarPanel, createToolbar, createExplorerBar and
// createPreviewPanel are offered to other callers; the window itself never
// asks for them.
#ifndef VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKSHELLLAYOUT_H
#define VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKSHELLLAYOUT_H

#include "platform/fox/vfx.h"

class FXKBrowser;
class FXKShellCategoryView;

class FXKShellLayout {
public:
  virtual ~FXKShellLayout();

  /// The layout comes into force on its window.
  virtual void apply() = 0;
  /// The layout leaves; the window gets back what apply changed.
  virtual void restore() = 0;
  /// Does nothing; a derived layout may use it.
  virtual void hook();

  /// The top bar.
  virtual FX::FXWindow* createTopPart(FX::FXComposite* parent) = 0;
  /// The composite that holds the left panel and the centre frame.
  virtual FX::FXComposite* getClientParent(FX::FXComposite* parent) = 0;
  /// The bottom bar.
  virtual FX::FXWindow* createBottomPart(FX::FXComposite* parent) = 0;
  /// The left panel.
  virtual FX::FXWindow* createLeftPart(FX::FXComposite* parent) = 0;
  /// The centre frame, which receives the main view.
  virtual FX::FXWindow* createFooter(FX::FXComposite* parent) = 0;
  /// The menu bar (in the top bar).
  virtual FX::FXWindow* createMenuBar(FX::FXComposite* parent) = 0;
  /// A panel for explorer tool bars.
  virtual FX::FXWindow* createToolbarPanel(FX::FXComposite* parent) = 0;
  /// A tool bar; `context` is what an explorer tool bar tells of its buttons.
  virtual FX::FXWindow* createToolbar(FX::FXComposite* parent, FX::FXObject* context) = 0;
  /// An explorer bar.
  virtual FX::FXWindow* createExplorerBar(FX::FXComposite* parent) = 0;
  /// The main item view (in the centre frame); null when the layout has none.
  virtual FXKShellCategoryView* createMainView(FX::FXComposite* parent) = 0;
  /// The status line (in the bottom bar).
  virtual FX::FXWindow* createStatusBar(FX::FXComposite* parent) = 0;
  /// A preview panel showing the current item of `model`.
  virtual FX::FXWindow* createPreviewPanel(FX::FXComposite* parent, FXKBrowser* model) = 0;
  /// The options the main view is made with.
  virtual vfx::FXuint getOptions() = 0;
};

#endif
