// FXKTerminal: a windowless element of a view, the leaf of the element
// tree.
//
// Browser and icon views draw hundreds of items without a window for each:
// every visible thing in such a view is an element, positioned in the
// content coordinates of one scrolling host window (FXKContainerWindow).
// Geometry is 32-bit, so a list far longer than 32 767 pixels keeps its
// positions; only window coordinates, cut to the window, reach FOX.
//
// An element belongs to its parent container, which deletes it. Views that
// delete an element while the tree is being walked (painted, hit-tested,
// laid out, navigated) use deleteElement: the element leaves the tree at
// once and is freed when the outermost walk ends.
//
// Elements are FOX objects so that views can test their classes.
#ifndef VELMORA_BROWSER_VIEWS_VIEW_FXKTERMINAL_H
#define VELMORA_BROWSER_VIEWS_VIEW_FXKTERMINAL_H

#include <cstdint>

#include "platform/fox/vfx.h"

class FXKContainer;
class FXKContainerWindow;

/// What a directional search keeps (in the frame getNavigationRect turns
/// every direction into: the way to go is up). 64-bit, so no distance
/// overflows.
struct FXKNavigationSearch {
  std::int64_t originLeft = 0, originRight = 0, originTop = 0, originBottom = 0;
  std::int64_t bandLeft = INT32_MIN;
  std::int64_t bandRight = INT32_MAX;
  std::int64_t bestDistance = INT64_MAX;
  std::int64_t bestLeft = INT64_MAX;
};

class FXKTerminal : public FX::FXObject {
  FXDECLARE(FXKTerminal)
public:
  /// Element flags; subclasses use further bits.
  enum : vfx::FXuint {
    FLAG_SHOWN = 0x1,
    FLAG_LAYOUT = 0x2,      /// layout pending
    FLAG_CREATED = 0x20,    /// the window's resources exist
    FLAG_ANIMATING = 0x80
  };

  /// Directions of navigation.
  enum : vfx::FXint { NAV_LEFT = 0, NAV_RIGHT = 1, NAV_UP = 2, NAV_DOWN = 3 };

  /// Passes of the directional search.
  enum : vfx::FXint { PASS_OVERLAP = 0, PASS_BAND = 1, PASS_NEAREST = 2 };

  /// No parent, an empty rectangle, layout pending.
  FXKTerminal() = default;
  /// Appended to `parent`'s children.
  explicit FXKTerminal(FXKContainer* parent);
  /// Appended to the host's root.
  explicit FXKTerminal(FXKContainerWindow* host);
  /// Inserted into the host's root right after `after`; at the end when
  /// `after` is not one of the root's children.
  FXKTerminal(FXKContainerWindow* host, FXKTerminal* after);
  ~FXKTerminal() override;

  // --- Virtual operations -------------------------------------------------

  /// The element at a point of the element's coordinates, or null.
  virtual FXKTerminal* getNodeAt(vfx::FXint x, vfx::FXint y);
  virtual void show();
  virtual void hide();
  virtual void create();
  virtual void destroy();
  virtual vfx::FXint getDefaultWidth();
  virtual vfx::FXint getDefaultHeight(vfx::FXint width);
  virtual void setGeometry(vfx::FXint x, vfx::FXint y, vfx::FXint w, vfx::FXint h);
  virtual void move(vfx::FXint dx, vfx::FXint dy);
  virtual void needsLayout();
  virtual void layout();
  virtual bool isLeaf() const;
  /// Element coordinates to window coordinates, and back.
  virtual void toWindow(vfx::FXPoint32& point) const;
  virtual void fromWindow(vfx::FXPoint32& point) const;
  /// A rectangle of the element in window coordinates, turned so that
  /// `direction` points up.
  virtual void getNavigationRect(vfx::FXRect32& rect, vfx::FXint direction) const;
  /// One pass of the directional search over this element; true when it
  /// became the best so far.
  virtual bool navigationCandidate(FXKNavigationSearch& search, vfx::FXint direction, vfx::FXint pass);
  virtual bool isBefore(const FXKTerminal* other) const;
  virtual bool isAfter(const FXKTerminal* other) const;
  /// Paints `rect` (element coordinates); the DC's origin is the element's
  /// corner and its clip what is left to paint of it. `region` is what is
  /// still to be painted, in the parent's coordinates.
  virtual void paint(vfx::FXDrawContext& dc, const vfx::FXRect32& rect, vfx::FXRegion32& region);
  /// Paints the host window's own background under `rect`, when it has one.
  virtual void drawBackground(vfx::FXDrawContext& dc, const vfx::FXRect32& rect);

  // --- Non-virtual operations -----------------------------------------------

  /// Moves the element to `parent` (appended); only an element that has a
  /// parent moves, and a null parent only takes it out.
  void reparent(FXKContainer* parent);
  /// Whether a point of the parent's coordinates lies inside.
  bool contains(vfx::FXint px, vfx::FXint py) const;
  /// Asks the host window to repaint `rect` (element coordinates).
  void invalidate(const vfx::FXRect32& rect);
  void invalidate() { invalidate(vfx::FXRect32(0, 0, width_, height_)); }
  void setAnimating(bool on);

  /// Takes `element` out of the tree and frees it: at once, or when the
  /// host's outermost walk ends if one is under way.
  static void deleteElement(FXKTerminal* element);

  FXKContainer* getParent() const { return parent_; }
  /// The host window above the element, or null.
  FXKContainerWindow* getHost() const;
  vfx::FXint getX() const { return x_; }
  vfx::FXint getY() const { return y_; }
  vfx::FXint getWidth() const { return width_; }
  vfx::FXint getHeight() const { return height_; }
  /// The rectangle in the parent's coordinates.
  vfx::FXRect32 getRect() const { return vfx::FXRect32(x_, y_, width_, height_); }
  vfx::FXuint getFlags() const { return flags_; }
  bool isShown() const { return (flags_ & FLAG_SHOWN) != 0; }
  bool isCreated() const { return (flags_ & FLAG_CREATED) != 0; }
  bool isLayoutPending() const { return (flags_ & FLAG_LAYOUT) != 0; }

protected:
  void setFlags(vfx::FXuint flags) { flags_ |= flags; }
  void clearFlags(vfx::FXuint flags) { flags_ &= ~flags; }

private:
  friend class FXKContainer;
  FXKTerminal(const FXKTerminal&) = delete;
  FXKTerminal& operator=(const FXKTerminal&) = delete;
  /// The host window and where the parent's corner is in it (added to
  /// `origin`); null without a parent in a window.
  FXKContainerWindow* parentInWindow(vfx::FXPoint32& origin) const;
  /// Asks `host` to repaint `rect`, given in the coordinates of a parent
  /// whose corner is at `origin` of the window.
  static void repaintInWindow(FXKContainerWindow* host, const vfx::FXPoint32& origin, const vfx::FXRect32& rect);

  FXKContainer* parent_ = nullptr;
  vfx::FXint x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  vfx::FXuint flags_ = FLAG_LAYOUT;
};

#endif
