// Flag names of the menu file: the tables that turn a comma-separated list of
// names ("default, autohide") into the OR of their values.
//
// A table is an array of rows ended by a row whose name is null; a lookup
// takes the first row whose name equals the given one byte for byte (case
// matters) and answers 0 when none does.
//
//   FXuint flags = lookupFlagName("collapsed", groupFlagNames);   // 2
#ifndef VELMORA_FOX_SUPP_MENU_FILES_FLAGNAME_H
#define VELMORA_FOX_SUPP_MENU_FILES_FLAGNAME_H

#include <cstddef>
#include <string>

#include "platform/fox/vfx.h"

struct FlagName {
  FXuint value;
  const char* name;  /// null in the row that ends a table
};

/// "flags" of a menu entry or shell item.
extern const FlagName itemFlagNames[];
/// "flags" of a group header.
extern const FlagName groupFlagNames[];
/// "weight" of a font, on the 100 to 900 scale.
extern const FlagName fontWeightNames[];
/// "slant" of a font: 0 any, 1 regular, 2 italic, 3 oblique.
extern const FlagName fontSlantNames[];
/// "flags" of a font.
extern const FlagName fontFlagNames[];

/// Values of itemFlagNames.
enum : FXuint {
  ITEM_DEFAULT = 1,       /// the menu's default entry
  ITEM_AUTOHIDE = 2,      /// hidden while its verb is unavailable
  ITEM_TEXT_ALWAYS = 4,   /// kept with the item; no menu reads it
  ITEM_NO_BROWSER = 8     /// not made a view control
};

/// Values of groupFlagNames.
enum : FXuint {
  GROUP_COLLAPSED = 2,    /// the header starts collapsed
  GROUP_AUTOHIDE = 4      /// read, acted on by nothing
};

/// The value of the row named `name` in `table`; 0 when no row has that
/// name or there is no table.
FXuint lookupFlagName(const std::string& name, const FlagName* table);

/// The next piece of `text` from `position` up to `delimiter`; `position`
/// moves just past the delimiter, or past the end. The delimiter is looked
/// for from one character after `position`, so a piece is never empty
/// unless `position` is at or past the end.
std::string nextToken(const std::string& text, std::size_t& position, char delimiter);

/// The OR of the values of the comma-separated names in `list`; every blank
/// is removed from each name first, and names in no row add nothing.
FXuint parseFlagList(const std::string& list, const FlagName* table);

#endif
