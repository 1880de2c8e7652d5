/*
 * Keeps a tree of elements and carries painting, hit tests, creation and layout requests down or
 * up through it. The child list and each child's parent pointer change together, in append,
 * insertAfter and unlink, and a counter marks each change. A child's position is relative to its
 * container, so painting and hit tests shift coordinates at each level on the way down.
 * Conversions to and from the window climb to the topmost container, which hands over to the
 * window.
 */
#include "browser_views/view/FXKContainer.h"

#include <algorithm>
#include <iterator>

#include "browser_views/view/FXKContainerWindow.h"

FXIMPLEMENT(FXKContainer, FXKTerminal, nullptr, 0)

using vfx::FXint;
using vfx::FXPoint32;
using vfx::FXRect32;
using vfx::FXRegion32;

FXKContainer::FXKContainer(FXKContainerWindow* host) : FXKTerminal(host) { window_ = host; }

FXKContainer::FXKContainer(FXKContainerWindow* host, FXKTerminal* after) : FXKTerminal(host, after) { window_ = host; }

FXKContainer::~FXKContainer() { deleteChildren(); }

bool FXKContainer::hasChild(const FXKTerminal* element) const {
  return element && element->parent_ == this;
}

bool FXKContainer::setChildOrder(const std::vector<FXKTerminal*>& order) {
  if (order.size() != children_.size()) return false;
  std::vector<FXKTerminal*> a = order, b = children_;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  // Equal sizes are not enough: for children A and B, the order A, A has the right size but
  // differs once sorted, and is refused.
  if (a != b) return false;
  children_ = order;
  ++childChanges_;
  return true;
}

// A walk goes over a copy of the children: a child deleted meanwhile through
// the tree has left the list (its parent is then another) and stays
// allocated until the walk ends.
FXKTerminal* FXKContainer::getNodeAt(FXint x, FXint y) {
  const std::vector<FXKTerminal*> children = children_;
  for (FXKTerminal* child : children) {
    if (child->parent_ != this || !child->contains(x, y)) continue;
    FXKTerminal* hit = child->getNodeAt(vfx::fxclamp32(static_cast<std::int64_t>(x) - child->getX()),
                                        vfx::fxclamp32(static_cast<std::int64_t>(y) - child->getY()));
    // A null answer from the child means nothing deeper was hit, so the child itself is the hit.
    return hit ? hit : child;
  }
  return nullptr;
}

void FXKContainer::create() {
  setFlags(FLAG_CREATED);
  const std::vector<FXKTerminal*> children = children_;
  for (FXKTerminal* child : children)
    if (child->parent_ == this) child->create();
}

void FXKContainer::destroy() {
  const std::vector<FXKTerminal*> children = children_;
  for (FXKTerminal* child : children)
    if (child->parent_ == this) child->destroy();
  clearFlags(FLAG_CREATED);
}

void FXKContainer::needsLayout() {
  FXKTerminal::needsLayout();
  if (window_) window_->recalc();
}

bool FXKContainer::isLeaf() const { return false; }

void FXKContainer::toWindow(FXPoint32& p) const {
  p.x = vfx::fxclamp32(static_cast<std::int64_t>(p.x) + getX());
  p.y = vfx::fxclamp32(static_cast<std::int64_t>(p.y) + getY());
  // The parent goes before the window: a container may have both, and the window's conversion must
  // be applied just once, at the top.
  if (getParent())
    getParent()->toWindow(p);
  else if (window_)
    window_->contentToWindow(p);
}

void FXKContainer::fromWindow(FXPoint32& p) const {
  // The reverse of toWindow, so the outer levels are undone first and this container's position
  // last.
  if (getParent())
    getParent()->fromWindow(p);
  else if (window_)
    window_->windowToContent(p);
  p.x = vfx::fxclamp32(static_cast<std::int64_t>(p.x) - getX());
  p.y = vfx::fxclamp32(static_cast<std::int64_t>(p.y) - getY());
}

void FXKContainer::paint(vfx::FXDrawContext& dc, const FXRect32& rect, FXRegion32& region) {
  // The region arrives in the parent's coordinates and is shifted back at the end, while rect is
  // already in this container's own.
  region.offset(-getX(), -getY());
  const std::vector<FXKTerminal*> children = children_;
  for (FXKTerminal* child : children) {
    if (region.empty()) break;
    if (child->parent_ != this) continue;
    const FXRect32 c = child->getRect().intersect(rect);
    if (c.empty()) continue;
    FXRegion32 part = region;
    part *= c;
    if (part.empty()) continue;
    dc.setClipRegion(part);
    dc.translate(child->getX(), child->getY());
    // The rectangle is moved into the child's coordinates but the region is not, as a child
    // container shifts it itself.
    child->paint(dc, c.moved(-static_cast<std::int64_t>(child->getX()), -static_cast<std::int64_t>(child->getY())),
                 region);
    dc.translate(-child->getX(), -child->getY());
    // What this child covered is closed to those behind it: if it took 0 to 60 of a damaged strip
    // 0 to 100, a child behind at 40 to 100 paints only 60 to 100.
    region -= part;
  }
  FXRegion32 rest = region;
  rest *= rect;
  if (!rest.empty()) {
    dc.setClipRegion(rest);
    paintBackground(dc, rect);
    region -= rest;
  }
  region.offset(getX(), getY());
}

void FXKContainer::paintBackground(vfx::FXDrawContext& dc, const FXRect32& rect) {
  FXKContainerWindow* window = getWindow();
  if (!window) return;
  dc.setForeground(window->getBackColor());
  if (!window->hasBackImage()) {
    dc.fillRectangle(rect.x, rect.y, rect.w, rect.h);
    return;
  }
  dc.setBackground(dc.getForeground());
  FXPoint32 origin{rect.x, rect.y};
  toWindow(origin);
  const vfx::FXPoint32 saved = dc.getOrigin();
  // The rectangle is now in window coordinates, so the drawing origin must be zero or the offset
  // would count twice.
  dc.setOrigin(0, 0);
  window->drawBackground(dc, FXRect32(origin.x, origin.y, rect.w, rect.h));
  dc.setOrigin(saved);
}

void FXKContainer::scrollChildren(FXint dx, FXint dy) {
  const std::vector<FXKTerminal*> children = children_;
  for (FXKTerminal* child : children)
    if (child->parent_ == this) child->move(dx, dy);
  invalidate();
}

void FXKContainer::append(FXKTerminal* element) {
  if (!element || element == this) return;
  // Leaving the old parent first keeps the element in one list only; a child already here moves to
  // the back.
  if (element->parent_) element->parent_->unlink(element);
  children_.push_back(element);
  ++childChanges_;
  element->parent_ = this;
  childJoined(element);
  needsLayout();
}

void FXKContainer::insertAfter(FXKTerminal* sibling, FXKTerminal* element) {
  if (!element || element == this || !hasChild(sibling) || element == sibling) return;
  if (element->parent_) element->parent_->unlink(element);
  // Looked up after the unlink, which may have shifted the sibling when the element was already a
  // child here.
  auto at = std::find(children_.begin(), children_.end(), sibling);
  children_.insert(at + 1, element);
  ++childChanges_;
  element->parent_ = this;
  childJoined(element);
  needsLayout();
}

void FXKContainer::remove(FXKTerminal* element) {
  if (!hasChild(element)) return;
  // Done while the element still has its parent, before unlink clears it.
  element->invalidate();
  unlink(element);
  needsLayout();
}

void FXKContainer::childJoined(FXKTerminal*) {}

void FXKContainer::unlink(FXKTerminal* element) {
  // Looked for from the back: a container emptied from its end (as
  // deleteChildren does) costs one step per child.
  auto at = std::find(children_.rbegin(), children_.rend(), element);
  // A reverse iterator's base lies one element further on, hence the step before converting.
  if (at != children_.rend()) children_.erase(std::next(at).base());
  ++childChanges_;
  element->parent_ = nullptr;
}

// Relies on each deletion taking the child out of children_; otherwise back() would give the same
// pointer again.
void FXKContainer::deleteChildren() {
  while (!children_.empty()) delete children_.back();
}

FXKContainerWindow* FXKContainer::getWindow() const {
  for (const FXKContainer* c = this; c; c = c->getParent())
    if (c->window_) return c->window_;
  return nullptr;
}
