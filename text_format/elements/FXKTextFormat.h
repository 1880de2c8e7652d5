// FXKTextFormat: the base of every markup element.
//
// The parser calls an element's open on an opening tag and its close on a
// closing or self-closing one, with the tag's FormatContext, and acts on the
// FormatCommand it answers. The base also reads attribute values: tokens
// come as name, value pairs after the tag name, the first matching name
// decides, and values are used as written.
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTFORMAT_H
#define VELMORA_TEXT_FORMAT_FXKTEXTFORMAT_H

#include <string>

#include "platform/fox/vfx.h"
#include "text_format/document/FXKTextLayout.h"
#include "text_format/markup/FormatContext.h"

class FXKTextFormat {
public:
  virtual int open(FormatContext& context) = 0;
  virtual int close(FormatContext& context) = 0;
  /// A query no caller asks; kept as the classes answer it.
  virtual bool isSimple() const { return false; }
  virtual ~FXKTextFormat() = default;

  /// The value after the first token equal to `name`, or `fallback`.
  static vfx::FXWString getAttribute(const FormatContext& context, const vfx::FXWString& name,
                                     const vfx::FXWString& fallback = vfx::FXWString());
  /// The same by a name written in the code, compared where it stands.
  static vfx::FXWString getAttribute(const FormatContext& context, const char16_t* name,
                                     const vfx::FXWString& fallback = vfx::FXWString());
  /// The index of the value after the first token equal to `name`; 0 when
  /// there is none.
  static int findAttribute(const FormatContext& context, const char16_t* name);
  /// Whether `token` holds exactly `name`.
  static bool is(const vfx::FXWString& token, const char16_t* name);
  /// Whether a token equal to `name` has a value after it.
  static bool hasAttribute(const FormatContext& context, const char16_t* name) {
    return findAttribute(context, name) != 0;
  }
  /// The value as 8-bit text; an absent attribute gives `fallback`.
  static std::string getAttributeString(const FormatContext& context, const char16_t* name, const char* fallback);
  /// A size through parseSize; `fallback` (and the unit left alone) when
  /// the attribute is absent.
  static FXuint getSizeAttribute(FormatContext& context, const char16_t* name, FXuint fallback);
  /// The number at the start of `value` (saturated at the markup's largest
  /// size); a "pt" or "px" suffix sets the unit of the current box.
  static FXuint parseSize(FormatContext& context, const vfx::FXWString& value);
  /// The value of `file`, else `href`, else `src`.
  static vfx::FXWString getImageSource(const FormatContext& context);
  /// Inserts `object` at the context's position and moves the position past
  /// it; the layout owns `object` from here on.
  static void insertPrimitive(FormatContext& context, FXKTextLayout::primitive* object);
  /// Whether `value` is "true" or starts with a non-zero number.
  static bool isTrueValue(const vfx::FXWString& value);
  /// The unsigned number at the start of `value`, at most `limit`.
  static FXuint boundedNumber(const vfx::FXWString& value, FXuint limit);
};

#endif
