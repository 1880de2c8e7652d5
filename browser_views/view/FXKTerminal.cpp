#include "browser_views/view/FXKTerminal.h"

#include <algorithm>
#include <cstdlib>

#include "browser_views/view/FXKContainer.h"
#include "browser_views/view/FXKContainerWindow.h"

FXIMPLEMENT(FXKTerminal, FX::FXObject, nullptr, 0)

using vfx::FXint;
using vfx::FXPoint32;
using vfx::FXRect32;

FXKTerminal::FXKTerminal(FXKContainer* parent) {
  if (parent) parent->append(this);
}

FXKTerminal::FXKTerminal(FXKContainerWindow* host) {
  if (host) host->getRoot().append(this);
}

FXKTerminal::FXKTerminal(FXKContainerWindow* host, FXKTerminal* after) {
  if (!host) return;
  FXKContainer& root = host->getRoot();
  // An element to follow that is not in the root puts this one at the end,
  // so that it is painted and deleted like any other.
  if (after && root.hasChild(after))
    root.insertAfter(after, this);
  else
    root.append(this);
}

FXKTerminal::~FXKTerminal() {
  if (parent_) parent_->unlink(this);
}

FXKContainerWindow* FXKTerminal::getHost() const { return parent_ ? parent_->getWindow() : nullptr; }

// --- Virtual operations ----------------------------------------------------------

FXKTerminal* FXKTerminal::getNodeAt(FXint, FXint) { return nullptr; }

void FXKTerminal::show() {
  flags_ |= FLAG_SHOWN;
  invalidate();
}

void FXKTerminal::hide() {
  flags_ &= ~FLAG_SHOWN;
  invalidate();
}

void FXKTerminal::create() { flags_ |= FLAG_CREATED; }

void FXKTerminal::destroy() {}

FXint FXKTerminal::getDefaultWidth() { return 1; }

FXint FXKTerminal::getDefaultHeight(FXint) { return 1; }

void FXKTerminal::setGeometry(FXint x, FXint y, FXint w, FXint h) {
  const bool resized = w != width_ || h != height_;
  if (resized || x != x_ || y != y_) {
    // The old place and the new one are repainted; both are in the parent,
    // whose place in the window is looked up once (a list places thousands
    // of rows, most of them outside the window).
    FXPoint32 origin{0, 0};
    FXKContainerWindow* host = parentInWindow(origin);
    if (host) repaintInWindow(host, origin, getRect());
    x_ = x;
    y_ = y;
    width_ = w;
    height_ = h;
    if (host) repaintInWindow(host, origin, getRect());
  }
  if (resized || (flags_ & FLAG_LAYOUT)) layout();
}

void FXKTerminal::move(FXint dx, FXint dy) {
  invalidate();
  x_ = vfx::fxclamp32(static_cast<std::int64_t>(x_) + dx);
  y_ = vfx::fxclamp32(static_cast<std::int64_t>(y_) + dy);
  invalidate();
}

void FXKTerminal::needsLayout() {
  if (flags_ & FLAG_LAYOUT) return;
  if (parent_) parent_->needsLayout();
  flags_ |= FLAG_LAYOUT;
}

void FXKTerminal::layout() {}

bool FXKTerminal::isLeaf() const { return true; }

void FXKTerminal::toWindow(FXPoint32& p) const {
  if (!parent_) return;
  p.x = vfx::fxclamp32(static_cast<std::int64_t>(p.x) + x_);
  p.y = vfx::fxclamp32(static_cast<std::int64_t>(p.y) + y_);
  parent_->toWindow(p);
}

void FXKTerminal::fromWindow(FXPoint32& p) const {
  if (!parent_) return;
  parent_->fromWindow(p);
  p.x = vfx::fxclamp32(static_cast<std::int64_t>(p.x) - x_);
  p.y = vfx::fxclamp32(static_cast<std::int64_t>(p.y) - y_);
}

void FXKTerminal::getNavigationRect(FXRect32& rect, FXint direction) const {
  FXPoint32 origin{rect.x, rect.y};
  toWindow(origin);
  const std::int64_t left = origin.x, top = origin.y;
  const std::int64_t right = left + rect.w, bottom = top + rect.h;
  // Turned so that the way to go is up (towards smaller y).
  switch (direction) {
    case NAV_UP:
      rect = FXRect32(origin.x, origin.y, rect.w, rect.h);
      break;
    case NAV_DOWN:
      rect = FXRect32(origin.x, vfx::fxclamp32(-bottom), rect.w, rect.h);
      break;
    case NAV_RIGHT:
      rect = FXRect32(vfx::fxclamp32(top), vfx::fxclamp32(-right), rect.h, rect.w);
      break;
    default:
      rect = FXRect32(vfx::fxclamp32(top), vfx::fxclamp32(left), rect.h, rect.w);
      break;
  }
}

bool FXKTerminal::navigationCandidate(FXKNavigationSearch& s, FXint direction, FXint pass) {
  FXRect32 r(0, 0, width_, height_);
  getNavigationRect(r, direction);
  const std::int64_t L = r.x, T = r.y, R = L + r.w, B = T + r.h;
  if (pass == PASS_BAND) {
    if (std::max(T, s.originTop) < std::min(B, s.originBottom)) {
      if (R <= s.originLeft) s.bandLeft = std::max(s.bandLeft, R);
      if (L >= s.originRight) s.bandRight = std::min(s.bandRight, L);
    }
    return false;
  }
  if (B > s.originTop || R <= s.bandLeft || L >= s.bandRight) return false;
  const std::int64_t gap = s.originTop - B;
  std::int64_t distance;
  if (pass == PASS_OVERLAP) {
    if (std::min(R, s.originRight) <= std::max(L, s.originLeft)) return false;
    distance = gap;
  } else {
    distance = gap + std::llabs(s.originLeft - R);
  }
  if (distance < s.bestDistance || (distance == s.bestDistance && L < s.bestLeft)) {
    s.bestDistance = distance;
    s.bestLeft = L;
    return true;
  }
  return false;
}

bool FXKTerminal::isBefore(const FXKTerminal* other) const { return std::less<const FXKTerminal*>()(this, other); }

bool FXKTerminal::isAfter(const FXKTerminal* other) const { return std::less<const FXKTerminal*>()(other, this); }

void FXKTerminal::paint(vfx::FXDrawContext& dc, const FXRect32& rect, vfx::FXRegion32&) {
  // A placeholder: every element class that is shown paints itself.
  dc.setForeground(FXRGB(255, 0, 0));
  dc.fillRectangle(rect.x, rect.y, rect.w, rect.h);
  dc.setForeground(FXRGB(0, 255, 0));
  dc.drawRectangle(0, 0, width_ - 1, height_ - 1);
}

void FXKTerminal::drawBackground(vfx::FXDrawContext& dc, const FXRect32& rect) {
  FXKContainerWindow* host = getHost();
  if (!host || !host->hasBackImage()) return;
  FXPoint32 origin{0, 0};
  toWindow(origin);
  dc.translate(-origin.x, -origin.y);
  host->drawBackground(dc, rect.moved(origin.x, origin.y));
  dc.translate(origin.x, origin.y);
}

// --- Non-virtual operations ------------------------------------------------------

void FXKTerminal::reparent(FXKContainer* parent) {
  if (!parent_ || parent == parent_) return;
  parent_->remove(this);
  if (parent) parent->append(this);
}

bool FXKTerminal::contains(FXint px, FXint py) const { return getRect().contains(px, py); }

void FXKTerminal::invalidate(const FXRect32& rect) {
  if (rect.empty()) return;
  FXPoint32 origin{0, 0};
  if (FXKContainerWindow* host = parentInWindow(origin))
    repaintInWindow(host, origin, rect.moved(x_, y_));
}

FXKContainerWindow* FXKTerminal::parentInWindow(FXPoint32& origin) const {
  if (!parent_) return nullptr;
  FXKContainerWindow* host = parent_->getWindow();
  if (host) parent_->toWindow(origin);
  return host;
}

void FXKTerminal::repaintInWindow(FXKContainerWindow* host, const FXPoint32& origin, const FXRect32& rect) {
  if (rect.empty()) return;
  // Only the part inside the window reaches FOX.
  const std::int64_t left = std::max<std::int64_t>(static_cast<std::int64_t>(origin.x) + rect.x, 0);
  const std::int64_t top = std::max<std::int64_t>(static_cast<std::int64_t>(origin.y) + rect.y, 0);
  const std::int64_t right = std::min<std::int64_t>(static_cast<std::int64_t>(origin.x) + rect.right(), host->getWidth());
  const std::int64_t bottom =
      std::min<std::int64_t>(static_cast<std::int64_t>(origin.y) + rect.bottom(), host->getHeight());
  if (left < right && top < bottom)
    host->update(static_cast<FXint>(left), static_cast<FXint>(top), static_cast<FXint>(right - left),
                 static_cast<FXint>(bottom - top));
}

void FXKTerminal::setAnimating(bool on) {
  if (on)
    flags_ |= FLAG_ANIMATING;
  else
    flags_ &= ~FLAG_ANIMATING;
}

void FXKTerminal::deleteElement(FXKTerminal* element) {
  if (!element) return;
  FXKContainerWindow* host = element->getHost();
  if (element->parent_) element->parent_->remove(element);
  if (host && host->isWalking())
    host->deferFree(element);
  else
    delete element;
}
