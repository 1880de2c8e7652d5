// TagRegistry: the elements of the markup by their lower-case tag names, and
// processTag, which cuts one tag into tokens and hands it to its element.
//
// The registry is process-wide, built on the first clear of any layout, and
// lives until the program ends. Elements keep no state of their own, so one
// instance serves every layout.
#ifndef VELMORA_TEXT_FORMAT_TAGREGISTRY_H
#define VELMORA_TEXT_FORMAT_TAGREGISTRY_H

#include <map>

#include "platform/fox/vfx.h"
#include "text_format/markup/FormatContext.h"

class FXKTextFormat;

class TagRegistry {
public:
  /// Builds the registry once; later calls do nothing.
  static void init();

  /// The element of exactly `name`, or null.
  static FXKTextFormat* find(const vfx::FXWString& name);

  /// The registered names in order, for the tools that list them.
  static const std::map<vfx::FXWString, FXKTextFormat*>& names();

  /// The slot of `name`, made empty when missing (used while building).
  static FXKTextFormat*& registrySlot(const vfx::FXWString& name);

  /// Cuts the `count` units at `tag` into tokens, finds the element and
  /// calls its open or close; answers its code, FORMAT_UNKNOWN for a name
  /// that is not registered. `tokens` receives the tokens (kMaxTagTokens).
  static int processTag(const char16_t* tag, int count, FormatContext& context, vfx::FXWString* tokens);
};

#endif
