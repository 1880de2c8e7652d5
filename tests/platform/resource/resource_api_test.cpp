// The resource layer over a module with an appended archive: lookups by
// language with fallback, refused language codes, language events, streams,
// failures with and without an error chain, and the key table.
#include "platform/resource/resource_api.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/resource/resource_test_hooks.h"

namespace fs = std::filesystem;
using namespace ResourceApi;

namespace {

// Widens byte by byte without decoding UTF-8: ASCII keeps its value and a byte from 0x80 up moves
// to 0xF800 plus the byte, so 0xE9 becomes 0xF8E9 and a two-byte UTF-8 letter becomes two units.
std::u16string Wide(const std::string& text) {
  std::u16string out;
  // The loop variable has to be unsigned: as a signed char a high byte would be negative, fail the
  // 0x80 test and be widened to the wrong unit.
  for (unsigned char c : text) out += char16_t(c >= 0x80 ? 0xF800 + c : c);
  return out;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<char> ReadHostFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteHostFile(const fs::path& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The deleters let a failed assertion leave a test early without leaking. unique_ptr does not call
// them for a null pointer, so a failed open closes nothing.
struct ModuleCloser {
  void operator()(Module* m) const { CloseModule(m); }
};
struct FileCloser {
  void operator()(File* f) const { CloseFile(f); }
};
using ModulePtr = std::unique_ptr<Module, ModuleCloser>;
using FilePtr = std::unique_ptr<File, FileCloser>;

// The text of a resource, or "<missing>".
std::string Load(Module* module, const char* name, const char* language) {
  // 99 is a value no failed lookup should leave behind: the check for 0 below proves that LoadFile
  // wrote the size even though it returned null.
  uint32_t size = 99;
  std::u16string wide = Wide(name);
  // LoadFile hands over an array that the caller releases with delete[], hence the array form of
  // unique_ptr.
  std::unique_ptr<unsigned char[]> bytes(LoadFile(module, wide.c_str(), language, &size));
  if (!bytes) {
    EXPECT_EQ(size, 0u);
    return "<missing>";
  }
  // The size sets the end of the text, not a terminating NUL. An entry that is present but empty
  // has a non-null pointer and gives "", which keeps it apart from "<missing>".
  return std::string(reinterpret_cast<char*>(bytes.get()), size);
}

// The fields of one record of an error blob, as far as the tests look.
struct BlobRecord {
  // A record read from a blob never has code 0, since that value ends the list.
  uint32_t code = 0;
  std::string message;
  std::vector<std::pair<std::string, std::string>> properties;  // 'A' values, or "#<n>"
};

// Decodes a blob strictly; a malformed one fails the test.
std::vector<BlobRecord> DecodeBlob(const unsigned char* p, uint32_t length) {
  // The layout read here is a leading byte of 1, then records of a 4-byte code, 8 skipped bytes, a
  // NUL-terminated message and a list of properties. A code of 0 closes the blob.
  std::vector<BlobRecord> records;
  const unsigned char* end = p + length;
  EXPECT_GE(length, 1u);
  EXPECT_EQ(p[0], 1);
  ++p;
  // Takes the text up to the next NUL and moves p past it. Without a NUL before the end it records
  // a failure and returns an empty string, which also ends the property loop below.
  auto text = [&]() {
    const unsigned char* nul = static_cast<const unsigned char*>(std::memchr(p, 0, end - p));
    EXPECT_NE(nul, nullptr);
    if (!nul) return std::string();
    std::string s(reinterpret_cast<const char*>(p), nul - p);
    p = nul + 1;
    return s;
  };
  while (end - p >= 4) {
    BlobRecord r;
    // Copied rather than read through a cast pointer, because the strings before it leave p at an
    // arbitrary alignment. The bytes are taken in the host's order.
    std::memcpy(&r.code, p, 4);
    p += 4;
    if (r.code == 0) break;
    EXPECT_GE(end - p, 8);
    p += 8;
    r.message = text();
    // Each property is a name, one type byte and a value: 8 raw bytes for 'N', text for the
    // others. An empty name ends the list.
    for (std::string name = text(); !name.empty(); name = text()) {
      char type = char(*p++);
      if (type == 'N') {
        uint64_t v;
        std::memcpy(&v, p, 8);
        p += 8;
        r.properties.emplace_back(name, "#" + std::to_string(v));
      } else {
        EXPECT_TRUE(type == 'A' || type == 'W');
        r.properties.emplace_back(name, text());
      }
    }
    records.push_back(r);
  }
  // The closing code was already stepped over before the break, so p stands exactly at the end.
  // Bytes left over after it fail the test.
  EXPECT_EQ(p, end);
  return records;
}

// The language and the queue of injected failures outlive a single test, so both are reset before
// and after each one. A failed assertion in SetUp keeps the test body from running with a null
// module.
class ResourceApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceTestHooks::ResetLanguage();
    ResourceTestHooks::ClearInjectedFailures();
    module_.reset(OpenModule(Wide(RESOURCE_TEST_MODULE).c_str()));
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    ResourceTestHooks::ResetLanguage();
    ResourceTestHooks::ClearInjectedFailures();
  }
  // Destroyed after the test body has returned, so File objects held in a test's local variables
  // are closed before their module.
  ModulePtr module_;
};

// Load returns the stored bytes as they are, so the expected Portuguese text is spelled out in its
// UTF-8 bytes.
TEST_F(ResourceApiTest, LooksUpTheLanguageFolderFirstThenTheRoot) {
  struct Case {
    const char* language;
    const char* name;
    const char* expected;
  } cases[] = {
      {"de", "greeting.txt", "Hallo"},
      {"pt_BR", "greeting.txt", "Ol\xc3\xa1"},
      {"fr", "greeting.txt", "Hello"},          // no folder: the root's file
      {"en", "greeting.txt", "Hello"},
      {"de", "locales", "en,de,pt_BR"},         // only in the root
      {"de", "gen_bootmenu_dynamic.msg", "de catalogue"},
      {"en", "gen_bootmenu_dynamic.msg", ""},   // present and empty
      {"de", "missing.txt", "<missing>"},
      {"de", "de", "<missing>"},                // a folder is no resource
      {"fr", "de/greeting.txt", "Hallo"},       // names may hold folders
      {"de", "", "<missing>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.name);
    EXPECT_EQ(Load(module_.get(), c.name, c.language), c.expected);
  }
}

TEST_F(ResourceApiTest, NoLanguageMeansTheCurrentOne) {
  EXPECT_STREQ(GetLanguage(), "en");
  EXPECT_EQ(Load(module_.get(), "greeting.txt", nullptr), "Hello");
  ASSERT_TRUE(SetLanguage("de"));
  EXPECT_STREQ(GetLanguage(), "de");
  EXPECT_EQ(Load(module_.get(), "greeting.txt", nullptr), "Hallo");
  FilePtr file(OpenFile(module_.get(), u"greeting.txt", nullptr));
  ASSERT_NE(file, nullptr);
  char buffer[16];
  uint32_t count = 0;
  // Asking for 16 bytes of a 5-byte entry still succeeds. The count, not the return value, tells
  // how much arrived.
  ASSERT_TRUE(ReadFile(file.get(), buffer, sizeof buffer, &count));
  EXPECT_EQ(std::string(buffer, count), "Hallo");
}

// Codes arrive from the boot medium and by TFTP; none of them may name
// anything but a folder of the archive.
TEST_F(ResourceApiTest, RefusesLanguageCodesThatAreNotShortPlainWords) {
  const char* refused[] = {
      "", "../de", "de/..", "..", "de/", "/etc", "de\\x", "C:", "a b", "de\n",
      "d\xc3\xa9", "%2e%2e", "de.", "abcdefghijklmnopq",  // 17 characters
  };
  // A language other than the default is set first, so a refused code that reset the language to
  // "en" would show up.
  ASSERT_TRUE(SetLanguage("de"));
  for (const char* code : refused) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(SetLanguage(code));
    EXPECT_STREQ(GetLanguage(), "de");
    // The root holds a greeting.txt, and "fr", which has no folder, falls back to it. A refused
    // code must not take that path: the lookup fails altogether.
    EXPECT_EQ(Load(module_.get(), "greeting.txt", code), "<missing>");
    EXPECT_EQ(OpenFile(module_.get(), u"greeting.txt", code), nullptr);
  }
  EXPECT_FALSE(SetLanguage(nullptr));
  // Acceptance depends on the form of the code alone, not on a folder for it. The longest one here
  // has 16 characters, one less than the refused one above, and letter case is kept.
  for (const char* accepted : {"pt_BR", "zh-TW", "x", "abcdefghijklmnop", "ZH_tw9"}) {
    SCOPED_TRACE(accepted);
    EXPECT_TRUE(SetLanguage(accepted));
    EXPECT_STREQ(GetLanguage(), accepted);
  }
}

namespace events {
// Handlers are plain functions without arguments, so they report through these globals. They keep
// their values between tests, and a test must zero the counters it uses.
int calls = 0;
std::string seen;
void Record() {
  ++calls;
  seen = GetLanguage();
}
int otherCalls = 0;
void Other() { ++otherCalls; }
// Changes the list of subscribers from inside a notification, the case where a plain walk over
// that list could go wrong.
void UnsubscribesItself() {
  ++otherCalls;
  UnsubscribeLanguageEvents(&UnsubscribesItself);
}
}  // namespace events

TEST_F(ResourceApiTest, NotifiesSubscribersOnceEachAfterTheChange) {
  events::calls = events::otherCalls = 0;
  SubscribeLanguageEvents(&events::Record);
  SubscribeLanguageEvents(&events::Record);  // kept once
  SubscribeLanguageEvents(&events::Other);
  ASSERT_TRUE(SetLanguage("de"));
  EXPECT_EQ(events::calls, 1);
  EXPECT_EQ(events::seen, "de");  // the handler sees the new language
  EXPECT_EQ(events::otherCalls, 1);

  EXPECT_FALSE(SetLanguage("../x"));  // refused: nobody hears of it
  EXPECT_EQ(events::calls, 1);

  // One call removes the handler although it was subscribed twice, since the second subscription
  // added nothing. The change to "fr" therefore reaches only Other, whose count goes from 1 to 2.
  UnsubscribeLanguageEvents(&events::Record);
  ASSERT_TRUE(SetLanguage("fr"));
  EXPECT_EQ(events::calls, 1);
  EXPECT_EQ(events::otherCalls, 2);
  UnsubscribeLanguageEvents(&events::Other);
  UnsubscribeLanguageEvents(&events::Other);  // not subscribed: nothing happens
}

// Two language changes but a count of 1: the handler ran for "de", removed itself, and was not
// called for "fr".
TEST_F(ResourceApiTest, AHandlerMayUnsubscribeWhileBeingNotified) {
  events::otherCalls = 0;
  SubscribeLanguageEvents(&events::UnsubscribesItself);
  ASSERT_TRUE(SetLanguage("de"));
  ASSERT_TRUE(SetLanguage("fr"));
  EXPECT_EQ(events::otherCalls, 1);
}

TEST_F(ResourceApiTest, StreamsAnEntryInPiecesAndRewinds) {
  std::string whole = Load(module_.get(), "story.txt", "en");
  // Makes sure the entry needs many pieces: more than 1000 bytes take at least 13 reads of 77.
  ASSERT_GT(whole.size(), 1000u);
  FilePtr file(OpenFile(module_.get(), u"story.txt", nullptr));
  ASSERT_NE(file, nullptr);
  uint64_t size = 0;
  ASSERT_TRUE(GetFileSize(file.get(), &size));
  EXPECT_EQ(size, whole.size());
  // The second pass must give the same text again, which proves the rewind at the end of the
  // first.
  for (int pass = 0; pass < 2; ++pass) {
    std::string read;
    char piece[77];
    uint32_t count = 0;
    do {
      ASSERT_TRUE(ReadFile(file.get(), piece, sizeof piece, &count));
      // A short count marks the end. If the size is a multiple of 77, one more read returns 0
      // bytes and ends the loop.
      read.append(piece, count);
    } while (count == sizeof piece);
    EXPECT_EQ(read, whole);
    ASSERT_TRUE(ReadFile(file.get(), piece, sizeof piece, &count));  // at the end
    EXPECT_EQ(count, 0u);
    ASSERT_TRUE(RewindFile(file.get()));
  }
  // The pointer and length start with values that are plainly wrong, so the checks prove that
  // GetFileError clears both when there is nothing to report.
  unsigned char* blob = reinterpret_cast<unsigned char*>(1);
  uint32_t length = 7;
  EXPECT_FALSE(GetFileError(file.get(), &blob, &length));  // no failure so far
  EXPECT_EQ(blob, nullptr);
  EXPECT_EQ(length, 0u);
}

TEST_F(ResourceApiTest, InjectedFailuresLeaveAnErrorChainOrNone) {
  using ResourceTestHooks::Operation;
  struct Case {
    Operation operation;
    bool withBlob;
    uint32_t code;
  } cases[] = {
      {Operation::Read, true, 0x40001},  {Operation::Read, false, 0},
      {Operation::Size, true, 0x40001},  {Operation::Size, false, 0},
      {Operation::Rewind, true, 0x40005}, {Operation::Rewind, false, 0},
  };
  for (const Case& c : cases) {
    // Gives each row its own number, the operation doubled plus 1 when a blob is expected.
    SCOPED_TRACE(int(c.operation) * 2 + c.withBlob);
    FilePtr file(OpenFile(module_.get(), u"greeting.txt", nullptr));
    ASSERT_NE(file, nullptr);
    // Queued after the file is open, so the failure hits the operation under test.
    ResourceTestHooks::InjectFailure(c.operation, 1, c.withBlob);
    char buffer[8];
    uint32_t count = 0;
    uint64_t size = 0;
    bool ok = c.operation == Operation::Read ? ReadFile(file.get(), buffer, 8, &count)
              : c.operation == Operation::Size ? GetFileSize(file.get(), &size)
                                               : RewindFile(file.get());
    EXPECT_FALSE(ok);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(size, 0u);
    unsigned char* blob = nullptr;
    uint32_t length = 0;
    bool hasBlob = GetFileError(file.get(), &blob, &length);
    ASSERT_EQ(hasBlob, c.withBlob);
    if (hasBlob) {
      // The blob belongs to the caller and is released with delete[], also when an assertion below
      // ends the test.
      std::unique_ptr<unsigned char[]> owned(blob);
      auto records = DecodeBlob(blob, length);
      ASSERT_EQ(records.size(), 1u);
      EXPECT_EQ(records[0].code, c.code);
      EXPECT_NE(records[0].message.find("greeting.txt"), std::string::npos);
    } else {
      EXPECT_EQ(blob, nullptr);
    }
    // One failure was queued: the next call works again.
    EXPECT_TRUE(ReadFile(file.get(), buffer, 8, &count));
    EXPECT_TRUE(GetFileSize(file.get(), &size));
    EXPECT_TRUE(RewindFile(file.get()));
  }
}

// Flips a byte inside the compressed data of `name` in a copy of the module.
fs::path DamagedCopy(const std::string& name, const fs::path& folder) {
  std::vector<char> bytes = ReadHostFile(RESOURCE_TEST_MODULE);
  std::string header = std::string("PK\x03\x04", 4);
  // Walks the ZIP local file headers by their signature. The signature could also turn up inside
  // other data, so a hit counts only if the name stored behind it matches.
  for (size_t at = 0; (at = std::string(bytes.begin(), bytes.end()).find(header, at)) !=
                      std::string::npos;
       ++at) {
    // ZIP stores these fields low byte first. The casts to unsigned char stop a byte from 0x80 up
    // from being sign-extended.
    auto u16 = [&](size_t pos) { return unsigned((unsigned char)bytes[pos]) | unsigned((unsigned char)bytes[pos + 1]) << 8; };
    size_t nameLength = u16(at + 26), extraLength = u16(at + 28);
    if (std::string(&bytes[at + 30], nameLength) != name) continue;
    // A local header has 30 fixed bytes, followed by the name and the extra field. For "story.txt"
    // with no extra field the data starts at 39 from the header and the changed byte lies at 79.
    size_t data = at + 30 + nameLength + extraLength;
    // XOR with a non-zero value is certain to change the byte, whatever it was.
    bytes[data + 40] ^= 0x5A;
    fs::path copy = folder / "damaged.so";
    WriteHostFile(copy, bytes);
    return copy;
  }
  // Does not stop the caller, but the empty path returned makes OpenModule fail, and the caller's
  // assertion ends the test there.
  ADD_FAILURE() << "entry not found: " << name;
  return {};
}

TEST_F(ResourceApiTest, DamagedDataFailsWithTheLayersOwnChain) {
  fs::path folder = fs::path(::testing::TempDir()) / ("resource_damaged_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::path copy = DamagedCopy("story.txt", folder);
  ModulePtr damaged(OpenModule(Wide(copy.string()).c_str()));
  // Only entry data was changed, so the module still opens. The damage shows when that entry is
  // read.
  ASSERT_NE(damaged, nullptr);
  EXPECT_EQ(Load(damaged.get(), "story.txt", "en"), "<missing>");
  EXPECT_EQ(Load(damaged.get(), "greeting.txt", "en"), "Hello");  // the rest is fine

  FilePtr file(OpenFile(damaged.get(), u"story.txt", nullptr));
  ASSERT_NE(file, nullptr);
  std::vector<char> buffer(8192);
  uint32_t count = 0;
  EXPECT_FALSE(ReadFile(file.get(), buffer.data(), uint32_t(buffer.size()), &count));
  unsigned char* blob = nullptr;
  uint32_t length = 0;
  ASSERT_TRUE(GetFileError(file.get(), &blob, &length));
  std::unique_ptr<unsigned char[]> owned(blob);
  auto records = DecodeBlob(blob, length);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].code, 0x40001u);
  bool hasFunction = false, hasResource = false;
  // Both flags start false, so a property missing from the record fails the test just as a wrong
  // value does.
  for (auto& [name, value] : records[0].properties) {
    if (name == "$func") hasFunction = value == "ReadFile";
    if (name == "resource") hasResource = value == "story.txt";
  }
  EXPECT_TRUE(hasFunction);
  EXPECT_TRUE(hasResource);
  fs::remove_all(folder);
}

TEST_F(ResourceApiTest, OpensModulesByDosStylePathsWithHighBytes) {
  fs::path folder = fs::path(::testing::TempDir()) / ("resource_paths_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::string name = "modul\xE9.so";  // one byte, as the module's 8-bit name has it
  fs::copy_file(RESOURCE_TEST_MODULE, folder / name, fs::copy_options::overwrite_existing);
  std::string dosPath = (folder / name).string();
  // OpenModule has to undo two things to find this file: backslashes back to slashes, and 0xF8E9
  // back to the single byte 0xE9.
  for (char& c : dosPath) {
    if (c == '/') c = '\\';
  }
  std::u16string wide = Wide(dosPath);
  // Guards the test itself: without a mapped unit in the path the high-byte case would not be
  // exercised.
  ASSERT_NE(wide.find(u'\xF8E9'), std::u16string::npos);
  ModulePtr module(OpenModule(wide.c_str()));
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(Load(module.get(), "greeting.txt", "de"), "Hallo");
  fs::remove_all(folder);
}

TEST_F(ResourceApiTest, TheArchiveDoesNotStopTheModuleFromLoading) {
  void* library = dlopen(RESOURCE_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  // Calling a function of the library shows more than a successful dlopen: its code is mapped and
  // runs with the archive appended.
  auto marker = reinterpret_cast<int (*)()>(dlsym(library, "resource_fixture_marker"));
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker(), 42);
  dlclose(library);
}

TEST_F(ResourceApiTest, FilesWithoutAnArchiveOpenNoModule) {
  fs::path plain = fs::path(::testing::TempDir()) / ("resource_plain_" + std::to_string(::getpid()) + ".bin");
  // A file that exists and can be read but holds no archive, unlike the path below that does not
  // exist.
  WriteHostFile(plain, std::vector<char>(4096, 'x'));
  EXPECT_EQ(OpenModule(Wide(plain.string()).c_str()), nullptr);
  EXPECT_EQ(OpenModule(u"/no/such/module.so"), nullptr);
  EXPECT_EQ(OpenModule(u""), nullptr);
  EXPECT_EQ(OpenModule(nullptr), nullptr);
  EXPECT_EQ(LoadFile(nullptr, u"greeting.txt", "en", nullptr), nullptr);
  EXPECT_EQ(OpenFile(nullptr, u"greeting.txt", "en"), nullptr);
  fs::remove(plain);
}

// "PROGRAM.EXE" is what the host names, never a file of that name in the
// current folder.
TEST_F(ResourceApiTest, TheLoadersProgramIsTheFileTheHostNames) {
  fs::path folder = fs::path(::testing::TempDir()) / ("resource_program_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // A decoy: if the name were looked up in the current folder, the two opens below that expect
  // null would find a valid module.
  fs::copy_file(RESOURCE_TEST_MODULE, folder / "PROGRAM.EXE", fs::copy_options::overwrite_existing);
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  unsetenv("VELMORA_PROGRAM_MODULE");
  EXPECT_EQ(OpenModule(u"PROGRAM.EXE"), nullptr);
  // An empty variable counts the same as one that is not set.
  setenv("VELMORA_PROGRAM_MODULE", "", 1);
  EXPECT_EQ(OpenModule(u"program.exe"), nullptr);
  setenv("VELMORA_PROGRAM_MODULE", RESOURCE_TEST_MODULE, 1);
  // The name is matched without regard to case.
  for (const char16_t* name : {u"PROGRAM.EXE", u"Program.Exe"}) {
    ModulePtr program(OpenModule(name));
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(Load(program.get(), "greeting.txt", "de"), "Hallo");
  }
  // A path that names a folder is opened as it stands.
  ModulePtr local(OpenModule(Wide((folder / "PROGRAM.EXE").string()).c_str()));
  EXPECT_NE(local, nullptr);
  unsetenv("VELMORA_PROGRAM_MODULE");
  // The current folder belongs to the whole process, so it is put back for later tests, and before
  // the folder is removed.
  fs::current_path(before);
  fs::remove_all(folder);
}

TEST_F(ResourceApiTest, KeyTableOfTheXmlDocument) {
  Xml* xml = OpenXml(module_.get(), u"resource.xml");
  ASSERT_NE(xml, nullptr);
  struct Case {
    const char* key;
    const char16_t* expected;  // null: missing
  } cases[] = {
      {"title", u"Boot menu"},  // the first of two definitions
      {"markup", u"<b>bold</b> text"},
      {"spaced", u"  two  spaces  "},
      {"nested", u"beforeafter"},
      {"accented", u"caf\u00E9 \U0001F600"},
      {"deep", u"found at depth"},
      {"missing", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const char16_t* value = GetXmlString(xml, c.key);
    if (!c.expected) {
      EXPECT_EQ(value, nullptr);
    } else {
      // Has to be fatal, since building a string from a null pointer on the next line would be
      // undefined.
      ASSERT_NE(value, nullptr);
      // Compared unit by unit in UTF-16, where U+1F600 takes two units. The value is read before
      // CloseXml and is not released by the test.
      EXPECT_EQ(std::u16string(value), c.expected);
    }
  }
  EXPECT_EQ(GetXmlString(xml, nullptr), nullptr);
  CloseXml(xml);
  EXPECT_EQ(OpenXml(module_.get(), u"missing.xml"), nullptr);
  EXPECT_EQ(OpenXml(module_.get(), u"story.txt"), nullptr);  // not XML
  EXPECT_EQ(GetXmlString(nullptr, "title"), nullptr);
}

}  // namespace
