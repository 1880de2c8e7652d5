// The wide string's conversions to and from the platform's 8-bit code page.
#include <unicode/ucnv.h>

#include <memory>
#include <string>

#include "platform/fox/FXWString.h"

namespace vfx {

namespace {

// Lets the smart pointer close the converter on every return path, including the early ones after
// a failed conversion.
struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// The name is built on the first call, so it can be used while other static objects are still
// being initialised.
std::string& codePage() {
  static std::string name;
  return name;
}

// A converter of its own per call: the code page may change between two
// calls, and an open converter keeps state.
Converter openDefault() {
  UErrorCode status = U_ZERO_ERROR;
  const std::string& name = codePage();
  // A null name asks ICU for its default converter. On failure the callers get null and fall back
  // to a conversion that needs no converter.
  Converter converter(ucnv_open(name.empty() ? nullptr : name.c_str(), &status));
  if (U_FAILURE(status)) return nullptr;
  return converter;
}

}  // namespace

void fxsetansicodepage(const char* name) { codePage() = name ? name : ""; }

std::string fxgetansicodepage() { return codePage(); }

FXWString FXWString::fromANSI(const char* text) {
  if (!text || !*text) return FXWString();
  Converter converter = openDefault();
  if (!converter) return FXWString(icu::UnicodeString(text, -1, US_INV));
  FXWString out;
  UErrorCode status = U_ZERO_ERROR;
  out = icu::UnicodeString(text, -1, converter.get(), status);
  if (U_FAILURE(status)) return FXWString(icu::UnicodeString(text, -1, US_INV));
  return out;
}

std::string FXWString::getANSI() const {
  if (isEmpty() || isBogus()) return std::string();
  Converter converter = openDefault();
  if (!converter) return extract();
  UErrorCode status = U_ZERO_ERROR;
  // This first pass has no buffer and only measures. ICU reports the overflow error along with the
  // needed length, so that status is the expected result here.
  const int32_t needed = ucnv_fromUChars(converter.get(), nullptr, 0, getBuffer(), length(), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return extract();
  std::string out(static_cast<size_t>(needed), '\0');
  status = U_ZERO_ERROR;
  // The buffer has exactly the needed size with no room for a terminator; ICU answers that with a
  // warning, and the string holds its own length.
  ucnv_fromUChars(converter.get(), out.data(), needed, getBuffer(), length(), &status);
  if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) return extract();
  return out;
}

}  // namespace vfx
