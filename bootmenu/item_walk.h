// The walk over the menu's items at start-up: which items stay (those the
// loader offers), which one is the default and how long its countdown runs.
// The shell window hands it what it read of each item, in the menu file's
// order, and applies the answer (removing items, selecting one).
//
// Mended against a walk over the window's item table in record-address
// order that asked the loader after the per-machine match: the loader is
// asked first, so an item it lacks is removed and takes no part; the
// per-machine choice counts among the items that stay (the last match wins),
// and when it matches none the items' own default flags decide (the first
// flagged item in file order). Numbers are read as their leading digits,
// saturated to 32 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bootmenu/loader_block.h"

// What the walk reads of one item's properties (empty when missing).
struct MenuItemFacts {
  std::string name;
  std::string guid;
  std::string defaultFlag;      // "default"
  std::string koduDefaultFlag;  // "kodu_default", which counts under "in_kodu"
  std::string timeout;          // seconds, "timeout"
};

// The per-machine file's `default` element, when there is a document.
struct PerMachineChoice {
  std::string guid;
  std::string name;
  uint32_t timeout = 10;
};

struct ItemWalkResult {
  std::vector<size_t> removed;      // indexes of the items the loader lacks
  std::optional<size_t> defaultItem;
  int32_t countdown = -1;           // negative: wait; 0: run at once
  std::optional<size_t> selected;   // the default item, else the first that stays
};

// Without a block there is no walk: nothing is removed, there is no default
// and no countdown, and the first item is selected.
ItemWalkResult walkMenuItems(const std::vector<MenuItemFacts>& items, const std::optional<PerMachineChoice>& machine,
                             bool inKodu, const LoaderBlock* block, const LoaderEntryTable& table);

// A menu value's number as the runtime's atoi reads it (leading blanks, a
// sign, then digits; nothing is 0), saturated to the 32-bit range instead of
// overflowing.
int32_t menuNumber(const std::string& text);
