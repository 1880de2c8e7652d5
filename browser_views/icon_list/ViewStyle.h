// The icon list's view styles and their appearance records.
//
// A view style names how the list lays its items out; each style may have
// an appearance record of its own (fonts, ten colours, cell settings, the
// View menu's caption), else the list's default record serves.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_VIEWSTYLE_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_VIEWSTYLE_H

#include "platform/fox/vfx.h"

/// View style numbers.
enum ViewStyle : vfx::FXint {
  VIEW_NONE = 0,
  VIEW_LIST = 1,         /// one row per item, text beside a small icon
  VIEW_DETAILS = 2,      /// rows with cells under the column header
  VIEW_ICONS = 3,        /// large-icon cells
  VIEW_THUMBNAILS = 4,   /// cells sized by the items
  VIEW_TILES = 5,
  VIEW_CATEGORY = 6      /// groups as captioned panels, activation by a single click
};

/// The name a style is saved under ("LIST" ... "CATEGORY"); empty for any
/// other number.
const char* viewStyleName(vfx::FXint style);
/// The style of a saved name, or VIEW_NONE for an unknown one.
vfx::FXint viewStyleByName(const char* name);
/// The icon size a style's items show: 0 small, 1 large, 2 extra large.
vfx::FXint viewStyleIconSize(vfx::FXint style);
/// Whether `style` is one of the six.
inline bool isViewStyle(vfx::FXint style) { return style >= VIEW_LIST && style <= VIEW_CATEGORY; }

/// The appearance record of one view style, copied by value.
struct ViewStyleInfo {
  /// Indices of the ten colours.
  enum : vfx::FXint {
    COLOR_BACK = 0,            /// background, also the window's back colour
    COLOR_TEXT = 1,
    COLOR_GROUP = 2,           /// group captions and lines
    COLOR_SELBACK = 3,         /// selection background, focused
    COLOR_SELBACK_UNFOCUSED = 4,
    COLOR_SELTEXT = 5,         /// selection text, focused
    COLOR_SELTEXT_UNFOCUSED = 6,
    COLOR_RENAME_SELBACK = 7,  /// the rename field's selection
    COLOR_RENAME_SELTEXT = 8,
    COLOR_DIMMED = 9,
    COLOR_COUNT = 10
  };

  FX::FXFont* font = nullptr;       /// not owned
  FX::FXFont* boldFont = nullptr;   /// not owned
  vfx::FXStockColor colors[COLOR_COUNT];
  vfx::FXint cellsPerRow = 0;       /// CATEGORY: cells as wide as this many per row need
  vfx::FXint cellChars = 0;         /// TILES and CATEGORY: cell width in widths of "x"
  vfx::FXWString caption;           /// the View menu's entry; empty: the default

  /// The colour at `index`; unset for an index outside 0 to 9.
  vfx::FXStockColor getColor(vfx::FXint index) const;
  /// Sets the colour at `index`; an index outside 0 to 9 is ignored.
  void setColor(vfx::FXint index, const vfx::FXStockColor& color);

  /// The three records a list starts with; `themeKind` 1 is the
  /// alternative look.
  /// Stock colours are `app`'s.
  static ViewStyleInfo currentAtConstruction(const vfx::FXApp* app, vfx::FXint themeKind);
  static ViewStyleInfo defaultRecord(const vfx::FXApp* app, vfx::FXint themeKind);
  /// The CATEGORY record; its normal font is the bold one.
  static ViewStyleInfo categoryRecord(const vfx::FXApp* app, FX::FXFont* boldFont);
};

#endif
