// The sample medium of examples/: its menu file read with the menu-file
// readers, its zone file decoded to the secrets examples/README.md gives,
// its configuration and the boot server's files, and its pictures, which
// the generator must draw byte for byte as committed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bootmenu/bootwiz_text.h"
#include "bootmenu/per_machine_file.h"
#include "bootmenu/zone_password.h"
#include "core/include/file/buf_ifile.h"
#include "fox_supp/menu_files/FlagName.h"
#include "fox_supp/menu_files/XMLElement.h"
#include "fox_supp/menu_files/XmlDocument.h"
#include "platform/osfiles/control/medium_control.h"
#include "tests/fixtures/png/png_file.h"

namespace {

namespace fs = std::filesystem;

// kMedium is built from kExamples, so the two have to stay in this order: constants of one file
// are initialised from top to bottom.
const fs::path kExamples = fs::path(VELMORA_SOURCE_DIR) / "examples";
const fs::path kMedium = kExamples / "medium";

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string and no error, so each test needs a check that empty text fails.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The caller owns the document, and the file buffer is gone once this returns. Callers test the
// pointer before they use it.
XmlDocumentPtr loadMenu(const fs::path& path) {
  const std::string text = readFile(path);
  auto file = buf_ifile<char>::Copy(text.data(), static_cast<uint32_t>(text.size()));
  return XmlDocumentPtr(loadXmlDocument(file.get()));
}

// Pixels rather than bytes are compared, so that another zlib's compression
// does not count as a change.
std::pair<unsigned, unsigned> pngSize(const fs::path& path) { return velmora_test::pngSize(path.string()); }
std::vector<uint8_t> pngPixels(const fs::path& path) { return velmora_test::pngPixels(path.string()); }

std::string narrow(const vfx::FXWString& text) { return text.toUTF8(); }

// The medium file an href names (backslashes separate its folders).
fs::path mediumFile(std::string href) {
  // An href of "a\b.png" becomes "a/b.png" below the medium. It has to be relative: with a leading
  // separator, operator/ would drop kMedium and start at the root directory.
  for (char& c : href)
    if (c == '\\') c = '/';
  return kMedium / href;
}

// Direct children only, in document order, matched by the whole name with its prefix. The pointers
// are borrowed from the tree and last as long as the document does.
std::vector<const XmlNode*> children(const XmlNode& element, const std::string& name) {
  std::vector<const XmlNode*> found;
  for (const auto& child : element.Children)
    if (child->Name == name) found.push_back(child.get());
  return found;
}

TEST(SampleMedium, TheMenuFileFollowsTheVocabulary) {
  // `document` has to live to the end of the test, since every node pointer below points into its
  // tree.
  XmlDocumentPtr document = loadMenu(kMedium / "bootmenu.xml");
  ASSERT_TRUE(document);
  const XmlNode& root = *document->root;

  // The Start command of "menu_default": verb execute, the default entry, an icon.
  const XmlNode* menu = XMLElement::findChild(root, "dmx:menu", "name", vfx::FXWString(u"menu_default"));
  ASSERT_NE(menu, nullptr);
  std::vector<const XmlNode*> commands = children(*menu, "dmx:item");
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(XMLElement::getNarrowAttribute(*commands[0], "verb", ""), "execute");
  EXPECT_EQ(XMLElement::getFlagsAttribute(*commands[0], "flags", itemFlagNames, 0), 1u);
  // The command's icon is a "dmx:icon", while the items of the group further down use a plain
  // "icon".
  const XmlNode* icon = XMLElement::findChild(*commands[0], "dmx:icon", "type", vfx::FXWString(u"small"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(pngSize(mediumFile(XMLElement::getNarrowAttribute(*icon, "href", ""))),
            (std::pair<unsigned, unsigned>{16, 16}));

  // One group, its caption in the stock font "bootmenu_title".
  std::vector<const XmlNode*> groups = children(root, "group");
  ASSERT_EQ(groups.size(), 1u);
  const XmlNode& group = *groups[0];
  EXPECT_FALSE(XMLElement::getNarrowAttribute(group, "verb", "").empty());
  EXPECT_FALSE(narrow(XMLElement::getTextAttribute(group, "title", vfx::FXWString())).empty());
  ASSERT_NE(group.FindChild("font"), nullptr);
  EXPECT_EQ(XMLElement::getNarrowAttribute(*group.FindChild("font"), "stock", ""), "bootmenu_title");

  // Its items in order, each with its own id, its texts and three icons.
  std::vector<const XmlNode*> items = children(group, "dmx:item");
  std::vector<std::string> names;
  // Equal ids collapse in a set, so five items and the set 1 to 5 together mean that no id occurs
  // twice. The order of the items is checked through `names`.
  std::set<FXuint> ids;
  for (const XmlNode* item : items) {
    const std::string name = XMLElement::getNarrowAttribute(*item, "name", "");
    names.push_back(name);
    EXPECT_FALSE(XMLElement::getNarrowAttribute(*item, "verb", "").empty()) << name;
    ids.insert(XMLElement::getUIntAttribute(*item, "id", 0));
    for (const char* text : {"title", "description", "help"}) {
      // These have to be ASSERTs: the next line, and the look at the description after the loop,
      // dereference the child without another test.
      ASSERT_NE(item->FindChild(text), nullptr) << name << " " << text;
      EXPECT_FALSE(narrow(XMLElement::getText(*item->FindChild(text))).empty()) << name << " " << text;
    }
    // The tags must be part of the text itself, so the file has to write them escaped or in CDATA.
    // A bare <b> would be parsed as a child element and be missing from the text.
    EXPECT_NE(narrow(XMLElement::getText(*item->FindChild("description"))).find("<b>"), std::string::npos)
        << name << ": the description is rich text";
    const std::pair<const char*, unsigned> sizes[] = {{"small", 16}, {"large", 32}, {"extra", 48}};
    for (const auto& [type, size] : sizes) {
      const XmlNode* picture = XMLElement::findChild(*item, "icon", "type", vfx::FXWString(type));
      ASSERT_NE(picture, nullptr) << name << " " << type;
      EXPECT_EQ(pngSize(mediumFile(XMLElement::getNarrowAttribute(*picture, "href", ""))),
                (std::pair<unsigned, unsigned>{size, size}))
          << name << " " << type;
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"continue", "linux", "memtest", "rescue", "shutdown"}));
  EXPECT_EQ(ids, (std::set<FXuint>{1, 2, 3, 4, 5}));
  EXPECT_EQ(XMLElement::getNarrowAttribute(*items[0], "default", ""), "1");
  EXPECT_EQ(XMLElement::getNarrowAttribute(*items[0], "timeout", ""), "10");
  // The search leaves out the closing brace, so "{0}" passes and so does a placeholder with a
  // format behind the number.
  EXPECT_NE(narrow(XMLElement::getTextAttribute(*items[0], "timeout_help", vfx::FXWString())).find("{0"),
            std::string::npos);
  // Indices follow the order checked above: 0 is "continue", 1 "linux" and 4 "shutdown".
  EXPECT_EQ(XMLElement::getNarrowAttribute(*items[1], "kodu_default", ""), "1");
  EXPECT_FALSE(XMLElement::getNarrowAttribute(*items[1], "guid", "").empty());
  EXPECT_FALSE(narrow(XMLElement::getTextAttribute(*items[4], "messagebox_confirmation", vfx::FXWString())).empty());
  for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(XMLElement::hasAttribute(*items[i], "default")) << names[i];
}

// The zone file decodes to the secrets of examples/README.md, and the gate
// takes the password.
TEST(SampleMedium, TheZoneFileHoldsTheSecretsTheReadmeGives) {
  // The backticks are part of the search, so the README has to show each value as code. Whoever
  // changes the zone file has to change the README and the values below with it.
  const std::string readme = readFile(kExamples / "README.md");
  for (const char* text : {"`Velmora-2026`", "`Which colour is the menu's logo?`", "`blue`"})
    EXPECT_NE(readme.find(text), std::string::npos) << text;
  // The root is set on the class and not on an object, so it would outlast this test. The checks
  // that follow are EXPECTs, which carry on after a failure; an ASSERT here could leave before the
  // reset at the end.
  OSFilesControl::SetMediumRoot(kMedium.string());
  // Lines count from 1: the password, the question, then its answer, which is also what
  // checkSecretAnswer is given.
  EXPECT_EQ(ZonePassword::readZoneSecretLine(1), icu::UnicodeString::fromUTF8("Velmora-2026"));
  EXPECT_EQ(ZonePassword::readZoneSecretLine(2), icu::UnicodeString::fromUTF8("Which colour is the menu's logo?"));
  EXPECT_EQ(ZonePassword::readZoneSecretLine(3), icu::UnicodeString::fromUTF8("blue"));
  EXPECT_TRUE(ZonePassword::checkSecretAnswer(icu::UnicodeString::fromUTF8("blue")));
  OSFilesControl::SetMediumRoot("");
}

TEST(SampleMedium, TheConfigurationsAndThePerMachineFile) {
  const std::string medium = readFile(kMedium / "bootwiz.cfg");
  EXPECT_EQ(bootwizLanguageCode(medium.c_str()), "");
  EXPECT_FALSE(bootwizHasInKodu(medium.c_str()));
  // The section name and its KERNEL line must be direct neighbours with a bare line feed between
  // them. This also catches a missing file, for which the two checks above would compare against
  // empty text.
  EXPECT_NE(medium.find("[linux]\nKERNEL vmlinuz.dat vga=791 ro\n"), std::string::npos);
  EXPECT_NE(medium.find("[memtest]\n"), std::string::npos);
  const std::string network = readFile(kExamples / "tftp" / "bootwiz.cfg");
  EXPECT_EQ(bootwizLanguageCode(network.c_str()), "de");

  // Despite its .cfg ending this file is XML and goes through the same loader as the menu. Its
  // choice, "memtest", is the name of an item in the sample menu, and its timeout of 5 differs
  // from the 10 given there.
  XmlDocumentPtr machine = loadMenu(kExamples / "tftp" / "001A2B3C4D5E.cfg");
  ASSERT_TRUE(machine);
  per_machine_default choice = readPerMachineDefault(machine->root.get());
  EXPECT_EQ(choice.name, "memtest");
  EXPECT_EQ(choice.guid, "");
  EXPECT_EQ(choice.timeout, 5u);
}

// The committed pictures are what the generator draws, pixel for pixel.
TEST(SampleMedium, ThePicturesAreTheGeneratorsOutput) {
  // The process id keeps test runs going on at the same time out of each other's folder; clearing
  // it first removes what an earlier run with the same id may have left.
  const fs::path scratch = fs::path(::testing::TempDir()) / ("pictures_" + std::to_string(getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch / "medium");
  fs::create_directories(scratch / "resources");
  const std::string command = std::string(VELMORA_BINARY_DIR "/tools/draw_pictures ") + (scratch / "medium").string() +
                              " " + (scratch / "resources").string();
  // The generator must have been built before this test runs. Without its output there is nothing
  // to compare, hence the ASSERT.
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::pair<fs::path, fs::path> folders[] = {
      {scratch / "medium", kMedium},
      {scratch / "resources", fs::path(VELMORA_SOURCE_DIR) / "resources" / "pictures"}};
  int compared = 0;
  for (const auto& [drawn, committed] : folders)
    for (const auto& entry : fs::recursive_directory_iterator(drawn)) {
      if (!entry.is_regular_file()) continue;
      // The path below the drawn folder is looked up below the committed one, so both trees need
      // the same layout and file names.
      const fs::path relative = fs::relative(entry.path(), drawn);
      const std::vector<uint8_t> pixels = pngPixels(entry.path());
      // Without this check two pictures that both gave no pixels would count as equal.
      EXPECT_FALSE(pixels.empty()) << relative;
      EXPECT_EQ(pixels, pngPixels(committed / relative)) << relative;
      ++compared;
    }
  // The walk follows the drawn files only, so a picture the generator no longer draws would go
  // unnoticed but for this total of 23 over both folders. Adding or removing a picture means
  // changing the sum.
  EXPECT_EQ(compared, 1 + 18 + 4);
  EXPECT_EQ(pngSize(fs::path(VELMORA_SOURCE_DIR) / "resources" / "pictures" / "bootmenu_banner.png"),
            (std::pair<unsigned, unsigned>{320, 60}));
  fs::remove_all(scratch);
}

}  // namespace
