/*
 * Splits single lines of settings text into a kind, a name and a value, and turns values back into
 * text for such a line. fxparsesettingsline skips leading blanks, tells the kinds apart by the
 * first byte, and passes a value that opens with a quote to dequote. fxenquotesetting is the
 * writing side and quotes only what needsQuotes picks out. The two fxwritable checks mirror the
 * parser's delimiters, so a change to what the parser accepts must be carried over to them. No
 * state is kept between calls.
 */
#include "platform/fox/fxsettingstext.h"

#include <cstring>

namespace vfx {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of a quoted text starting after its opening quote; ends at the
// closing quote, the end of the line, or a decoded NUL.
std::string dequote(const char* p, const char* end) {
  std::string value;
  while (p < end && *p != '"') {
    char c = *p++;
    if (c == '\\' && p < end) {
      c = *p++;
      switch (c) {
        case 'n': c = '\n'; break;
        case 'r': c = '\r'; break;
        case 't': c = '\t'; break;
        case 'b': c = '\b'; break;
        case 'v': c = '\v'; break;
        case 'a': c = '\a'; break;
        case 'f': c = '\f'; break;
        case 'x': {
          // At most two hex digits are taken, so "\x0AB" is a line feed followed by B; with no
          // digit after it, "\x" gives a plain x.
          int code = 0, digits = 0, d;
          while (digits < 2 && p < end && (d = hexDigit(*p)) >= 0) {
            code = code * 16 + d;
            ++p;
            ++digits;
          }
          c = digits ? static_cast<char>(code) : 'x';
          break;
        }
        default:
          if (c >= '0' && c <= '7') {
            // Up to three octal digits: "\101" goes 1, 8, 65 and gives A. A value too large for a
            // byte is masked, so "\777" (511) becomes 0xFF.
            int code = c - '0', digits = 1;
            while (digits < 3 && p < end && *p >= '0' && *p <= '7') {
              code = code * 8 + (*p++ - '0');
              ++digits;
            }
            c = static_cast<char>(code & 0xFF);
          }
          break;  // any other escaped byte stands for itself
      }
    } else if (c == '\\') {
      break;  // a backslash that ends the line escapes nothing
    }
    // Tested after decoding, so a raw NUL byte ends the value just as "\0" or "\x00" does.
    if (c == '\0') break;
    value += c;
  }
  return value;
}

bool needsQuotes(const std::string& value) {
  // An empty value stays bare, since "key=" parses back to an empty value.
  if (value.empty()) return false;
  if (isBlank(value.front()) || isBlank(value.back())) return true;
  for (unsigned char c : value) {
    if (c < 0x20 || c >= 0x7F || c == '"' || c == '\'' || c == '\\') return true;
  }
  return false;
}

}  // namespace

FXSettingsLine fxparsesettingsline(const char* text, std::size_t length) {
  FXSettingsLine line;
  const char* p = text;
  const char* end = text + length;
  while (p < end && isBlank(*p)) ++p;
  if (p == end || *p == '#' || *p == ';') return line;

  if (*p == '[') {
    ++p;
    const char* close = static_cast<const char*>(std::memchr(p, ']', static_cast<std::size_t>(end - p)));
    if (!close || close == p) {
      line.kind = FXSettingsLine::DAMAGED;
      return line;
    }
    line.kind = FXSettingsLine::SECTION;
    line.name.assign(p, close);
    return line;
  }

  // The first "=" splits the line, so a value may hold more of them: "a=b=c" has the key a and the
  // value b=c.
  const char* equals = static_cast<const char*>(std::memchr(p, '=', static_cast<std::size_t>(end - p)));
  const char* keyEnd = equals;
  while (keyEnd && keyEnd > p && isBlank(keyEnd[-1])) --keyEnd;
  if (!equals || keyEnd == p) {
    line.kind = FXSettingsLine::DAMAGED;
    return line;
  }
  line.kind = FXSettingsLine::ENTRY;
  line.name.assign(p, keyEnd);
  p = equals + 1;
  while (p < end && isBlank(*p)) ++p;
  if (p < end && *p == '"') {
    line.value = dequote(p + 1, end);
  } else {
    const char* valueEnd = end;
    while (valueEnd > p && isBlank(valueEnd[-1])) --valueEnd;
    line.value.assign(p, valueEnd);
  }
  return line;
}

std::string fxenquotesetting(const std::string& value) {
  if (!needsQuotes(value)) return value;
  static const char kHex[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  // Taken as unsigned so that c >> 4 stays within 0 to 15 for bytes from 0x80 up; 0xE9 is written
  // as \xE9.
  for (unsigned char c : value) {
    switch (c) {
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      case '\b': quoted += "\\b"; break;
      case '\v': quoted += "\\v"; break;
      case '\a': quoted += "\\a"; break;
      case '\f': quoted += "\\f"; break;
      case '\\': quoted += "\\\\"; break;
      case '"': quoted += "\\\""; break;
      case '\'': quoted += "\\'"; break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          quoted += "\\x";
          quoted += kHex[c >> 4];
          quoted += kHex[c & 15];
        } else {
          quoted += static_cast<char>(c);
        }
    }
  }
  quoted += '"';
  return quoted;
}

bool fxwritablesectionname(const std::string& name) {
  return !name.empty() && name.find_first_of("]\r\n") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

bool fxwritablesettingkey(const std::string& key) {
  if (key.empty() || isBlank(key.front()) || isBlank(key.back())) return false;
  // The parser tests the first byte before it looks for "=", so a line with such a key would come
  // back as a comment or a section.
  if (key.front() == '#' || key.front() == ';' || key.front() == '[') return false;
  return key.find_first_of("=\r\n") == std::string::npos && key.find('\0') == std::string::npos;
}

}  // namespace vfx
