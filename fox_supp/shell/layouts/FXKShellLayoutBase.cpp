/*
 * Builds the default widgets of a shell window, one factory method per part, each hanging its
 * widget under the parent it is given. The widgets belong to their FOX parents; the layout keeps
 * just the unowned window and the decorations asked for. Some parts adapt to their surroundings:
 * the tool-bar methods test the parent's type, and the status bar reads the window's decorations.
 * Derived layouts override single methods and may call back into these.
 */
#include "fox_supp/shell/layouts/FXKShellLayoutBase.h"

#include "browser_views/widgets/FXKExplorerBar.h"
#include "browser_views/widgets/FXKExplorerPacker.h"
#include "browser_views/widgets/FXKExplorerToolbar.h"
#include "browser_views/widgets/FXKExplorerToolbarPanel.h"
#include "fox_supp/shell/FXKShellWindow.h"

namespace {

// See-through colour of the pictures loaded by name: opaque black.
constexpr vfx::FXColor kBlackIsClear = FXRGBA(0, 0, 0, 255);

// The tool-bar tab in front of an explorer packer's children collapses the
// bars behind it; the packer then works its rows out again.
FX::FXWindow* addToolbarTab(FX::FXComposite* parent) {
  // The parent is both container and message target, so it has to understand ID_REBUILD_ROWS.
  return new vfx::FXToolbarTab(parent, parent, FXKExplorerPacker::ID_REBUILD_ROWS, vfx::FRAME_RAISED | vfx::LAYOUT_SIDE_LEFT);
}

}  // namespace

FXKShellLayoutBase::FXKShellLayoutBase(FXKShellWindow* w, vfx::FXuint d) : window(w), decorations(d) {}

FXKShellLayoutBase::~FXKShellLayoutBase() = default;

// Nothing on the window changes here, so restore has nothing to undo; the decorations are merely
// stored for getDecorations.
void FXKShellLayoutBase::apply() {}

void FXKShellLayoutBase::restore() {}

FX::FXWindow* FXKShellLayoutBase::createTopPart(FX::FXComposite* parent) {
  // The type matters: createToolbarPanel looks for an explorer packer as its parent and adds a tab
  // there.
  return new FXKExplorerPacker(parent, vfx::LAYOUT_FILL_X);
}

FX::FXComposite* FXKShellLayoutBase::getClientParent(FX::FXComposite* parent) { return parent; }

FX::FXWindow* FXKShellLayoutBase::createBottomPart(FX::FXComposite* parent) {
  // The eight zeros are position, size and the four paddings; the closing pair of 4s is the gap
  // between children.
  return new vfx::FXHorizontalFrame(parent, vfx::LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
}

FX::FXWindow* FXKShellLayoutBase::createLeftPart(FX::FXComposite* parent) {
  return new vfx::FXVerticalFrame(parent, vfx::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
}

FX::FXWindow* FXKShellLayoutBase::createFooter(FX::FXComposite* parent) {
  return new vfx::FXVerticalFrame(parent, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
}

FX::FXWindow* FXKShellLayoutBase::createMenuBar(FX::FXComposite* parent) {
  FX::FXWindow* tab = addToolbarTab(parent);
  // New children are appended, so the tab has to be moved: a parent holding A and B goes from A,
  // B, tab to tab, A, B. When the tab is the sole child it is already first and stays put.
  if (parent->getFirst() != tab) tab->reparent(parent, parent->getFirst());

  auto* frame = new vfx::FXHorizontalFrame(parent, vfx::LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* menuBar = new vfx::FXMenubar(frame, vfx::FRAME_RAISED | vfx::LAYOUT_FILL_X, 0, 0, 0, 0, 3, 3, 2, 2, 4, 4);

  // Without its picture there is no link button at all.
  vfx::FXApp* app = vfx::FXApp::of(parent->getApp());
  FX::FXIcon* link = app ? app->loadIcon(LINK_ICON, 0, kBlackIsClear) : nullptr;
  if (link) {
    auto* holder =
        new vfx::FXHorizontalFrame(frame, vfx::FRAME_RAISED | vfx::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
    auto* button = new vfx::FXButton(holder, FXString::null, link, window, FXKShellWindow::ID_LINK,
                                     vfx::BUTTON_TOOLBAR | vfx::LAYOUT_FILL_Y, 0, 0, 0, 0, 2, 2, 2, 2);
    vfx::setStockBackColor(button, vfx::FXStockColor(FXRGBA(255, 255, 255, 255)));
  }
  // The menu bar is answered, not the frame around it, because FXKXMLMenuCreator::create
  // recognises a menu bar by its type.
  return menuBar;
}

FX::FXWindow* FXKShellLayoutBase::createToolbarPanel(FX::FXComposite* parent) {
  if (dynamic_cast<FXKExplorerPacker*>(parent)) addToolbarTab(parent);
  return new FXKExplorerToolbarPanel(parent, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
}

FX::FXWindow* FXKShellLayoutBase::createToolbar(FX::FXComposite* parent, FX::FXObject* context) {
  // Outside a tool-bar panel the plain bar is made and the context is not used.
  if (dynamic_cast<FXKExplorerToolbarPanel*>(parent))
    return new FXKExplorerToolbar(parent, context, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
  return new vfx::FXToolbar(parent, vfx::LAYOUT_FILL_X, 0, 0, 0, 0, 2, 3, 3, 2, 4, 4);
}

FX::FXWindow* FXKShellLayoutBase::createExplorerBar(FX::FXComposite* parent) {
  return new FXKExplorerBar(parent, vfx::LAYOUT_FILL_Y);
}

FX::FXWindow* FXKShellLayoutBase::createStatusBar(FX::FXComposite* parent) {
  vfx::FXuint options = vfx::LAYOUT_FILL_X | vfx::LAYOUT_BOTTOM;
  // This asks the window what it has at the time of the call, not what this layout's own
  // decorations field says. Without a window there is no drag corner.
  if (window && (window->getDecorations() & vfx::DECOR_SHRINKABLE)) options |= vfx::STATUSBAR_WITH_DRAGCORNER;
  return new vfx::FXStatusbar(parent, options, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0);
}

// Virtual, and read by makeMainView, so a derived layout can change the view's options by
// overriding this alone.
vfx::FXuint FXKShellLayoutBase::getOptions() { return VIEW_OPTIONS; }
