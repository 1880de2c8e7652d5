/*
 * Converts between 8-bit text and UTF-16 through ICU converters. The conversion methods first take
 * a Lease from Acquire, which either lends the object's own converter or owns a fresh clone of a
 * shared one, and they treat a lease without a converter as failure. The fallback mode is kept in
 * the object, because a clone does not live past its lease and has to be set up again. Errors from
 * ICU come out as a count of 0 or an empty string.
 */
#include "processor/convert/converter_icu.h"

#include "core/common/locale_state.h"

#include <cstring>
#include <limits>

namespace Processor {

namespace {

// Multiplies in 64 bits and stops at the int32 maximum: 1000000000 units at 3 bytes each give
// 2147483647 instead of a negative number.
std::int32_t Multiply(std::int32_t units, std::int32_t perUnit) {
  if (units <= 0 || perUnit <= 0)
    return 0;
  const std::int64_t bytes = static_cast<std::int64_t>(units) * perUnit;
  return bytes > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                          : static_cast<std::int32_t>(bytes);
}

} // namespace

ConverterICU::ConverterICU() : m_converter(Common::OpenDefaultConverter()) {}

icu::UnicodeString DecodeDefaultText(const char* bytes, std::int32_t count) {
  icu::UnicodeString text;
  if (!bytes)
    return text;
  // A negative count means that the bytes end at a NUL.
  if (count < 0)
    count = static_cast<std::int32_t>(std::strlen(bytes));
  IcuConverterHandle converter(Common::OpenDefaultConverter());
  if (!converter || count == 0)
    return text;
  UErrorCode status = U_ZERO_ERROR;
  text = icu::UnicodeString(bytes, count, converter.get(), status);
  // ICU can leave the string bogus on failure; remove() turns it into an ordinary empty one.
  if (U_FAILURE(status))
    text.remove();
  return text;
}

// Leaves `owned` empty, which tells FromUnicode that the converter is lent and already has its
// callback. The lease must not outlive this object.
ConverterICU::Lease ConverterICU::Acquire() const {
  Lease lease;
  lease.converter = m_converter.get();
  return lease;
}

bool ConverterICU::ApplyFallback(UConverter* converter) const {
  if (!converter)
    return false;
  UConverterFromUCallback callback = nullptr;
  switch (m_fallback) {
  // -1 leaves the converter's present callback in place and counts as success.
  case -1:
    return true;
  case 0:
    callback = UCNV_FROM_U_CALLBACK_SUBSTITUTE;
    break;
  case 1:
    callback = UCNV_FROM_U_CALLBACK_SKIP;
    break;
  case 2:
    callback = UCNV_FROM_U_CALLBACK_STOP;
    break;
  default:
    return false;
  }
  UErrorCode status = U_ZERO_ERROR;
  // The null arguments say that the callback needs no context and that the previous one is not
  // wanted back.
  ucnv_setFromUCallBack(converter, callback, nullptr, nullptr, nullptr, &status);
  return U_SUCCESS(status);
}

bool ConverterICU::SetFallback(std::int32_t mode) {
  if (mode < 0 || mode > 2)
    return false;
  Lease lease = Acquire();
  if (!lease.converter)
    return false;
  // Recorded before it is applied: on a leased clone the setting is lost with the lease, and
  // FromUnicode applies the recorded mode to the next one.
  m_fallback = mode;
  return ApplyFallback(lease.converter);
}

std::int32_t ConverterICU::GetMaxBytes(std::int32_t units) const {
  Lease lease = Acquire();
  // ICU answers with the most bytes one UTF-16 unit can take, for UTF-8 3, so 10 units give 30.
  return lease.converter ? Multiply(units, ucnv_getMaxCharSize(lease.converter)) : 0;
}

std::int32_t ConverterICU::GetMaxBytes(const icu::UnicodeString& text) const { return GetMaxBytes(text.length()); }

std::int32_t ConverterICU::ToUnicode(char16_t* destination, std::int32_t capacity, const char* bytes,
                                     std::int32_t count) {
  Lease lease = Acquire();
  if (!lease.converter || !destination || capacity <= 0 || !bytes || count <= 0)
    return 0;
  UErrorCode status = U_ZERO_ERROR;
  // When the output does not fit, ICU returns the length it would need together with an error, so
  // `written` means nothing until the status is checked.
  const std::int32_t written = ucnv_toUChars(lease.converter, destination, capacity, bytes, count, &status);
  ucnv_resetToUnicode(lease.converter);
  // A text that fills the buffer exactly is complete; only the terminating
  // 0 is missing, which nobody asked for.
  if (U_FAILURE(status))
    return 0;
  return written;
}

std::int32_t ConverterICU::ToUnicodeString(icu::UnicodeString& destination, const char* bytes, std::int32_t count) {
  Lease lease = Acquire();
  if (!lease.converter || !bytes || count <= 0) {
    destination.remove();
    return 0;
  }
  UErrorCode status = U_ZERO_ERROR;
  destination = icu::UnicodeString(bytes, count, lease.converter, status);
  // Returns the converter to its initial decoding state for the next user, whether or not this
  // text decoded.
  ucnv_resetToUnicode(lease.converter);
  if (U_FAILURE(status))
    destination.remove();
  return destination.length();
}

std::int32_t ConverterICU::FromUnicode(char* destination, std::int32_t capacity, const char16_t* units,
                                       std::int32_t count) {
  Lease lease = Acquire();
  if (!lease.converter || !destination || capacity <= 0 || !units || count <= 0)
    return 0;
  // A clone comes from the shared converter and does not know this object's mode. A lent converter
  // was set in SetFallback. In mode 2, a character the encoding lacks makes the conversion below
  // fail, and the result is 0.
  if (lease.owned && !ApplyFallback(lease.converter))
    return 0;
  UErrorCode status = U_ZERO_ERROR;
  const std::int32_t written = ucnv_fromUChars(lease.converter, destination, capacity, units, count, &status);
  ucnv_resetFromUnicode(lease.converter);
  if (U_FAILURE(status))
    return 0;
  return written;
}

std::int32_t ConverterICU::FromUnicodeString(char* destination, std::int32_t capacity,
                                             const icu::UnicodeString& text) {
  if (text.isBogus())
    return 0;
  // The buffer need not end in a NUL, so the length goes with it.
  return FromUnicode(destination, capacity, text.getBuffer(), text.length());
}

// Works on a clone because an ICU converter carries state and must not be used by two threads at
// once; the shared one is only copied from. Any source other than kUtf8 means the default code
// page.
ConverterICU::Lease ConverterStd::Acquire() const {
  Lease lease;
  UConverter* shared = m_source == kUtf8 ? Common::GetUtf8Converter() : Common::GetDefaultCodepageConverter();
  if (!shared)
    return lease;
  UErrorCode status = U_ZERO_ERROR;
  lease.owned.reset(ucnv_clone(shared, &status));
  if (U_FAILURE(status))
    lease.owned.reset();
  // Null when cloning failed, which callers see as no converter. The pointer stays valid only
  // while `owned` lives, and both leave together in the lease.
  lease.converter = lease.owned.get();
  return lease;
}

} // namespace Processor
