// FXKIconItem: the item element of the icon list.
//
// It shows one browser item as cells, one per column (0 the name, the
// check column 0x7fffffff): each cell has an icon rectangle, a text
// rectangle, a stack of icons (layer 0 the item's, later layers overlays,
// each in the three icon sizes) and a text provider chosen from the
// column's flags. The item lays its cells out and paints them in the list's
// view style; a cell is laid out when something reads it (laidOutCell), so
// a long list lays out the rows it shows.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONITEM_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONITEM_H

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "browser_views/icon_list/FXKIconItemText.h"
#include "browser_views/icon_list/inplaceptr.h"
#include "browser_views/view/FXKBrowserViewItem.h"

class FXKIconList;
class FXKIconGroup;

class FXKIconItem : public FXKBrowserViewItem {
  FXDECLARE(FXKIconItem)
public:
  /// One icon layer: the icon in the three sizes (not owned).
  using IconLayer = std::array<FX::FXIcon*, 3>;

  struct Cell {
    /// Where the icon and the text show, in item coordinates. Laid out on
    /// demand: read them through laidOutCell, never straight after findCell.
    vfx::FXRect32 iconRect;
    vfx::FXRect32 textRect;
    InPlacePtr<FXKIconItemText> text;
    std::vector<IconLayer> icons;
    /// The text case-folded, made by the first comparison after a change.
    vfx::FXWString folded;
    bool foldedValid = false;
    /// Whether the text height was taken for a selected and focused item
    /// (ICONS and TILES show the whole text then).
    bool expanded = false;
    /// The item's layout the rectangles were made for; another one means
    /// they wait to be laid out again (0: not laid out since a change).
    std::uint32_t layoutMark = 0;

    Cell() = default;
    /// The provider goes first: it may live in `room`. A cell is never
    /// copied or moved, for the same reason.
    ~Cell() { text.reset(); }
    /// Makes a plain provider (or the progress one) in the cell's room:
    /// the cell and its usual provider are one allocation.
    template <typename T>
    void makeTextInPlace() {
      static_assert(sizeof(T) <= sizeof(room) && alignof(T) <= alignof(FXKIconItemTextSimple), "no room");
      text.reset();
      text = makeInPlace<FXKIconItemText, T>(room);
    }

  private:
    alignas(FXKIconItemTextSimple) unsigned char room[sizeof(FXKIconItemTextSimple)];
  };
  using CellPtr = InPlacePtr<Cell>;

  /// Modes of painting.
  enum : vfx::FXint {
    PAINT_DIRECT = 0,      /// on the window
    PAINT_OFFSCREEN = 1,   /// into an image holding the background behind the item
    PAINT_HOT = 2          /// into an image holding the highlight bar
  };

  /// Appended to `group`, showing `item`, which it takes over.
  FXKIconItem(FXKBrowserViewGroup* group, FXKBrowserItem* item);
  ~FXKIconItem() override;

  void create() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight(vfx::FXint width) override;
  void layout() override;
  void paint(vfx::FXDrawContext& dc, const vfx::FXRect32& rect, vfx::FXRegion32& region) override;

  // --- New operations ---------------------------------------------------------

  /// Makes (or keeps) the cell of `column` for the column's flags.
  virtual void makeCell(vfx::FXint column);
  virtual void repaintCell(vfx::FXint column);
  /// Sets a cell's text; the same text again changes nothing.
  virtual void setCellText(vfx::FXint column, const vfx::FXWString& text);
  /// Sets the icon of a layer in one size; null clears it.
  virtual void setCellIcon(vfx::FXint column, vfx::FXint layer, FX::FXIcon* icon, vfx::FXint size);
  virtual vfx::FXint getColumnWidth(vfx::FXint column);
  /// Where the rename field edits `column`, in item coordinates.
  virtual vfx::FXRect32 getRenameRect(vfx::FXint column);
  /// The x from which a DETAILS row paints its own background.
  virtual vfx::FXint getRowStart() const { return 0; }
  virtual bool getFlag() const { return flag_; }
  virtual void setFlag(bool flag) { flag_ = flag; }
  virtual void drawCell(vfx::FXDrawContext& dc, vfx::FXint column, const vfx::FXRect32& rect, vfx::FXint mode);
  virtual void layoutCell(vfx::FXint column, const vfx::FXRect32& rect);
  virtual bool usesLargeLayout(FXKIconList* list) const;

  /// The frame of the list's check-box strip the check column shows: the
  /// checked frames for a checked or indeterminate item.
  vfx::FXint getCheckFrame();

  /// The provider's text of a cell; empty when the column has none.
  static vfx::FXWString getCellText(const FXKIconItem* item, vfx::FXint column);
  /// A cell's text case-folded for comparing; empty without the cell.
  const vfx::FXWString& getFoldedText(vfx::FXint column) const;
  /// Sets the icon of a column's layer 0.
  void setColumnIcon(vfx::FXint column, FX::FXIcon* icon, vfx::FXint size) { setCellIcon(column, 0, icon, size); }
  /// The small icon of a column's layer 0, or null.
  FX::FXIcon* getColumnIcon(vfx::FXint column) const;

  /// The cells by column, in column order: an item has a few, so a sorted
  /// array finds one faster than a tree and costs no node per cell. The
  /// usual two, and the first two cells, live in the item itself.
  using Cells = boost::container::small_vector<std::pair<vfx::FXint, CellPtr>, 2>;

  Cell* findCell(vfx::FXint column) const;
  /// The cell of `column` with its rectangles and its provider laid out for
  /// the item's place and state (done here when a layout or a change of the
  /// cell left them waiting); null without the cell.
  Cell* laidOutCell(vfx::FXint column);
  const Cells& getCells() const { return cells_; }
  FXKIconList* getList() const;

protected:
  FXKIconItem() = default;

private:
  void paintDetails(vfx::FXDrawContext& dc, const vfx::FXRect32& rect, vfx::FXint mode, FXColor back);
  FX::FXIcon* cellIcon(const Cell& cell, std::size_t layer) const;

  /// The slot of `column`, made empty when it is missing.
  CellPtr& cellSlot(vfx::FXint column);
  /// A new cell: in the item's own room while there is some.
  CellPtr newCell();

  /// The rectangle the item's layout gives a cell; false for a cell the
  /// current style does not lay out.
  bool cellArea(vfx::FXint column, vfx::FXRect32& area);
  /// Whether the rectangles of `column`'s cell wait to be laid out.
  bool cellWaits(vfx::FXint column, const Cell& cell);
  /// Lets a cell wait for its next reader.
  void cellChanged(Cell& cell) { cell.layoutMark = 0; }

  static constexpr int CELL_ROOMS = 2;
  /// Room for the first cells made (cells are never taken away one by
  /// one, so a room is used once); declared before the cells, which go
  /// first.
  alignas(Cell) unsigned char cellRooms_[CELL_ROOMS][sizeof(Cell)];
  int roomsUsed_ = 0;
  Cells cells_;
  /// Counts the item's layouts (never 0 once there was one).
  std::uint32_t layouts_ = 0;
  bool flag_ = false;
};

#endif
