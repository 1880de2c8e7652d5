// FXKExplorerPacker: the shell window's client area, which lays its children
// out left to right in rows over a stretched tool-bar background.
//
// A child whose layout hints have EXPLORERPACKER_ROW_BREAK starts a new row
// (when a shown child follows it); a child with LAYOUT_FILL_X takes the
// rest of its row. The tool-bar tab tells the packer to work its rows out
// anew with ID_REBUILD_ROWS, as does any change of the children the owner
// reports that way.
#ifndef VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERPACKER_H
#define VELMORA_BROWSER_VIEWS_WIDGETS_FXKEXPLORERPACKER_H

#include <set>

#include "platform/fox/vfx.h"

/// Layout hint of a child of the explorer packer: it begins a row.
enum : vfx::FXuint { EXPLORERPACKER_ROW_BREAK = vfx::LAYOUT_FILL_ROW };

class FXKExplorerPacker : public vfx::FXPacker {
  FXDECLARE(FXKExplorerPacker)
public:
  long onPaint(FX::FXObject*, FX::FXSelector, void*);
  long onCmdRebuildRows(FX::FXObject*, FX::FXSelector, void*);
  long onSettingChanged(FX::FXObject*, FX::FXSelector, void*);
  long onDisplayChanged(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_REBUILD_ROWS = vfx::FXPacker::ID_LAST,  /// the rows are to be worked out again
    ID_LAST
  };

public:
  FXKExplorerPacker(vfx::FXComposite* parent, vfx::FXuint options = 0, vfx::FXint x = 0, vfx::FXint y = 0,
                    vfx::FXint width = 0, vfx::FXint height = 0, vfx::FXint padLeft = 0, vfx::FXint padRight = 0,
                    vfx::FXint padTop = 0, vfx::FXint padBottom = 0, vfx::FXint hSpacing = 0,
                    vfx::FXint vSpacing = 0);
  ~FXKExplorerPacker() override;

  void destroy() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;
  void layout() override;

  /// Draws the background from its cache, made anew after a resize.
  virtual void paint24(FX::FXDCWindow& dc, const FX::FXRectangle& damage);

  /// The children that begin a row, worked out again when marked.
  const std::set<FX::FXWindow*>& getRowStarts();

  /// Marks the rows to be worked out again at the next layout.
  void markRows() { rowsDirty_ = true; }

  /// The background cache; null until the first 24-bit paint, and after a
  /// resize or a change of the display or the settings.
  vfx::FXImage* getBackgroundCache() const { return cache_; }

protected:
  FXKExplorerPacker() = default;

private:
  FXKExplorerPacker(const FXKExplorerPacker&) = delete;
  FXKExplorerPacker& operator=(const FXKExplorerPacker&) = delete;

  void rebuildRows();
  void dropCache();
  void buildCache();
  bool isRowBreak(const FX::FXWindow* child) const;

  std::set<FX::FXWindow*> rowStarts_;
  vfx::FXImage* cache_ = nullptr;
  bool rowsDirty_ = true;
  bool paint24_ = false;
};

#endif
