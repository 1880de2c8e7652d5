// Writes a zone-password file for a boot medium.
//
//   zone_password_file OUTPUT < lines
//
// Reads three lines of UTF-8 from standard input - the password, the
// secret question and the answer to it - and writes OUTPUT in the form the
// boot menu reads: UTF-16 in little-endian order without a byte-order mark,
// the three stored lines separated by line feeds, each line scrambled by
// the stored-text encoding (processor/convert/converter_encode.h). A
// carriage return at the end of an input line is dropped.
//
// The lines are read from standard input rather than the command line so
// that the password does not show up in process lists or shell histories.
// The encoding is obfuscation, not encryption: the file keeps the lines
// from being read at a glance, nothing more.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "processor/convert/converter_encode.h"

#include <unicode/unistr.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int Usage() {
  std::cerr << "usage: zone_password_file OUTPUT < password, question and answer, one a line\n";
  return 2;
}

void PutUnit(std::string& bytes, char16_t unit) {
  bytes.push_back(static_cast<char>(unit & 0xFF));
  bytes.push_back(static_cast<char>(unit >> 8));
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-')
    return Usage();

  std::string file;
  for (int line = 0; line < 3; ++line) {
    std::string text;
    if (!std::getline(std::cin, text) && line == 0) {
      std::cerr << "zone_password_file: no password given\n";
      return 1;
    }
    if (!text.empty() && text.back() == '\r')
      text.pop_back();
    const icu::UnicodeString stored = Processor::EncodeStoredText(icu::UnicodeString::fromUTF8(text));
    if (line > 0)
      PutUnit(file, u'\n');
    for (int32_t i = 0; i < stored.length(); ++i)
      PutUnit(file, stored[i]);
  }

  // Anyone who can read the lines can decode them: the file is its owner's
  // alone, also when it existed before with a wider mode.
  const int fd = ::open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool written = fd >= 0 && ::fchmod(fd, 0600) == 0;
  for (std::size_t at = 0; written && at < file.size();) {
    const ssize_t count = ::write(fd, file.data() + at, file.size() - at);
    written = count > 0;
    if (written)
      at += static_cast<std::size_t>(count);
  }
  if (fd >= 0 && ::close(fd) != 0)
    written = false;
  if (!written) {
    std::cerr << "zone_password_file: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
