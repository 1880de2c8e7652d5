// Our message format against ICU's MessageFormat on the same texts, timed
// in one loop (bench/common/paired_timing.h):
//
//   Kept/...        our formatter kept, against ICU's parsed once and reused;
//   PerMessage/...  a formatter made per message, as the module's callers
//                   use it, against ICU's reused one and ICU's made per
//                   message.
//
// The texts are "{0} of {1}", a grouped number, and the catalogue's own
// patterns: the countdown's choice (arguments 0, 1 and 5), the internal
// error text, the error dialog's heading and the Russian countdown's forms.
// ICU gets the same text in its own syntax where ours differs (a plural in
// place of a concord).
#include "bench/common/paired_timing.h"
#include "processor/format/message_format.h"
#include "processor/utils/variant.h"

#include <benchmark/benchmark.h>

#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/msgfmt.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Processor::Variant;

// Times the module's message formatter and ICU's on one shared table of patterns and arguments. A
// static initializer walks the table and registers two benchmarks for each row, so the table is
// built before main runs. Each benchmark sets ICU's default locale, converts the pattern, parses
// ICU's reused format, and only then hands the rival calls to the paired timer. A row holds the
// same values twice, once in each library's argument type, and both lists must keep the same order
// because the patterns address arguments by position.
struct Case {
  const char* name;
  const char* locale;
  const char16_t* ours;
  const char16_t* icu;
  std::vector<Variant> arguments;
  std::vector<icu::Formattable> icuArguments;
};

icu::Formattable Text(const char16_t* text) { return icu::Formattable(icu::UnicodeString(text)); }

// With ICU's choice rules 0 adds nothing after the colon and a space, 1 gives "1 second", and 5
// lies above the last limit and gives "5 seconds".
const char16_t kCountdown[] = u"Remaining: {0, choice, 0#|1#1 second|1<{0} seconds}";
const char16_t kIcuCountdown[] = u"Remaining: {0,choice,0#|1#1 second|1<{0} seconds}";
// Argument 1 switches the bracketed reason on. At 0 argument 2 is not referred to, which is why
// the row "internal_error/0" can leave it out.
const char16_t kInternal[] = u"Internal error: {0} {1, choice, 0#|0<({2})}";
const char16_t kIcuInternal[] = u"Internal error: {0} {1,choice,0#|0<({2})}";
const char16_t kHeading[] = u"{0, choice, 0#|0<{5}{1}: }{2}</bold>{3, choice, 0#|0<\n\n{4}}";
const char16_t kIcuHeading[] = u"{0,choice,0#|0<{5}{1}: }{2}</bold>{3,choice,0#|0<\n\n{4}}";
const char16_t kReturn[] =
    u"\u0412\u043e\u0437\u0432\u0440\u0430\u0442 \u0447\u0435\u0440\u0435\u0437 {0, concord, 0#{0} "
    u"\u0441\u0435\u043a\u0443\u043d\u0434\u0443|1#{0} \u0441\u0435\u043a\u0443\u043d\u0434\u044b|2#{0} "
    u"\u0441\u0435\u043a\u0443\u043d\u0434}";
// The forms one, few and other line up with our texts 0, 1 and 2. In ICU's Russian rules 5 belongs
// to "many", which is not listed here, so it takes "other".
const char16_t kIcuReturn[] =
    u"\u0412\u043e\u0437\u0432\u0440\u0430\u0442 \u0447\u0435\u0440\u0435\u0437 {0,plural,one{# "
    u"\u0441\u0435\u043a\u0443\u043d\u0434\u0443} few{# \u0441\u0435\u043a\u0443\u043d\u0434\u044b} other{# "
    u"\u0441\u0435\u043a\u0443\u043d\u0434}}";

// Formattable has no unsigned constructor, so our uint32_t values are int32_t on ICU's side; keep
// them within its range.
std::vector<Case> Cases() {
  const Variant boom(u"Cannot read the menu"), why(u"the file is damaged");
  return {
      {"of", "en_US", u"{0} of {1}", u"{0} of {1}", {Variant(uint32_t(3)), Variant(uint32_t(7))},
       {icu::Formattable(int32_t(3)), icu::Formattable(int32_t(7))}},
      {"number", "en_US", u"{0,number}", u"{0,number}", {Variant(int32_t(1234567))},
       {icu::Formattable(int32_t(1234567))}},
      {"choice/0", "en_US", kCountdown, kIcuCountdown, {Variant(uint32_t(0))}, {icu::Formattable(int32_t(0))}},
      {"choice/1", "en_US", kCountdown, kIcuCountdown, {Variant(uint32_t(1))}, {icu::Formattable(int32_t(1))}},
      {"choice/5", "en_US", kCountdown, kIcuCountdown, {Variant(uint32_t(5))}, {icu::Formattable(int32_t(5))}},
      {"internal_error/0", "en_US", kInternal, kIcuInternal, {boom, Variant(int32_t(0))},
       {Text(u"Cannot read the menu"), icu::Formattable(int32_t(0))}},
      {"internal_error/1", "en_US", kInternal, kIcuInternal, {boom, Variant(int32_t(1)), why},
       {Text(u"Cannot read the menu"), icu::Formattable(int32_t(1)), Text(u"the file is damaged")}},
      {"error_heading", "en_US", kHeading, kIcuHeading,
       {Variant(uint32_t(1)), Variant(u"Error"), Variant(u"The menu could not be read."), Variant(uint32_t(1)),
        Variant(u"Line 3, column 9"), Variant(u"<bold>")},
       {icu::Formattable(int32_t(1)), Text(u"Error"), Text(u"The menu could not be read."),
        icu::Formattable(int32_t(1)), Text(u"Line 3, column 9"), Text(u"<bold>")}},
      {"ru_concord/1", "ru_RU", kReturn, kIcuReturn, {Variant(uint32_t(1))}, {icu::Formattable(int32_t(1))}},
      {"ru_concord/5", "ru_RU", kReturn, kIcuReturn, {Variant(uint32_t(5))}, {icu::Formattable(int32_t(5))}},
  };
}

// The default is process-wide and stays until the next call, so each benchmark sets it before
// creating a formatter. ICU's formats get their locale explicitly, while CreateMessageFormat is
// given none.
void SetLocale(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale(name), status);
}

class IcuKept {
public:
  explicit IcuKept(const Case& c) : m_case(c), m_format(icu::UnicodeString(c.icu), icu::Locale(c.locale), m_status) {
    // A pattern ICU refuses stops the run, so a quick failure is never timed as a format. Mere
    // warnings, such as a locale fallback, pass U_FAILURE.
    if (U_FAILURE(m_status))
      std::abort();
  }
  void operator()() {
    // ICU appends to the string it is given, so a reused one would grow with each call.
    icu::UnicodeString output;
    icu::FieldPosition position;
    UErrorCode status = U_ZERO_ERROR;
    m_format.format(m_case.icuArguments.data(), static_cast<int32_t>(m_case.icuArguments.size()), output, position,
                    status);
    benchmark::DoNotOptimize(output);
  }

private:
  const Case& m_case;
  // Must stay declared before m_format: members are initialised in this order, and the format's
  // constructor both reads and writes the status.
  UErrorCode m_status = U_ZERO_ERROR;
  icu::MessageFormat m_format;
};

// Parsing the pattern and building the locale both fall inside the timed call.
void IcuPerMessage(const Case& c) {
  UErrorCode status = U_ZERO_ERROR;
  icu::MessageFormat format(icu::UnicodeString(c.icu), icu::Locale(c.locale), status);
  icu::UnicodeString output;
  icu::FieldPosition position;
  format.format(c.icuArguments.data(), static_cast<int32_t>(c.icuArguments.size()), output, position, status);
  benchmark::DoNotOptimize(output);
}

// The pattern goes in with every call, even to a kept formatter, whereas IcuKept took its pattern
// at construction.
void OursWith(Processor::MessageFormat& format, const Case& c, const icu::UnicodeString& pattern) {
  icu::UnicodeString output;
  format.Format(output, pattern, c.arguments.data(), static_cast<int32_t>(c.arguments.size()));
  benchmark::DoNotOptimize(output);
}

void Kept(benchmark::State& state, const Case& c) {
  SetLocale(c.locale);
  const icu::UnicodeString pattern(c.ours);
  auto format = Processor::CreateMessageFormat();
  IcuKept icu(c);
  // std::ref passes the object itself; a plain copy would duplicate the parsed format.
  velmora_bench::TimePaired(state, 64, [&] { OursWith(*format, c, pattern); }, {{"icu_kept", std::ref(icu)}});
}

void PerMessage(benchmark::State& state, const Case& c) {
  SetLocale(c.locale);
  const icu::UnicodeString pattern(c.ours);
  IcuKept icu(c);
  velmora_bench::TimePaired(
      state, 64,
      [&] {
        // Made inside the closure, so creating and destroying the formatter counts in every call.
        auto format = Processor::CreateMessageFormat();
        OursWith(*format, c, pattern);
      },
      {{"icu_kept", std::ref(icu)}, {"icu_per_message", [&] { IcuPerMessage(c); }}});
}

const std::vector<Case>& AllCases() {
  static const std::vector<Case> cases = Cases();
  return cases;
}

// The value is only a carrier: the work is the initializer's side effect, giving names such as
// "Kept/choice/5" and "PerMessage/choice/5".
const bool kRegistered = [] {
  for (const Case& c : AllCases()) {
    benchmark::RegisterBenchmark((std::string("Kept/") + c.name).c_str(), Kept, c);
    benchmark::RegisterBenchmark((std::string("PerMessage/") + c.name).c_str(), PerMessage, c);
  }
  return true;
}();

} // namespace
