// FXKContainerWindow: the scrolling window that hosts an element tree.
//
// It embeds the root container, which spans the visible area; the root's
// children are in content coordinates, which the scroll position (zero or
// negative) turns into window coordinates. The window hands creation,
// destruction, layout, painting, hit tests and setting changes to the tree.
//
// Walks over the tree (painting, hit tests, layout, and the views' own
// through Walk) count their depth; an element deleted meanwhile through
// FXKTerminal::deleteElement is freed when the outermost walk ends.
#ifndef VELMORA_BROWSER_VIEWS_VIEW_FXKCONTAINERWINDOW_H
#define VELMORA_BROWSER_VIEWS_VIEW_FXKCONTAINERWINDOW_H

#include <vector>

#include "browser_views/view/FXKContainer.h"

class FXKContainerWindow : public FX::FXScrollArea {
  FXDECLARE(FXKContainerWindow)
public:
  long onPaint(FX::FXObject*, FX::FXSelector, void*);
  long onSettingChanged(FX::FXObject*, FX::FXSelector, void*);

  /// Holds the tree for a walk over it.
  class Walk {
  public:
    explicit Walk(FXKContainerWindow* window);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

  private:
    FXKContainerWindow* window_;
  };

  FXKContainerWindow(FX::FXComposite* parent, vfx::FXuint options = 0, vfx::FXint x = 0, vfx::FXint y = 0,
                     vfx::FXint w = 0, vfx::FXint h = 0);
  ~FXKContainerWindow() override;

  /// The element at a point of the window, or null.
  virtual FXKTerminal* getNodeAt(vfx::FXint x, vfx::FXint y);
  /// Content coordinates to window coordinates (the scroll position added),
  /// and back.
  virtual void contentToWindow(vfx::FXPoint32& point) const;
  virtual void windowToContent(vfx::FXPoint32& point) const;
  /// Whether the window draws a background of its own (a picture, say).
  virtual bool hasBackImage() const;
  /// Paints the window's background over `rect`.
  virtual void drawBackground(vfx::FXDrawContext& dc, const vfx::FXRect32& rect);
  /// Paints the damaged `rect` (window coordinates).
  virtual void paint(vfx::FXDrawContext& dc, const vfx::FXRect32& rect);

  void create() override;
  void destroy() override;
  void layout() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;
  vfx::FXint getContentWidth() override;
  vfx::FXint getContentHeight() override;

  /// The size of the content the scroll bars cover; a view sets it when it
  /// lays its elements out.
  void setContentSize(vfx::FXint width, vfx::FXint height);

  FXKContainer& getRoot() { return root_; }
  const FXKContainer& getRoot() const { return root_; }
  /// Whether a walk is under way.
  bool isWalking() const { return walkDepth_ > 0; }

protected:
  FXKContainerWindow();

private:
  friend class FXKTerminal;
  void deferFree(FXKTerminal* element) { pending_.push_back(element); }
  void freePending();

  vfx::FXint contentWidth_ = 1;
  vfx::FXint contentHeight_ = 1;
  int walkDepth_ = 0;
  std::vector<FXKTerminal*> pending_;
  FXKContainer root_;   // last: it goes first
};

#endif
