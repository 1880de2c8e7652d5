/*
 * Remembers which FXStockColor a window was given, since the window itself holds only a plain
 * value. The setters resolve the colour, apply it and record both the colour and the value. The
 * getters compare the recorded value with what the window shows now and return the kept colour
 * only if they match. Back and text colours share one record per window but are tracked
 * independently.
 */
#include "platform/fox/FXWindowColors.h"

#include <map>

namespace vfx {

namespace {

// What was set: the colour and the value the window got from it. A window
// that no longer shows that value was recoloured through FOX (or is another
// window at the address of a deleted one), and the record no longer holds.
struct Kept {
  FXStockColor color;
  // The value is stored because the stock colour may change later. If stock colour 70 was red when
  // set and is now green, a window still showing red matches this value and still answers with
  // stock colour 70.
  FXColor value = 0;
};

struct WindowRecord {
  bool hasBack = false;
  bool hasText = false;
  Kept back;
  Kept text;
};

std::map<const FX::FXWindow*, WindowRecord>& records() {
  static std::map<const FX::FXWindow*, WindowRecord> table;
  return table;
}

// The member pointers select the back or the text half of the record, so one function serves both.
void keep(const FX::FXWindow* window, bool WindowRecord::*has, Kept WindowRecord::*kept, const FXStockColor& color,
          FXColor value) {
  auto& table = records();
  if (!color.isSet()) {
    auto found = table.find(window);
    if (found == table.end()) return;
    found->second.*has = false;
    // The record goes only when neither half is in use; clearing the back colour must not lose a
    // kept text colour.
    if (!found->second.hasBack && !found->second.hasText) table.erase(found);
    return;
  }
  WindowRecord& record = table[window];
  record.*has = true;
  record.*kept = Kept{color, value};
}

// Only reads the table: a mismatch gives a fixed colour but leaves the record in place.
FXStockColor answer(const FX::FXWindow* window, bool WindowRecord::*has, Kept WindowRecord::*kept, FXColor shown) {
  auto& table = records();
  auto found = table.find(window);
  if (found != table.end() && found->second.*has && (found->second.*kept).value == shown)
    return (found->second.*kept).color;
  return FXStockColor(shown);
}

// The windows FOX gives a text colour, with their getters and setters.
template <typename W>
bool textColorOf(const FX::FXWindow* window, FXColor& color) {
  if (const auto* w = dynamic_cast<const W*>(window)) {
    color = w->getTextColor();
    return true;
  }
  return false;
}

template <typename W>
bool setTextColorOf(FX::FXWindow* window, FXColor color) {
  if (auto* w = dynamic_cast<W*>(window)) {
    w->setTextColor(color);
    return true;
  }
  return false;
}

// The chain stops at the first class that matches, and derived classes are caught by their base,
// as buttons are by FXLabel. writeTextColor must cover the same classes, because setStockTextColor
// uses this read to decide whether a write is possible.
bool readTextColor(const FX::FXWindow* window, FXColor& color) {
  return textColorOf<FX::FXLabel>(window, color) || textColorOf<FX::FXMenuCaption>(window, color) ||
         textColorOf<FX::FXStatusLine>(window, color) || textColorOf<FX::FXTextField>(window, color) ||
         textColorOf<FX::FXGroupBox>(window, color) || textColorOf<FX::FXToolTip>(window, color);
}

bool writeTextColor(FX::FXWindow* window, FXColor color) {
  return setTextColorOf<FX::FXLabel>(window, color) || setTextColorOf<FX::FXMenuCaption>(window, color) ||
         setTextColorOf<FX::FXStatusLine>(window, color) || setTextColorOf<FX::FXTextField>(window, color) ||
         setTextColorOf<FX::FXGroupBox>(window, color) || setTextColorOf<FX::FXToolTip>(window, color);
}

}  // namespace

void setStockBackColor(FX::FXWindow* window, const FXStockColor& color) {
  if (!window) return;
  // Resolved once, so the window and the record get the same number.
  const FXColor value = color.value();
  if (color.isSet()) window->setBackColor(value);
  keep(window, &WindowRecord::hasBack, &WindowRecord::back, color, value);
}

FXStockColor getStockBackColor(const FX::FXWindow* window) {
  if (!window) return FXStockColor();
  return answer(window, &WindowRecord::hasBack, &WindowRecord::back, window->getBackColor());
}

bool setStockTextColor(FX::FXWindow* window, const FXStockColor& color) {
  FXColor shown = 0;
  // The read serves as a test for a text colour before anything changes; the value itself is not
  // used.
  if (!window || !readTextColor(window, shown)) return false;
  const FXColor value = color.value();
  if (color.isSet()) writeTextColor(window, value);
  keep(window, &WindowRecord::hasText, &WindowRecord::text, color, value);
  return true;
}

FXStockColor getStockTextColor(const FX::FXWindow* window) {
  FXColor shown = 0;
  if (!window || !readTextColor(window, shown)) return FXStockColor();
  return answer(window, &WindowRecord::hasText, &WindowRecord::text, shown);
}

}  // namespace vfx
