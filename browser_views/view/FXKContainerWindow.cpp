#include "browser_views/view/FXKContainerWindow.h"

FXDEFMAP(FXKContainerWindow) FXKContainerWindowMap[] = {
    FXMAPFUNC(vfx::SEL_PAINT, 0, FXKContainerWindow::onPaint),
    FXMAPFUNC(vfx::SEL_SETTINGCHANGED, 0, FXKContainerWindow::onSettingChanged),
};
FXIMPLEMENT(FXKContainerWindow, FX::FXScrollArea, FXKContainerWindowMap, ARRAYNUMBER(FXKContainerWindowMap))

using vfx::FXint;
using vfx::FXPoint32;
using vfx::FXRect32;

FXKContainerWindow::Walk::Walk(FXKContainerWindow* window) : window_(window) { ++window_->walkDepth_; }

FXKContainerWindow::Walk::~Walk() {
  if (--window_->walkDepth_ == 0) window_->freePending();
}

FXKContainerWindow::FXKContainerWindow() { root_.setWindow(this); }

FXKContainerWindow::FXKContainerWindow(FX::FXComposite* parent, vfx::FXuint options, FXint x, FXint y, FXint w,
                                       FXint h)
    : FX::FXScrollArea(parent, options, x, y, w, h) {
  root_.setWindow(this);
  flags |= FLAG_SHOWN;
}

FXKContainerWindow::~FXKContainerWindow() {
  freePending();
  root_.deleteChildren();
}

void FXKContainerWindow::freePending() {
  std::vector<FXKTerminal*> gone;
  gone.swap(pending_);
  for (FXKTerminal* element : gone) delete element;
}

// --- Messages ------------------------------------------------------------------------

long FXKContainerWindow::onPaint(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* event = static_cast<FX::FXEvent*>(ptr);
  FX::FXDCWindow window(this, event);
  vfx::FXDrawContext dc(window);
  paint(dc, FXRect32(event->rect.x, event->rect.y, event->rect.w, event->rect.h));
  return 1;
}

long FXKContainerWindow::onSettingChanged(FX::FXObject*, FX::FXSelector, void*) {
  {
    Walk walk(this);
    const std::vector<FXKTerminal*> children = root_.getChildren();
    for (FXKTerminal* child : children)
      if (child->getParent() == &root_) child->needsLayout();
  }
  recalc();
  update();
  return 1;
}

// --- The tree's host ---------------------------------------------------------------------

FXKTerminal* FXKContainerWindow::getNodeAt(FXint x, FXint y) {
  Walk walk(this);
  FXPoint32 p{x, y};
  windowToContent(p);
  return root_.getNodeAt(p.x - root_.getX(), p.y - root_.getY());
}

void FXKContainerWindow::contentToWindow(FXPoint32& p) const {
  p.x = vfx::fxclamp32(static_cast<std::int64_t>(p.x) + pos_x);
  p.y = vfx::fxclamp32(static_cast<std::int64_t>(p.y) + pos_y);
}

void FXKContainerWindow::windowToContent(FXPoint32& p) const {
  p.x = vfx::fxclamp32(static_cast<std::int64_t>(p.x) - pos_x);
  p.y = vfx::fxclamp32(static_cast<std::int64_t>(p.y) - pos_y);
}

bool FXKContainerWindow::hasBackImage() const { return false; }

void FXKContainerWindow::drawBackground(vfx::FXDrawContext& dc, const FXRect32& rect) {
  dc.setBackground(getBackColor());
  dc.setForeground(getBackColor());
  dc.fillRectangle(rect.x, rect.y, rect.w, rect.h);
}

void FXKContainerWindow::paint(vfx::FXDrawContext& dc, const FXRect32& rect) {
  Walk walk(this);
  dc.setOrigin(pos_x, pos_y);
  const FXRect32 content = rect.moved(-static_cast<std::int64_t>(pos_x), -static_cast<std::int64_t>(pos_y));
  vfx::FXRegion32 region = dc.getClipRegion();
  root_.paint(dc, content, region);
}

void FXKContainerWindow::create() {
  FX::FXScrollArea::create();
  Walk walk(this);
  root_.create();
}

void FXKContainerWindow::destroy() {
  {
    Walk walk(this);
    root_.destroy();
  }
  FX::FXScrollArea::destroy();
}

void FXKContainerWindow::layout() {
  FX::FXScrollArea::layout();
  {
    Walk walk(this);
    root_.setGeometry(0, 0, getViewportWidth(), getViewportHeight());
    root_.layout();
  }
  flags &= ~FLAG_DIRTY;
}

FXint FXKContainerWindow::getDefaultWidth() { return root_.getDefaultWidth(); }

FXint FXKContainerWindow::getDefaultHeight() { return root_.getDefaultHeight(getWidth()); }

FXint FXKContainerWindow::getContentWidth() { return contentWidth_; }

FXint FXKContainerWindow::getContentHeight() { return contentHeight_; }

void FXKContainerWindow::setContentSize(FXint width, FXint height) {
  if (width == contentWidth_ && height == contentHeight_) return;
  contentWidth_ = width > 0 ? width : 1;
  contentHeight_ = height > 0 ? height : 1;
  recalc();
}
