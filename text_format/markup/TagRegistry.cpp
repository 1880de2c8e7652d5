/*
 * Fills a map from tag names to element objects and uses it to turn the raw text of one tag into a
 * call on the matching element. The init call must come first, because lookups read the map as it
 * stands and never fill it. From then on processTag cuts the tag into the caller's tokens, lowers
 * and trims the name, looks it up, and passes the element the context with those tokens. The
 * element's answer goes back to the caller as a command code.
 */
#include "text_format/markup/TagRegistry.h"

#include <memory>

#include <unicode/locid.h>

#include "text_format/document/FXKTextLayout.h"

#include "text_format/elements/FXKTextFormatBlocks.h"
#include "text_format/elements/FXKTextFormatColor.h"
#include "text_format/elements/FXKTextFormatControl.h"
#include "text_format/elements/FXKTextFormatGraphic.h"
#include "text_format/elements/FXKTextFormatInline.h"
#include "text_format/elements/FXKTextFormatLink.h"
#include "text_format/elements/FXKTextFormatSimple.h"

namespace {

// The registry, and the elements it owns until the program ends.
struct Registry {
  std::map<vfx::FXWString, FXKTextFormat*> names;
  bool built = false;
  ~Registry() {
    // Every entry is deleted, so no two names may share one element object.
    for (auto& entry : names) delete entry.second;
  }
};

Registry& registry() {
  static Registry the;
  return the;
}

// The slot is a reference into the map, null for a new name. Adding a name twice deletes the
// earlier element and keeps the later one.
void add(const char16_t* name, FXKTextFormat* element) {
  FXKTextFormat*& slot = TagRegistry::registrySlot(name);
  delete slot;
  slot = element;
}

template <class Element, class... Args>
void addAll(std::initializer_list<const char16_t*> names, Args... args) {
  // Each alias gets an instance of its own, so "b" and "bold" can be deleted separately.
  for (const char16_t* name : names) add(name, new Element(args...));
}

constexpr char16_t kBlank = u' ';
constexpr char16_t kEquals = u'=';

// Names are ASCII but for what markup may put there: those are lowered
// without a locale's rules, the rest by the root locale's.
void lowerName(vfx::FXWString& name) {
  for (int i = 0; i < name.length(); ++i) {
    const char16_t c = name.charAt(i);
    if (c >= 0x80) {
      // One character outside ASCII sends the whole name through ICU, which may change its length,
      // so the loop ends here.
      name.toLower(icu::Locale::getRoot());
      return;
    }
  }
  for (int i = 0; i < name.length(); ++i) {
    const char16_t c = name.charAt(i);
    if (c >= u'A' && c <= u'Z') name.setCharAt(i, static_cast<char16_t>(c + 32));
  }
}

bool isQuote(char16_t c) { return c == u'\'' || c == u'"' || c == 0xF800; }

}  // namespace

void TagRegistry::init() {
  Registry& r = registry();
  if (r.built) return;
  r.built = true;
  using Simple = FXKTextFormatSimple;
  using Outline = FXKTextFormatSimpleOutline;
  addAll<Simple>({u"text"}, 0u, 0u, 0, 0);
  addAll<Simple>({u"dmx:text"}, 0u, 0u, FORMAT_BLOCK_END, 0);
  addAll<Simple>({u"left"}, 0u, TEXT_ALIGN_MASK, FORMAT_BLOCK_END, 0);
  addAll<Simple>({u"center"}, FXuint(TEXT_ALIGN_CENTER), TEXT_ALIGN_MASK, FORMAT_BLOCK_END, 0);
  addAll<Simple>({u"center_y"}, FXuint(TEXT_VALIGN_CENTER), TEXT_VALIGN_MASK, FORMAT_BLOCK_END, 0);
  addAll<Simple>({u"width", u"justify"}, FXuint(TEXT_ALIGN_JUSTIFY), TEXT_ALIGN_MASK, FORMAT_BLOCK_END, 0);
  addAll<Simple>({u"right"}, FXuint(TEXT_ALIGN_RIGHT), TEXT_ALIGN_MASK, FORMAT_BLOCK_END, 0);
  addAll<Outline>({u"bold", u"b"}, FXuint(TEXT_BOLD));
  addAll<Outline>({u"light"}, FXuint(TEXT_LIGHT));
  addAll<Outline>({u"italic", u"i"}, FXuint(TEXT_ITALIC));
  addAll<Outline>({u"shadow"}, FXuint(TEXT_SHADOW));
  addAll<Outline>({u"underline", u"u"}, FXuint(TEXT_UNDERLINE));
  addAll<FXKTextFormatIndent>({u"indent"});
  addAll<FXKTextFormatBackground>({u"background"});
  addAll<FXKTextFormatForeground>({u"foreground"});
  addAll<FXKTextFormatBackColor>({u"backcolor"});
  addAll<FXKTextFormatBackImage>({u"backimage", u"bgimage"});
  addAll<FXKTextFormatTextColor>({u"textcolor"});
  addAll<FXKTextFormatLink>({u"link", u"a"});
  addAll<Simple>({u"nowrap", u"nobr"}, FXuint(TEXT_NOWRAP), 0u, FORMAT_NOWRAP, 0);
  addAll<FXKTextFormatHotkey>({u"hotkey"});
  addAll<FXKTextFormatTabpoint>({u"tabpoint"});
  addAll<FXKTextFormatTab>({u"tab"});
  addAll<FXKTextFormatRow>({u"row", u"tr"});
  addAll<FXKTextFormatColumn>({u"column", u"col", u"td"});
  addAll<FXKTextFormatTable>({u"table"});
  addAll<FXKTextFormatLayer>({u"layer"});
  addAll<FXKTextFormatDiv>({u"div"});
  addAll<FXKTextFormatFont>({u"font"});
  addAll<FXKTextFormatImage>({u"image", u"img"});
  addAll<FXKTextFormatAnimation>({u"animation"});
  addAll<FXKTextFormatIcon>({u"icon"});
  addAll<FXKTextFormatBinaryIconSource>({u"icon-src"});
  addAll<FXKTextFormatBinaryIconOverlay>({u"icon-overlay"});
  addAll<FXKTextFormatWaterImage>({u"waterimage"});
  addAll<FXKTextFormatSeparator>({u"separator", u"hr"});
  addAll<FXKTextFormatVPad>({u"vpad"});
  addAll<FXKTextFormatAnchor>({u"anchor"});
  addAll<Simple>({u"\\n", u"endl", u"br"}, 0u, 0u, 0, FORMAT_LINE_BREAK);
  addAll<FXKTextFormatParagraph>({u"p"});
  addAll<FXKTextFormatControl>({u"control"});
  addAll<FXKTextFormatHTML>({u"html"});
  addAll<FXKTextFormatStyle>({u"style"});
  addAll<FXKTextFormatContext>({u"context"});
}

// The match is exact and case-sensitive, so the caller lowers the name first. Unlike registrySlot,
// a miss adds nothing to the map.
FXKTextFormat* TagRegistry::find(const vfx::FXWString& name) {
  const auto& names = registry().names;
  auto it = names.find(name);
  return it == names.end() ? nullptr : it->second;
}

const std::map<vfx::FXWString, FXKTextFormat*>& TagRegistry::names() { return registry().names; }

FXKTextFormat*& TagRegistry::registrySlot(const vfx::FXWString& name) { return registry().names[name]; }

int TagRegistry::processTag(const char16_t* tag, int count, FormatContext& context, vfx::FXWString* tokens) {
  // The caller reuses its tokens from tag to tag and takeSpan only appends, so leftovers would run
  // into the new text.
  for (int i = 0; i < kMaxTagTokens; ++i)
    if (!tokens[i].isEmpty()) tokens[i].remove();
  int last = 0;
  const bool closing = count > 0 && tag[0] == u'/';
  bool selfClosing = false;
  if (closing) {
    // A closing tag is not cut: all that follows the slash is the name, and last stays 0.
    tokens[0].setTo(tag + 1, count - 1);
  } else {
    if (count > 0 && tag[count - 1] == u'/') {
      --count;
      selfClosing = true;
    }
    // Characters are taken a span at a time: a span ends at a separator or
    // a quote character, which is never stored.
    char16_t quote = 0;
    int span = 0;
    // Appending lets quoted and bare pieces join into one token: a'b'c gives abc. For img src='a
    // b'/ the tokens are img, src and "a b", with last at 2.
    auto takeSpan = [&](int end) {
      if (end > span) tokens[last].append(tag + span, end - span);
      span = end + 1;
    };
    int k = 0;
    for (; k < count; ++k) {
      const char16_t c = tag[k];
      // Each separator outside quotes starts a new token, so two blanks in a row leave an empty
      // one between them.
      if (!quote && (c == kBlank || c == kEquals)) {
        takeSpan(k);
        if (last == kMaxTagTokens - 1) break;
        ++last;
        continue;
      }
      // Inside quotes only the same kind closes; another kind stays in the value as text.
      if (isQuote(c) && (!quote || quote == c)) {
        takeSpan(k);
        quote = quote ? 0 : c;
      }
    }
    // After the break at the token limit k is below count, and the rest of the tag is dropped
    // instead of joining the last token.
    if (k == count) takeSpan(count);
  }
  // Only the name is lowered; the other tokens keep their case.
  lowerName(tokens[0]);
  tokens[0].trim();
  FXKTextFormat* element = find(tokens[0]);
  if (!element) return FORMAT_UNKNOWN;
  context.tokens = tokens;
  context.last = last;
  // The close of an open that the nesting limit refused goes with it.
  if (closing && context.layout && context.layout->takeRefusedClose(tokens[0])) return FORMAT_NONE;
  if (closing) return element->close(context);
  const int opened = element->open(context);
  // A self-closing tag answers with the close's code, and the code from open is dropped.
  return selfClosing ? element->close(context) : opened;
}
