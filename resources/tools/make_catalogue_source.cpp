/*
 * Turns catalogue source text into a table of entries and that table into bytes, which can also be
 * written out as C++ code. ParseSource walks the text line by line and gives each line a fresh
 * LineParser, which appends the quoted pieces to the current entry. Sources can be parsed one
 * after another into the same Catalogue, and BuildCatalogue then lays the finished table out.
 * Parse faults travel as a false return with a short message, to which ParseSource adds name and
 * line number. BuildLocaleList is separate and only normalises a list of codes.
 */
#include "resources/tools/make_catalogue_source.h"

#include <cctype>
#include <cstdio>

#include "core/common/message_catalogue_table.h"

namespace MakeCatalogue {

// The table has its full size from the start, so an index that passed parseIndex can be used
// directly and pointers to entries stay valid during parsing.
Catalogue::Catalogue() : entries(Common::CatalogueEntryCount) {}

namespace {

// A cursor over one line. It keeps references to the line and the message, so both must outlive
// it; a failed step leaves its reason in the message.
class LineParser {
 public:
  LineParser(const std::string& line, std::string& error) : line_(line), error_(error) {}

  void skipBlanks() {
    while (at_ < line_.size() && (line_[at_] == ' ' || line_[at_] == '\t')) ++at_;
  }
  bool atEnd() const { return at_ >= line_.size(); }
  // The '\0' at the end is no digit, quote or continuation byte, so callers can test the next
  // character without checking for the end first.
  char peek() const { return atEnd() ? '\0' : line_[at_]; }

  bool parseIndex(uint32_t& index) {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) return fail("expected an entry index");
    uint64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      value = value * 10 + (line_[at_++] - '0');
      // Checked after each digit, so a long run of digits is refused before the value can
      // overflow.
      if (value >= Common::CatalogueEntryCount) return fail("entry index out of range");
    }
    index = static_cast<uint32_t>(value);
    return true;
  }

  // One quoted piece, appended to `entry`. `first` tells whether the piece
  // decides the entry's kind.
  bool parsePiece(Entry& entry, bool first) {
    bool bytes = false;
    if (peek() == 'b') {
      bytes = true;
      ++at_;
    }
    if (peek() != '"') return fail("expected a quoted text");
    ++at_;
    if (first) {
      entry.bytes = bytes;
    } else if (entry.bytes != bytes) {
      return fail("a continued text changes between 8-bit and 16-bit");
    }
    for (;;) {
      if (atEnd()) return fail("missing closing quote");
      const char c = line_[at_];
      if (c == '"') {
        ++at_;
        return true;
      }
      uint32_t code = 0;
      if (c == '\\') {
        if (!parseEscape(bytes, code)) return false;
      } else if (!parseCharacter(bytes, code)) {
        return false;
      }
      if (code == 0) return fail("a text cannot hold a 0");
      if (bytes) {
        entry.byteText.push_back(static_cast<char>(code));
      } else if (code >= 0x10000) {
        // Code points above the 16-bit range become a surrogate pair: U+1F600 leaves 0xF600, whose
        // upper bits give 0xD83D and lower ten bits 0xDE00.
        code -= 0x10000;
        entry.text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        entry.text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
      } else {
        entry.text.push_back(static_cast<char16_t>(code));
      }
    }
  }

  bool fail(const char* what) {
    error_ = what;
    return false;
  }

 private:
  // Takes exactly the given number of digits, so what follows is ordinary text: \x41B is the byte
  // 0x41 and then the letter B.
  bool parseHex(int digits, uint32_t& code) {
    code = 0;
    for (int i = 0; i < digits; ++i) {
      const char c = peek();
      if (!std::isxdigit(static_cast<unsigned char>(c))) return fail("bad hexadecimal escape");
      code = code * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                                      : std::tolower(c) - 'a' + 10);
      ++at_;
    }
    return true;
  }

  bool parseEscape(bool bytes, uint32_t& code) {
    // Steps over the backslash and then the escape letter. If the line ends after the backslash,
    // the letter reads as '\0' and falls to the unknown escape case.
    ++at_;
    const char c = peek();
    ++at_;
    switch (c) {
      case '\\': code = '\\'; return true;
      case '"': code = '"'; return true;
      case 'n': code = '\n'; return true;
      case 'r': code = '\r'; return true;
      case 't': code = '\t'; return true;
      case 'x':
        if (!bytes) return fail("\\x is for 8-bit texts; use \\u");
        return parseHex(2, code);
      case 'u':
      case 'U':
        if (bytes) return fail("\\u is for 16-bit texts; use \\x");
        if (!parseHex(c == 'u' ? 4 : 8, code)) return false;
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
          return fail("escape is not a Unicode scalar value");
        return true;
      default:
        return fail("unknown escape");
    }
  }

  // One UTF-8 encoded character of the source.
  bool parseCharacter(bool bytes, uint32_t& code) {
    // The lead byte gives the length and top bits, and later bytes add six bits each: C3 A9 gives
    // 3, then 3 << 6 | 0x29 = 0xE9. The minimum refuses overlong forms such as C0 80, which would
    // decode to 0.
    const unsigned char lead = static_cast<unsigned char>(line_[at_++]);
    if (lead < 0x80) {
      code = lead;
      return true;
    }
    if (bytes) return fail("8-bit texts hold ASCII only; use \\x for other bytes");
    int more = 0;
    uint32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
      more = 1, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      more = 2, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      more = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
      return fail("invalid UTF-8");
    }
    for (int i = 0; i < more; ++i) {
      const unsigned char next = static_cast<unsigned char>(peek());
      if ((next & 0xC0) != 0x80) return fail("invalid UTF-8");
      code = code << 6 | (next & 0x3F);
      ++at_;
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return fail("invalid UTF-8");
    return true;
  }

  const std::string& line_;
  std::string& error_;
  size_t at_ = 0;
};

// Stores the value low byte first. The four bytes must already exist in the buffer, as nothing
// here grows it.
void PutWord(std::vector<unsigned char>& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

bool ParseSource(const std::string& source, const std::string& name, Catalogue& catalogue,
                 std::string& error) {
  // Kept per call, so an index repeated within one source is an error while a later source may
  // still replace it. After a fault the catalogue keeps the entries read so far.
  std::vector<bool> seen(Common::CatalogueEntryCount, false);
  Entry* open = nullptr;  // the entry an indented piece continues
  int lineNumber = 0;
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string::npos) end = source.size();
    std::string line = source.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();

    std::string what;
    LineParser parser(line, what);
    const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
    parser.skipBlanks();
    auto report = [&]() {
      error = name + ":" + std::to_string(lineNumber) + ": " + what;
      return false;
    };
    // A blank or comment line, even an indented one, closes the entry, so an indented piece after
    // it is refused.
    if (parser.atEnd() || parser.peek() == '#') {
      open = nullptr;
      continue;
    }
    bool first = false;
    if (indented) {
      if (open == nullptr) {
        parser.fail("continuation without an entry above it");
        return report();
      }
    } else {
      uint32_t index = 0;
      if (!parser.parseIndex(index)) return report();
      if (seen[index]) {
        parser.fail("entry given twice");
        return report();
      }
      seen[index] = true;
      // Resetting the entry drops what an earlier source gave; otherwise the new pieces would be
      // appended to the old text.
      open = &catalogue.entries[index];
      *open = Entry();
      open->present = true;
      open->line = lineNumber;
      first = true;
      parser.skipBlanks();
      if (parser.atEnd()) {
        parser.fail("expected a quoted text");
        return report();
      }
    }
    // Blanks between pieces are optional, but anything other than a piece is an error, including a
    // '#' comment after the text.
    while (!parser.atEnd()) {
      if (!parser.parsePiece(*open, first)) return report();
      first = false;
      parser.skipBlanks();
    }
    // A continuation line has no index of its own, so it is recovered from the entry's position in
    // the table.
    const uint32_t index = static_cast<uint32_t>(open - catalogue.entries.data());
    if (open->bytes != Common::IsCatalogueByteEntry(index)) {
      what = open->bytes ? "b\"...\" is only for the 8-bit entries"
                         : "this entry is an 8-bit setting: write b\"...\"";
      return report();
    }
  }
  return true;
}

std::vector<unsigned char> BuildCatalogue(const Catalogue& catalogue) {
  std::vector<unsigned char> out(Common::CatalogueHeaderSize, 0);
  PutWord(out, 4, Common::CatalogueEntryCount);
  for (uint32_t index = 0; index < Common::CatalogueEntryCount; ++index) {
    const Entry& entry = catalogue.entries[index];
    const bool bytes = Common::IsCatalogueByteEntry(index);
    // An 8-bit text can end at an odd position: "ab" and its terminator take three bytes.
    if (!bytes && out.size() % 2 != 0) out.push_back(0);
    const size_t word = 8 + 4 * size_t(index);
    // The offset counts from its own word, not from the start of the file: for entry 2 the word is
    // at 16, so a text at 6100 is stored as 6084.
    PutWord(out, word, static_cast<uint32_t>(out.size() - word));
    if (bytes) {
      out.insert(out.end(), entry.byteText.begin(), entry.byteText.end());
      out.push_back(0);
    } else {
      for (char16_t unit : entry.text) {
        out.push_back(static_cast<unsigned char>(unit));
        out.push_back(static_cast<unsigned char>(unit >> 8));
      }
      out.push_back(0);
      out.push_back(0);
    }
  }
  // The total is known only once the last text is in place, so the first word is filled in last.
  PutWord(out, 0, static_cast<uint32_t>(out.size()));
  return out;
}

std::string BuiltinTableSource(const std::vector<unsigned char>& bytes) {
  std::string out =
      "// Made by make_catalogue from resources/catalogue/en.txt: edit that file.\n"
      "#include \"core/common/message_catalogue_builtin.h\"\n\n"
      "namespace Common {\n\n"
      "alignas(4) extern const unsigned char BuiltinCatalogueBytes[] = {";
  // Large enough for the longest item, " 255," with its terminator.
  char number[8];
  for (size_t i = 0; i < bytes.size(); ++i) {
    out += (i % 16 == 0) ? "\n   " : "";
    std::snprintf(number, sizeof number, " %u,", unsigned(bytes[i]));
    out += number;
  }
  // A const at namespace scope is local to its source file in C++ unless declared extern, so the
  // generated definitions say it explicitly.
  out += "\n};\n\nextern const uint32_t BuiltinCatalogueSize = " + std::to_string(bytes.size()) +
         ";\n\n}  // namespace Common\n";
  return out;
}

bool BuildLocaleList(const std::string& source, std::string& list, std::string& error) {
  list.clear();
  std::string code;
  // Does nothing without a pending code, so runs of separators leave no empty items: "de, fr"
  // gives "de,fr".
  auto flush = [&]() {
    if (code.empty()) return;
    if (!list.empty()) list += ',';
    list += code;
    code.clear();
  };
  for (char c : source) {
    if (c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      flush();
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') {
      code += c;
    } else {
      error = std::string("invalid character in a language code: '") + c + "'";
      return false;
    }
  }
  // The last code may end with the text instead of a separator.
  flush();
  return true;
}

}  // namespace MakeCatalogue
