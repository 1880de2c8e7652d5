// 8-bit text in "the default code page" under the boot loader: the loader's
// DOS code page, even where the host's ICU keeps UTF-8 as its default.
#include "core/common/locale_state.h"
#include "platform/dos/control/pc_control.h"
#include "processor/convert/converter.h"
#include "processor/format/message_format.h"
#include "processor/utils/variant.h"
#include "tests/processor/error_record_fixture.h"

#include <gtest/gtest.h>

#include <unicode/ucnv.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Processor::Variant;
using velmora_test::MakePropertyRecord;
using velmora_test::TestProperties;

// Copies by length, because the buffer of a UnicodeString need not end in a null and may contain
// one.
std::u16string Text(const icu::UnicodeString& text) {
  return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

// The argument is passed as an array of one, so patterns refer to it as {0}.
std::u16string Format(const char16_t* pattern, const Variant& argument) {
  icu::UnicodeString output;
  Processor::CreateMessageFormat()->Format(output, icu::UnicodeString(pattern), &argument, 1);
  return Text(output);
}

// ICU's default converter name, the locale state and the simulated machine are shared by the
// process. Each test starts with the last two reset and leaves all three restored or cleared, so a
// code page set by one test does not reach the next.
class DefaultCodePageTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Kept as a string of its own, since the default it names may change during the test.
    m_converterName = ucnv_getDefaultName();
    dos_sim::resetMachine();
    Common::DestroyLocaleState();
  }
  void TearDown() override {
    Common::DestroyLocaleState();
    ucnv_setDefaultName(m_converterName.c_str());
    dos_sim::resetMachine();
  }
  // The handler answers interrupt 0x21 when AX is 0x3306, giving 3 in BL and 99 in BH, and returns
  // false for other calls. It is installed before the locale state is rebuilt.
  static void RunUnderTheLoader() {
    dos_sim::addInterruptHandler(0x21, [](__dpmi_regs& regs) {
      if (regs.x.ax != 0x3306)
        return false;
      regs.h.bl = 3;
      regs.h.bh = 99;
      return true;
    });
  }

  std::string m_converterName;
};

// One route by which 8-bit text becomes UTF-16, with a name for failure messages.
struct Use {
  const char* what;
  std::function<std::u16string(const std::string& bytes)> decode;
};

// Three routes that must agree on the code page: a direct conversion, a message argument and a
// property of an error record.
const Use kUses[] = {
    {"converter kind 0",
     [](const std::string& bytes) {
       icu::UnicodeString text;
       Processor::CreateConverter(Processor::kConverterDefault)
           ->ToUnicodeString(text, bytes.data(), static_cast<std::int32_t>(bytes.size()));
       return Text(text);
     }},
    {"identifier argument", [](const std::string& bytes) { return Format(u"{0}", Variant::Identifier(bytes)); }},
    {"8-bit error property",
     [](const std::string& bytes) {
       TestProperties properties;
       properties.names = "path";
       properties.narrow = {{"path", bytes}};
       // The reference keeps the record alive until Format has returned.
       Common::ErrorRecordRef record(MakePropertyRecord(0x40001, u"m", "f", "g", 1, properties));
       return Format(u"{0,error,field,path}", Variant::FromError(record.get()));
     }},
};

TEST_F(DefaultCodePageTest, UnderTheLoaderBytesAreReadInItsCodePage) {
  RunUnderTheLoader();
  Common::RebuildLocaleState("en_US", "ibm-850");
  for (const Use& use : kUses) {
    SCOPED_TRACE(use.what);
    EXPECT_EQ(use.decode("gr\x81n"), u"gr\u00FCn");  // 0x81 is "ü" in code page 850
  }
}

// The same rebuild with ibm-850, but no loader handler, must leave the bytes to ICU's default.
TEST_F(DefaultCodePageTest, ElsewhereTheHostsDefaultStays) {
  Common::RebuildLocaleState("en_US", "ibm-850");
  UErrorCode status = U_ZERO_ERROR;
  // The null converter selects ICU's default, so the expectation follows the host. Five bytes are
  // given because ü takes two in UTF-8, and that default would yield four characters.
  const icu::UnicodeString expected("gr\xC3\xBCn", 5, static_cast<UConverter*>(nullptr), status);
  for (const Use& use : kUses) {
    SCOPED_TRACE(use.what);
    EXPECT_EQ(use.decode("gr\xC3\xBCn"), Text(expected));
  }
}

} // namespace
