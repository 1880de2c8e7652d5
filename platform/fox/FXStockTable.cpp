/*
 * Keeps an id-to-name and a name-to-id map for each stock kind and updates them together. Colours
 * and fonts sit in maps of their own under the same ids, so a value needs no registered name. Font
 * lookups try the caller's font first, then the default the table owns.
 */
#include "platform/fox/FXStockTable.h"

#include <algorithm>

namespace vfx {

// Old links of both the id and the name are cut first, which keeps the two maps one to one. With 5
// as "a" and 7 as "b", naming 5 "b" drops "a" and 7.
void FXStockTable::registerName(FXAppBase::FXStockAtom kind, FXuint id, const std::string& name) {
  auto& names = names_[kind];
  auto& ids = ids_[kind];
  auto old = names.find(id);
  if (old != names.end()) ids.erase(old->second);
  auto other = ids.find(name);
  if (other != ids.end()) names.erase(other->second);
  names[id] = name;
  ids[name] = id;
}

FXint FXStockTable::find(FXAppBase::FXStockAtom kind, const std::string& name) const {
  auto it = ids_[kind].find(name);
  return it == ids_[kind].end() ? -1 : static_cast<FXint>(it->second);
}

std::string FXStockTable::nameOf(FXAppBase::FXStockAtom kind, FXuint id) const {
  auto it = names_[kind].find(id);
  return it == names_[kind].end() ? std::string() : it->second;
}

FXuint FXStockTable::nextFreeId(FXAppBase::FXStockAtom kind) const {
  FXuint next = 0;
  // The map is ordered by id, so the last entry decides: ids 2 and 9 give 10, and the gap is not
  // reused.
  for (const auto& entry : names_[kind]) next = entry.first + 1;
  if (kind == FXAppBase::STOCK_COLOR)
    for (const auto& entry : colors_) next = std::max(next, entry.first + 1);
  else
    for (const auto& entry : fonts_) next = std::max(next, entry.first + 1);
  return next;
}

bool FXStockTable::colorOf(FXuint id, FXColor& color) const {
  auto it = colors_.find(id);
  if (it == colors_.end()) return false;
  color = it->second;
  return true;
}

void FXStockTable::setColor(FXuint id, FXColor color) { colors_[id] = color; }

FX::FXFont* FXStockTable::fontOf(FXuint id) const {
  auto it = fonts_.find(id);
  if (it != fonts_.end()) return it->second;
  return defaultFontOf(id);
}

void FXStockTable::setFont(FXuint id, FX::FXFont* font) {
  // Clearing the caller's font makes fontOf answer with the default again.
  if (font)
    fonts_[id] = font;
  else
    fonts_.erase(id);
}

// An earlier default for the id is deleted here, which invalidates pointers that fontOf or
// defaultFontOf returned for it.
void FXStockTable::adoptDefaultFont(FXuint id, std::unique_ptr<FX::FXFont> font) {
  defaultFonts_[id] = std::move(font);
}

FX::FXFont* FXStockTable::defaultFontOf(FXuint id) const {
  auto it = defaultFonts_.find(id);
  return it == defaultFonts_.end() ? nullptr : it->second.get();
}

void FXStockTable::createFonts() {
  for (auto& entry : defaultFonts_) entry.second->create();
  for (auto& entry : fonts_) entry.second->create();
}

void FXStockTable::destroyFonts() {
  for (auto& entry : defaultFonts_) entry.second->destroy();
}

void FXStockTable::clearDefaultFonts() { defaultFonts_.clear(); }

}  // namespace vfx
