/*
 * Paints separator lines, measures vertical pads and ties a FOX window to its place in the
 * document. Lines and pads take their width from the owner box, while a control asks its window
 * and passes on the rectangle the layout gives it.
 */
#include "text_format/document/objects/TextObjects.h"

#include <climits>

namespace {

// Cannot be mistaken for -1, which the size cache reads as not measured.
constexpr int kNoOwnerWidth = INT_MIN;

}  // namespace

int Line::getWidth() const { return ownerBox ? ownerBox->width : kNoOwnerWidth; }

void Line::paint(FX::FXDC& dc, const TextRect& rect, bool, FXuint) {
  int x = rect.x, y = rect.y, w = rect.w;
  const int h = rect.h;
  if (ownerBox) {
    const int full = ownerBox->w;
    w = full;
    // A lineWidth of 0 means the full box. 50 percent of a box 300 wide gives 150, and centring
    // then moves x by 75. The product is taken in 64 bits so that it cannot overflow.
    if (lineWidth != 0) w = (lineFlags & WIDTH_PERCENT) ? static_cast<int>(static_cast<long long>(lineWidth) * full / 100) : lineWidth;
    x = ownerBox->x;
    switch (ownerBox->alignment & TEXT_ALIGN_MASK) {
    case TEXT_ALIGN_CENTER: x += (full - w) / 2; break;
    case TEXT_ALIGN_RIGHT: x += full - w; break;
    default: break;
    }
  }
  const FXColor foreground = dc.getForeground();
  if (colour != 0) dc.setForeground(colour);
  switch (type) {
  case PLAIN: dc.fillRectangle(x, y, w, thickness); break;
  case GRADIENT: vfx::FXTheme::GradientFill(dc, FX::FXRectangle(x, y, w, h), 0); break;
  case CYCLE_GRADIENT: {
    const FXColor fore = dc.getForeground(), back = dc.getBackground();
    // Each half is filled with the two colours in opposite roles. They are swapped for the first
    // half and put back for the second, which also restores the background.
    dc.setForeground(back);
    dc.setBackground(fore);
    w /= 2;
    vfx::FXTheme::GradientFill(dc, FX::FXRectangle(x, y, w, h), 0);
    x += w;
    dc.setForeground(fore);
    dc.setBackground(back);
    vfx::FXTheme::GradientFill(dc, FX::FXRectangle(x, y, w, h), 0);
    break;
  }
  case SUNKEN:
    // Draws two lines, at y and y + 1, whatever the thickness. Here colour is used even when it is
    // 0.
    dc.setForeground(secondColour);
    dc.drawLine(x, y, x + w, y);
    dc.setForeground(colour);
    dc.drawLine(x, y + 1, x + w, y + 1);
    break;
  default: break;
  }
  dc.setForeground(foreground);
}

int VerticalPad::getWidth() const { return ownerBox ? ownerBox->width : kNoOwnerWidth; }

int VerticalPad::getHeight() const {
  // With a layout and an owner box the pad counts line units: 2 at a unit of 16 gives 32.
  // Otherwise it is the height itself.
  if (layout && ownerBox) return pad * layout->getLineUnit(ownerBox);
  return pad;
}

Control::~Control() { destroyResources(); }

int Control::getNaturalWidth() { return window ? window->getDefaultWidth() : 0; }

int Control::getHeightForWidth(int w) { return window ? window->getHeightForWidth(w) : 0; }

// The placed width is not used, so an earlier setRect does not affect measuring.
int Control::getLayoutWidth() { return getNaturalWidth(); }

int Control::getLayoutHeight() { return window ? window->getDefaultHeight() : 0; }

void Control::createResources() {
  // FOX ends the program when a child is created before its parent.
  if (window && window->getParent() && window->getParent()->id()) window->create();
}

void Control::destroyResources() {
  if (!window) return;
  FX::FXWindow* gone = window;
  // Cleared before the window is handed on, so a second call, such as the destructor's, finds
  // nothing to free.
  window = nullptr;
  if (layout) {
    layout->retireWindow(gone);
  } else {
    gone->destroy();
    delete gone;
  }
}

void Control::setRect(int nx, int ny, int nw, int nh) {
  primitive::setRect(nx, ny, nw, nh);
  if (window) window->position(nx, ny, nw, nh);
}
