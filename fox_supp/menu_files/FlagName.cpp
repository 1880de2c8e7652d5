/*
 * Turns comma-separated names into OR-ed flag values by splitting the list into tokens and looking
 * each one up in a table that ends with a null name. The same lookup serves menu, group and font
 * attributes, so the caller must pass the table that fits the attribute.
 */
#include "fox_supp/menu_files/FlagName.h"

#include <algorithm>
#include <cstring>

const FlagName itemFlagNames[] = {
    {ITEM_DEFAULT, "default"},
    {ITEM_AUTOHIDE, "autohide"},
    {ITEM_TEXT_ALWAYS, "text_always"},
    {ITEM_NO_BROWSER, "no_browser"},
    {0, nullptr},
};

const FlagName groupFlagNames[] = {
    {GROUP_COLLAPSED, "collapsed"},
    {GROUP_AUTOHIDE, "autohide"},
    {0, nullptr},
};

const FlagName fontWeightNames[] = {
    {100, "thin"},     {200, "extralight"}, {300, "light"},     {400, "normal"},
    {400, "regular"},  {500, "medium"},     {600, "demibold"},  {700, "bold"},
    {800, "extrabold"}, {900, "heavy"},     {900, "black"},     {0, nullptr},
};

const FlagName fontSlantNames[] = {
    {0, "dontcare"},
    {1, "regular"},
    {2, "italic"},
    {3, "oblique"},
    {0, nullptr},
};

const FlagName fontFlagNames[] = {
    {vfx::FXFontDesc::FONT_ANTIALIASED, "antialiased"},
    {vfx::FXFontDesc::FONT_NONANTIALIASED, "nonantialiased"},
    {0, nullptr},
};

FXuint lookupFlagName(const std::string& name, const FlagName* table) {
  if (!table) return 0;
  // The end is recognised by the null name, not by the value 0, because "dontcare" in
  // fontSlantNames is a real row with value 0.
  for (const FlagName* row = table; row->name; ++row) {
    const std::size_t length = std::strlen(row->name);
    // Lengths are compared first, so memcmp stays within both strings and a mere prefix such as
    // "auto" does not match "autohide".
    if (name.size() == length && std::memcmp(name.data(), row->name, length) == 0) return row->value;
  }
  return 0;
}

std::string nextToken(const std::string& text, std::size_t& position, char delimiter) {
  if (position >= text.size()) return std::string();
  const std::size_t found = text.find(delimiter, position + 1);
  const std::size_t end = found == std::string::npos ? text.size() : found;
  std::string piece = text.substr(position, end - position);
  position = found == std::string::npos ? text.size() : found + 1;
  return piece;
}

FXuint parseFlagList(const std::string& list, const FlagName* table) {
  FXuint result = 0;
  std::size_t position = 0;
  for (;;) {
    std::string piece = nextToken(list, position, ',');
    // Emptiness is tested before blanks are removed, so a blank piece does not end the list:
    // "default, ,autohide" gives 1 | 0 | 2 = 3.
    if (piece.empty()) return result;
    piece.erase(std::remove(piece.begin(), piece.end(), ' '), piece.end());
    result |= lookupFlagName(piece, table);
  }
}
