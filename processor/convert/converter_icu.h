#ifndef VELMORA_PROCESSOR_CONVERT_CONVERTER_ICU_H
#define VELMORA_PROCESSOR_CONVERT_CONVERTER_ICU_H

#include "processor/convert/converter.h"

#include <unicode/ucnv.h>

namespace Processor {

// Owns an ICU converter handle and closes it.
struct IcuConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using IcuConverterHandle = std::unique_ptr<UConverter, IcuConverterCloser>;

// Conversions through an ICU converter. Kind 0 owns a converter for ICU's
// default encoding; the locale-state kinds (ConverterStd) lend one per call.
class ConverterICU : public Converter {
public:
  // Opens the default encoding (see DecodeDefaultText); a converter that cannot be opened
  // converts nothing.
  ConverterICU();

  std::int32_t GetMaxBytes(std::int32_t units) const override;
  std::int32_t GetMaxBytes(const icu::UnicodeString& text) const override;
  std::int32_t ToUnicode(char16_t* destination, std::int32_t capacity, const char* bytes,
                         std::int32_t count) override;
  std::int32_t ToUnicodeString(icu::UnicodeString& destination, const char* bytes, std::int32_t count) override;
  std::int32_t FromUnicode(char* destination, std::int32_t capacity, const char16_t* units,
                           std::int32_t count) override;
  std::int32_t FromUnicodeString(char* destination, std::int32_t capacity, const icu::UnicodeString& text) override;
  bool SetFallback(std::int32_t mode) override;

protected:
  // A converter to use for one call: a fresh one the caller owns, or null
  // with the owned one in `borrowed`.
  struct Lease {
    IcuConverterHandle owned;
    UConverter* converter = nullptr;
  };
  explicit ConverterICU(IcuConverterHandle converter) : m_converter(std::move(converter)) {}
  virtual Lease Acquire() const;
  // Applies the chosen fallback to a converter.
  bool ApplyFallback(UConverter* converter) const;

private:
  IcuConverterHandle m_converter;
  std::int32_t m_fallback = -1;  // -1: ICU's own default
};

// A converter over one of the locale state's shared converters: the DOS
// code page of the interface language, or UTF-8.
//
// The shared converters are closed whenever the locale state is rebuilt,
// so none is kept: each call clones the one current at that moment and
// closes the clone afterwards. ICU converters also keep state between
// calls, which a clone keeps to itself.
class ConverterStd final : public ConverterICU {
public:
  enum Source : int { kCodePage = 0, kUtf8 = 1 };
  explicit ConverterStd(Source source) : ConverterICU(IcuConverterHandle()), m_source(source) {}

protected:
  Lease Acquire() const override;

private:
  Source m_source;
};

} // namespace Processor

#endif
