// FXKContainer: an element with child elements, in front-to-back order (the
// first is in front). It owns its children.
//
// Painting goes front to back: each child paints only what of the damage no
// element in front of it has covered, and the container's background gets
// what is left, so every pixel is painted once. Hit tests find the front
// child and descend into it.
#ifndef VELMORA_BROWSER_VIEWS_VIEW_FXKCONTAINER_H
#define VELMORA_BROWSER_VIEWS_VIEW_FXKCONTAINER_H

#include <vector>

#include "browser_views/view/FXKTerminal.h"

class FXKContainer : public FXKTerminal {
  FXDECLARE(FXKContainer)
public:
  /// An empty container without parent or window.
  FXKContainer() = default;
  /// On `host`: appended to its root, and the container's window.
  explicit FXKContainer(FXKContainerWindow* host);
  /// On `host`, after `after` in its root (at the end when it is not there).
  FXKContainer(FXKContainerWindow* host, FXKTerminal* after);
  ~FXKContainer() override;

  FXKTerminal* getNodeAt(vfx::FXint x, vfx::FXint y) override;
  void create() override;
  void destroy() override;
  void needsLayout() override;
  bool isLeaf() const override;
  void toWindow(vfx::FXPoint32& point) const override;
  void fromWindow(vfx::FXPoint32& point) const override;
  void paint(vfx::FXDrawContext& dc, const vfx::FXRect32& rect, vfx::FXRegion32& region) override;

  /// Paints the container's background over `rect` (container coordinates).
  virtual void paintBackground(vfx::FXDrawContext& dc, const vfx::FXRect32& rect);
  /// Moves every child by (dx, dy) and repaints the container.
  virtual void scrollChildren(vfx::FXint dx, vfx::FXint dy);

  /// Appends `element` at the back.
  void append(FXKTerminal* element);
  /// Inserts `element` right after `sibling`; nothing when the sibling is
  /// not a child.
  void insertAfter(FXKTerminal* sibling, FXKTerminal* element);
  /// Takes a child out (repainting where it was).
  void remove(FXKTerminal* element);
  /// Deletes every child.
  void deleteChildren();
  /// The host window: this container's, or the nearest above it.
  FXKContainerWindow* getWindow() const;
  /// The children, front first.
  const std::vector<FXKTerminal*>& getChildren() const { return children_; }
  bool hasChild(const FXKTerminal* element) const;
  /// Puts the children in the order of `order`, which must hold each child
  /// once and nothing else; otherwise nothing changes.
  bool setChildOrder(const std::vector<FXKTerminal*>& order);
  /// Counts every change of the child list (a child joined, left or moved),
  /// so that an index over the children knows when it is out of date.
  unsigned long getChildChanges() const { return childChanges_; }

protected:
  friend class FXKContainerWindow;
  friend class FXKTerminal;
  void setWindow(FXKContainerWindow* window) { window_ = window; }
  /// Told when `element` has just become a child (before the layout request).
  virtual void childJoined(FXKTerminal* element);

private:
  void unlink(FXKTerminal* element);

  std::vector<FXKTerminal*> children_;
  FXKContainerWindow* window_ = nullptr;
  unsigned long childChanges_ = 0;
};

#endif
