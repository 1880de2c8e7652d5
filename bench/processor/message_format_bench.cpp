// Our message format against ICU's on the catalogue's typical patterns: a
// plain "{0} of {1}", a choice with a nested argument and a grouped number.
// Each pair runs once with a formatter made per message, as the module's
// callers use it, and once with the formatter kept.
#include "processor/format/message_format.h"
#include "processor/utils/variant.h"

#include <benchmark/benchmark.h>

#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/msgfmt.h>

#include <memory>

namespace {

using Processor::Variant;

struct EnglishLocale {
  EnglishLocale() {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
  }
};
const EnglishLocale kEnglish;

const icu::UnicodeString kOfPattern(u"{0} of {1}");
const icu::UnicodeString kChoicePattern(u"Remaining: {0, choice, 0#|1#1 second|1<{0} seconds}");
// ICU's choice reads the nested argument the same way.
const icu::UnicodeString kIcuChoicePattern(u"Remaining: {0,choice,0#|1#1 second|1<{0} seconds}");
const icu::UnicodeString kNumberPattern(u"{0,number}");

void OursPerMessage(benchmark::State& state, const icu::UnicodeString& pattern, std::vector<Variant> arguments) {
  for (auto _ : state) {
    auto format = Processor::CreateMessageFormat();
    icu::UnicodeString output;
    format->Format(output, pattern, arguments.data(), static_cast<int32_t>(arguments.size()));
    benchmark::DoNotOptimize(output);
  }
}

void OursKept(benchmark::State& state, const icu::UnicodeString& pattern, std::vector<Variant> arguments) {
  auto format = Processor::CreateMessageFormat();
  for (auto _ : state) {
    icu::UnicodeString output;
    format->Format(output, pattern, arguments.data(), static_cast<int32_t>(arguments.size()));
    benchmark::DoNotOptimize(output);
  }
}

void IcuPerMessage(benchmark::State& state, const icu::UnicodeString& pattern, std::vector<icu::Formattable> arguments) {
  for (auto _ : state) {
    UErrorCode status = U_ZERO_ERROR;
    icu::MessageFormat format(pattern, status);
    icu::UnicodeString output;
    icu::FieldPosition position;
    format.format(arguments.data(), static_cast<int32_t>(arguments.size()), output, position, status);
    benchmark::DoNotOptimize(output);
  }
}

void IcuKept(benchmark::State& state, const icu::UnicodeString& pattern, std::vector<icu::Formattable> arguments) {
  UErrorCode status = U_ZERO_ERROR;
  icu::MessageFormat format(pattern, status);
  for (auto _ : state) {
    icu::UnicodeString output;
    icu::FieldPosition position;
    format.format(arguments.data(), static_cast<int32_t>(arguments.size()), output, position, status);
    benchmark::DoNotOptimize(output);
  }
}

const std::vector<Variant> kOfArguments{Variant(uint32_t(3)), Variant(uint32_t(7))};
const std::vector<icu::Formattable> kIcuOfArguments{icu::Formattable(int32_t(3)), icu::Formattable(int32_t(7))};
const std::vector<Variant> kChoiceArguments{Variant(uint32_t(5))};
const std::vector<icu::Formattable> kIcuChoiceArguments{icu::Formattable(int32_t(5))};
const std::vector<Variant> kNumberArguments{Variant(int32_t(1234567))};
const std::vector<icu::Formattable> kIcuNumberArguments{icu::Formattable(int32_t(1234567))};

BENCHMARK_CAPTURE(OursPerMessage, of, kOfPattern, kOfArguments);
BENCHMARK_CAPTURE(IcuPerMessage, of, kOfPattern, kIcuOfArguments);
BENCHMARK_CAPTURE(OursKept, of, kOfPattern, kOfArguments);
BENCHMARK_CAPTURE(IcuKept, of, kOfPattern, kIcuOfArguments);

BENCHMARK_CAPTURE(OursPerMessage, choice, kChoicePattern, kChoiceArguments);
BENCHMARK_CAPTURE(IcuPerMessage, choice, kIcuChoicePattern, kIcuChoiceArguments);
BENCHMARK_CAPTURE(OursKept, choice, kChoicePattern, kChoiceArguments);
BENCHMARK_CAPTURE(IcuKept, choice, kIcuChoicePattern, kIcuChoiceArguments);

BENCHMARK_CAPTURE(OursPerMessage, number, kNumberPattern, kNumberArguments);
BENCHMARK_CAPTURE(IcuPerMessage, number, kNumberPattern, kIcuNumberArguments);
BENCHMARK_CAPTURE(OursKept, number, kNumberPattern, kNumberArguments);
BENCHMARK_CAPTURE(IcuKept, number, kNumberPattern, kIcuNumberArguments);

} // namespace
