#include "platform/fox/fxtextadvance.h"

#include <array>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace vfx {

namespace {

constexpr FXint kUnknown = INT_MIN;

// What a font was when its advances were measured: a font deleted and
// another made at the same address differs in one of these.
struct FontKey {
  FXID id = 0;
  FXuint size = 0, weight = 0, slant = 0, setWidth = 0;
  const FXchar* name = nullptr;

  explicit FontKey(const FX::FXFont* font)
      : id(font->id()),
        size(font->getActualSize()),
        weight(font->getActualWeight()),
        slant(font->getActualSlant()),
        setWidth(font->getActualSetWidth()),
        name(font->getActualName().text()) {}
  bool operator==(const FontKey& o) const {
    return id == o.id && size == o.size && weight == o.weight && slant == o.slant && setWidth == o.setWidth &&
           name == o.name;
  }
};

// The advances of one font: the basic plane in pages of 256, made as
// characters of a page are met, the rest by code point.
class Advances {
public:
  explicit Advances(const FontKey& key) : key_(key) {}
  const FontKey& key() const { return key_; }

  /// The advance of a basic-plane character when it was measured before.
  FXint known(char16_t c) const {
    const Page* page = pages_[c >> 8].get();
    return page ? (*page)[c & 0xFF] : kUnknown;
  }

  /// Measures a character the first time it is met.
  FXint of(FX::FXFont* font, UChar32 c) {
    if (c < 0x10000) {
      std::unique_ptr<Page>& page = pages_[static_cast<std::size_t>(c) >> 8];
      if (!page) {
        page = std::make_unique<Page>();
        page->fill(kUnknown);
      }
      FXint& width = (*page)[static_cast<std::size_t>(c) & 0xFF];
      if (width == kUnknown) width = measure(font, c);
      return width;
    }
    auto it = astral_.find(c);
    if (it == astral_.end()) it = astral_.emplace(c, measure(font, c)).first;
    return it->second;
  }

private:
  using Page = std::array<FXint, 256>;

  static FXint measure(FX::FXFont* font, UChar32 c) {
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(bytes, length, U8_MAX_LENGTH, c, error);
    if (error) return 0;
    return font->getTextWidth(bytes, static_cast<FXuint>(length));
  }

  FontKey key_;
  std::array<std::unique_ptr<Page>, 256> pages_;
  std::unordered_map<UChar32, FXint> astral_;
};

// Fonts are used on the GUI thread; each thread keeps its own table, and
// the font it measured last at hand.
struct FontTable {
  std::unordered_map<const FX::FXFont*, std::unique_ptr<Advances>> fonts;
  const FX::FXFont* lastFont = nullptr;
  Advances* last = nullptr;
};

Advances& advancesOf(FX::FXFont* font) {
  thread_local FontTable table;
  const FontKey key(font);
  if (font == table.lastFont && table.last->key() == key) return *table.last;
  std::unique_ptr<Advances>& entry = table.fonts[font];
  if (!entry || !(entry->key() == key)) entry = std::make_unique<Advances>(key);
  table.lastFont = font;
  table.last = entry.get();
  return *table.last;
}

FXint measuredByFox(FX::FXFont* font, const char16_t* units, FXint count) {
  std::string utf8(static_cast<std::size_t>(count) * 3 + 4, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(&utf8[0], static_cast<int32_t>(utf8.size()), &length, units, count, 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) return 0;
  return font->getTextWidth(utf8.data(), static_cast<FXuint>(length));
}

}  // namespace

FXint fxunitswidth(FX::FXFont* font, const char16_t* units, FXint count) {
  if (!font || !units || count <= 0) return 0;
  // FOX ends the program when a font that is not on the display is measured.
  if (!font->id() && font->getApp()->getDisplay()) font->create();
  if (!font->id()) return 0;
  if (font->getAngle() != 0) return measuredByFox(font, units, count);
  Advances& advances = advancesOf(font);
  // Summed wide: Xft adds advances in 16 bits, so FOX's own width of a run
  // past 32 767 pixels wraps; this one is the run's true width.
  std::int64_t width = 0;
  for (FXint i = 0; i < count;) {
    UChar32 c = units[i++];
    if (!U16_IS_SURROGATE(c)) {
      const FXint known = advances.known(static_cast<char16_t>(c));
      width += known != kUnknown ? known : advances.of(font, c);
      continue;
    }
    if (U16_IS_LEAD(c) && i < count && U16_IS_TRAIL(units[i]))
      c = U16_GET_SUPPLEMENTARY(c, units[i++]);
    else
      c = 0xFFFD;
    width += advances.of(font, c);
  }
  return static_cast<FXint>(std::min<std::int64_t>(width, INT32_MAX));
}

}  // namespace vfx
