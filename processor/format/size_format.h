#ifndef VELMORA_PROCESSOR_FORMAT_SIZE_FORMAT_H
#define VELMORA_PROCESSOR_FORMAT_SIZE_FORMAT_H

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <memory>

namespace Processor {

class NumberFormat;

// The size units, powers of 1024; DSU__SIZE as a unit argument asks for the
// unit to be chosen from the size.
enum DiskSizeUnit : int {
  DSU_BYTES = 0,
  DSU_KB = 1,
  DSU_MB = 2,
  DSU_GB = 3,
  DSU_TB = 4,
  DSU__SIZE = 5,
};
// Fraction digits a size is written with: 0 to DISK_SIZE_FORMAT_COUNT - 1.
constexpr int DISK_SIZE_FORMAT_COUNT = 4;

// Sizes in bytes with a unit of powers of 1024 and about four significant
// digits, the unit names taken from the catalogue; and such texts read back.
class SizeFormat {
public:
  // Replaces `output` with `bytes` in `unit` (DSU__SIZE: chosen) with at
  // most `fractionDigits` fraction digits (-1: chosen); returns its length.
  virtual std::int32_t Format(icu::UnicodeString& output, double bytes, int unit, int fractionDigits) = 0;
  // Reads "<number>[blanks]<unit name>" from the start of `text`, any case.
  // A number without a unit name is in `defaultUnit`; with DSU__SIZE it is
  // no size: 0, and `consumed` is not written. Otherwise stores in
  // `consumed` (when given) the units read. Text without a number gives 0.
  virtual double Parse(const icu::UnicodeString& text, std::int32_t* consumed, int defaultUnit) = 0;
  // The smallest unit, not below `minimumUnit`, that keeps `bytes` at or
  // below 999 of it; TB for anything larger, and for NaN.
  virtual int ChooseUnit(double bytes, int minimumUnit) = 0;
  // The fraction digits that give about four significant digits for
  // `bytes` in `unit`, at most `maximum`.
  virtual int ChooseDecimals(double bytes, int unit, int maximum) = 0;
  virtual ~SizeFormat() = default;
};

class SizeFormatImpl final : public SizeFormat {
public:
  SizeFormatImpl();
  ~SizeFormatImpl() override;
  SizeFormatImpl(const SizeFormatImpl&) = delete;
  SizeFormatImpl& operator=(const SizeFormatImpl&) = delete;

  std::int32_t Format(icu::UnicodeString& output, double bytes, int unit, int fractionDigits) override;
  double Parse(const icu::UnicodeString& text, std::int32_t* consumed, int defaultUnit) override;
  int ChooseUnit(double bytes, int minimumUnit) override;
  int ChooseDecimals(double bytes, int unit, int maximum) override;
  // The text of Format into `destination`, copied only when it fits
  // `capacity`; returns the whole text's length.
  std::int32_t FormatToBuffer(char16_t* destination, std::int32_t capacity, double bytes, int unit,
                              int fractionDigits);

private:
  std::unique_ptr<NumberFormat> m_parser;
  std::array<std::unique_ptr<NumberFormat>, DISK_SIZE_FORMAT_COUNT> m_formats;
  // The unit names trimmed and upper-cased, for parsing.
  std::array<icu::UnicodeString, DSU__SIZE> m_parseNames;
  std::array<double, DSU__SIZE> m_factors;
  std::array<double, DSU__SIZE> m_limits;
};

std::unique_ptr<SizeFormatImpl> CreateSizeFormat();

// The unit names (" bytes", " KB", ...) as the catalogue gave them when a
// size was first formatted in this process; kept for the process's life.
const icu::UnicodeString& SizeUnitName(int unit);

} // namespace Processor

#endif
