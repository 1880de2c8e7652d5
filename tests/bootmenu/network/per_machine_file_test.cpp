// The per-machine file: its name from the reply's hardware address, the
// download with the reply's values or the menu's `special` settings, and the
// documents that parse or do not.
#include "bootmenu/per_machine_file.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/xml/xml_node.h"
#include "tests/bootmenu/network/network_boot_fixture.h"

namespace {

using velmora_test::NetworkBootTest;

// Puts documents on a real TFTP server, loads them with loadPxeClientMenu and reads the chosen
// entry and timeout with readPerMachineDefault. The file name here is the hardware address that
// the fixture writes into the simulated DHCP reply, so the two must change together. A test that
// alters the reply, the port map or the firmware has to boot again before it loads, because those
// settings take effect at boot. Loads that fail must return null and leave no DOS memory
// allocated.
const char kFileName[] = "001A2B3C4D5E.cfg";

class PerMachineFileTest : public NetworkBootTest {};

// A binary document <machine><default name="linux" timeout="5"/></machine>,
// whose numbers hold NUL bytes from its sixth byte on.
std::string binaryDocument() {
  // The two control bytes are appended as single characters, since a NUL inside a literal would
  // end the string there.
  std::string bytes = std::string("BXML") + '\2' + '\0';
  auto number = [&bytes](unsigned value) { bytes += static_cast<char>(value); };
  // Writes a number, the name's length and the name: define(2, "default") gives the bytes 2 and 7
  // and then the seven letters.
  auto define = [&](unsigned id, const std::string& name) {
    number(id);
    number(static_cast<unsigned>(name.size()));
    bytes += name;
  };
  // The length is written doubled, so "linux" is preceded by 10. As number() keeps a single byte,
  // a text here must stay below 128 characters.
  auto item = [&](const std::string& text) {
    number(static_cast<unsigned>(text.size()) * 2);
    bytes += text;
  };
  define(1, "machine");
  number(0);
  item("");
  define(2, "default");
  define(3, "name");
  item("linux");
  define(4, "timeout");
  item("5");
  number(0);
  item("");
  number(0);
  item("");
  number(0);
  return bytes;
}

TEST_F(PerMachineFileTest, NameIsTheHardwareAddressInUpperCaseHex) {
  uint8_t reply[552] = {};
  const uint8_t mac[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
  // Offset 28 is the client hardware address in a BOOTP reply. Each byte becomes two digits
  // without a separator, so the leading 0x00 must show as "00".
  std::copy(mac, mac + 6, reply + 28);
  EXPECT_EQ(perMachineFileName(reply), kFileName);
}

TEST_F(PerMachineFileTest, DocumentUnderTheMachinesNameChoosesTheDefault) {
  server.putFile(kFileName, "<machine><default guid=\"{g-1}\" name=\"linux\" timeout=\"3\"/></machine>");
  // Without a menu there are no `special` settings, and the server comes from the cached reply.
  std::unique_ptr<XmlNode> document = loadPxeClientMenu(nullptr);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(tftpRequests(), std::vector<std::string>{kFileName});
  per_machine_default choice = readPerMachineDefault(document.get());
  EXPECT_EQ(choice.guid, "{g-1}");
  EXPECT_EQ(choice.name, "linux");
  EXPECT_EQ(choice.timeout, 3u);
  EXPECT_EQ(dosParagraphsInUse(), 0u);
}

TEST_F(PerMachineFileTest, DefaultWithoutTimeoutCountsTenSeconds) {
  struct Case {
    const char* document;
    const char* name;
    uint32_t timeout;
  };
  // A missing timeout and a missing <default> both count as 10, but a written 0 has to stay 0 and
  // not be mistaken for a missing value.
  const Case cases[] = {
      {"<m><default name=\"a\"/></m>", "a", 10},
      {"<m><other/></m>", "", 10},
      {"<m><default timeout=\"0\"/></m>", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    boot();
    server.putFile(kFileName, c.document);
    std::unique_ptr<XmlNode> document = loadPxeClientMenu(nullptr);
    ASSERT_NE(document, nullptr);
    per_machine_default choice = readPerMachineDefault(document.get());
    EXPECT_EQ(choice.name, c.name);
    EXPECT_EQ(choice.timeout, c.timeout);
  }
  // A null document gives the same default, so the result of a failed load can be passed on
  // without a check.
  EXPECT_EQ(readPerMachineDefault(nullptr).timeout, 10u);
}

TEST_F(PerMachineFileTest, BinaryDocumentIsParsedByItsReportedSize) {
  // The document's sixth byte is NUL, so a reader that measured it as a C string would see five
  // bytes; only the received size leads to the whole of it.
  server.putFile(kFileName, binaryDocument());
  std::unique_ptr<XmlNode> document = loadPxeClientMenu(nullptr);
  ASSERT_NE(document, nullptr);
  per_machine_default choice = readPerMachineDefault(document.get());
  EXPECT_EQ(choice.name, "linux");
  EXPECT_EQ(choice.timeout, 5u);
}

TEST_F(PerMachineFileTest, TextDocumentEndsAtItsFirstNul) {
  // The 36 bytes are 26 of markup, the NUL, 8 of "garbage<" and the literal's own closing NUL. If
  // the text were parsed past the first NUL, the open "<" would make it malformed.
  server.putFile(kFileName, std::string("<m><default name=\"a\"/></m>\0garbage<", 36));
  std::unique_ptr<XmlNode> document = loadPxeClientMenu(nullptr);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(readPerMachineDefault(document.get()).name, "a");
}

TEST_F(PerMachineFileTest, NoDocumentWhenTheFileCannotBeHad) {
  struct Case {
    const char* what;
    bool firmware;
    pxe_sim::CachedInfoMode mode;
    std::optional<std::string> content;  // none: no file on the server
  };
  // The first two cases offer a valid document, so their null result can only come from the
  // missing firmware or the refused reply. In the malformed case </m> arrives while <default> is
  // still open. The last document has 65543 bytes, seven more than 64 KiB.
  const Case cases[] = {
      {"local boot", false, pxe_sim::CachedInfoMode::Answers, "<m/>"},
      {"reply refused", true, pxe_sim::CachedInfoMode::Refused, "<m/>"},
      {"missing on the server", true, pxe_sim::CachedInfoMode::Answers, std::nullopt},
      {"malformed", true, pxe_sim::CachedInfoMode::Answers, "<m><default name=\"a\"></m>"},
      {"empty", true, pxe_sim::CachedInfoMode::Answers, ""},
      {"larger than 64 KiB", true, pxe_sim::CachedInfoMode::Answers, "<m>" + std::string(65536, ' ') + "</m>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setup.cachedInfo = c.mode;
    boot(c.firmware);
    // The server lives for the whole test, so the file of the case before would otherwise still
    // answer in "missing on the server".
    std::remove((server.folder() + "/" + kFileName).c_str());
    if (c.content) server.putFile(kFileName, *c.content);
    EXPECT_EQ(loadPxeClientMenu(nullptr), nullptr);
    EXPECT_EQ(dosParagraphsInUse(), 0u);
  }
}

TEST_F(PerMachineFileTest, SpecialElementNamesTheServerInsteadOfTheReply) {
  // The reply names a server off the simulated network; only the settings
  // lead to the test server, on the port 1758 they give (bytes 06 DE).
  reply.serverAddress = {10, 9, 8, 7};
  // Dropping the mapping of port 69 makes sure that only the port from the settings can reach the
  // test server.
  setup.serverPortMap.clear();
  setup.serverPortMap[1758] = server.port();
  boot();
  server.putFile(kFileName, "<m><default name=\"special\"/></m>");
  XmlNode menu("menu");
  auto special = std::make_unique<XmlNode>("special");
  special->Attributes["server"] = u"0x7f.0.0.01";
  // 56838 is 0xDE06, which a little-endian machine stores as the bytes 06 DE; read in network
  // order these are 0x06DE, or 1758.
  special->Attributes["serverport"] = u"56838";
  menu.AddChild(std::move(special));

  std::unique_ptr<XmlNode> document = loadPxeClientMenu(&menu);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(readPerMachineDefault(document.get()).name, "special");
  EXPECT_EQ(loadPxeClientMenu(nullptr), nullptr);  // the reply's server is unreachable
  XmlNode plainMenu("menu");
  // A menu without a `special` child behaves like no menu at all: the reply's server is asked, and
  // it cannot be reached.
  EXPECT_EQ(loadPxeClientMenu(&plainMenu), nullptr);
}

}  // namespace
