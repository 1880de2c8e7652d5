// Reading catalogue sources and writing catalogues, for the build-time tool
// make_catalogue.
//
// A catalogue source is UTF-8 text, one entry a line:
//
//   # Where the text is used (comment lines start with '#').
//   843 "English US"
//   263 b"windows-850"
//   140 "First line\n"
//       "second line, continued on an indented line"
//
// An entry is its index (0 to 1499) and one or more quoted pieces, which are
// joined. "..." is a 16-bit text; b"..." is an 8-bit setting, allowed only at
// the byte entries of the catalogue layout. Escapes: \\ \" \n \r \t, \uXXXX
// and \UXXXXXXXX (code points; in 16-bit texts only) and \xHH (in 8-bit texts
// only). A text cannot hold a 0 (it ends the text in the catalogue). Other
// characters stand for themselves; write invisible ones such as U+F800 as
// \uF800.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace MakeCatalogue {

struct Entry {
  bool present = false;  // given by the source
  bool bytes = false;    // an 8-bit setting rather than a 16-bit text
  std::u16string text;
  std::string byteText;
  int line = 0;          // where the source gave it, for messages
};

// All entries of one catalogue, indexed 0 to 1499.
struct Catalogue {
  std::vector<Entry> entries;
  Catalogue();
};

// Parses `source` (the contents of the file `name`) into `catalogue`,
// replacing the entries the source gives and keeping the others. Returns
// false and sets `error` ("name:line: what") on the first fault.
bool ParseSource(const std::string& source, const std::string& name, Catalogue& catalogue,
                 std::string& error);

// The catalogue file: size word, count, offsets, texts. Missing entries are
// empty texts. 16-bit texts always start at an even position.
std::vector<unsigned char> BuildCatalogue(const Catalogue& catalogue);

// A C++ source defining the built-in table from catalogue bytes.
std::string BuiltinTableSource(const std::vector<unsigned char>& bytes);

// The language list resource: the codes of `source` (separated by commas,
// blanks or line ends) joined by single commas, with no line end. False when
// a code holds anything but letters, digits, '_' or '-'.
bool BuildLocaleList(const std::string& source, std::string& list, std::string& error);

}  // namespace MakeCatalogue
