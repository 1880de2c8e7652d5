/*
 * Decides from plain data which menu items stay, which is the default and how long the countdown
 * runs. A single pass gathers the candidates, then a per-machine match is preferred to a flagged
 * item. All indexes in the result refer to the list as passed in, not to the list after removals.
 */
#include "bootmenu/item_walk.h"

#include <algorithm>
#include <cctype>
#include <limits>

int32_t menuNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // One past the largest magnitude, so that -2147483648 is reached.
  const int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  int64_t value = 0;
  // Clamping at each digit keeps the product far inside 64 bits, however long the text.
  // "2147483648" ends as 2147483647, and " -12x" as -12.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    value = std::min(limit, value * 10 + (text[i] - '0'));
  if (negative) return static_cast<int32_t>(-value);
  return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

ItemWalkResult walkMenuItems(const std::vector<MenuItemFacts>& items, const std::optional<PerMachineChoice>& machine,
                             bool inKodu, const LoaderBlock* block, const LoaderEntryTable& table) {
  ItemWalkResult result;
  if (!block) {
    if (!items.empty()) result.selected = 0;
    return result;
  }
  std::optional<size_t> firstStaying, machineDefault, flaggedDefault;
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuItemFacts& item = items[i];
    if (findLoaderEntry(block, table, item.name) == LoaderNoEntry) {
      result.removed.push_back(i);
      continue;
    }
    if (!firstStaying) firstStaying = i;
    // Empty values are left out, or an item without a guid would match a choice without one.
    if (machine && ((!item.guid.empty() && item.guid == machine->guid) ||
                    (!item.name.empty() && item.name == machine->name)))
      machineDefault = i;  // a later match replaces an earlier one
    if (!flaggedDefault && menuNumber(inKodu ? item.koduDefaultFlag : item.defaultFlag) != 0) flaggedDefault = i;
  }
  if (machineDefault) {
    result.defaultItem = machineDefault;
    // Clamped because a value such as 3000000000 could turn negative in 32 signed bits, and a
    // negative countdown means wait.
    const uint32_t largest = std::numeric_limits<int32_t>::max();
    result.countdown = static_cast<int32_t>(machine->timeout > largest ? largest : machine->timeout);
  } else if (flaggedDefault) {
    result.defaultItem = flaggedDefault;
    // A flagged item with no timeout gives 0, which runs it at once.
    result.countdown = menuNumber(items[*flaggedDefault].timeout);
  }
  // Stays empty when the loader lacks every item.
  result.selected = result.defaultItem ? result.defaultItem : firstStaying;
  return result;
}
