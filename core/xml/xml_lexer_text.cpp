// The parts of the lexer that read character data: UTF-8 runs, references,
// names, and the markup that is skipped.
#include "core/xml/xml_lexer.h"

#include <cstring>

#include "core/xml/xml_byte_classes.h"

using namespace xml_lexer_detail;

namespace {

bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

void AppendCodePoint(std::u16string& out, uint32_t c) {
  if (c >= 0x10000) {
    c -= 0x10000;
    out += char16_t(0xD800 + (c >> 10));
    out += char16_t(0xDC00 + (c & 0x3FF));
  } else {
    out += char16_t(c);
  }
}

}  // namespace

bool XmlLexer::SkipMarkup(Mode mode, std::size_t& failAt) {
  for (;;) {
    if (!Ensure(1)) {
      failAt = pos_;
      return false;
    }
    const unsigned char* b = buffer_.data();
    std::size_t n = buffer_.size(), i = pos_;
    // Everything but the bytes that may end the construct or are refused.
    while (i < n && (b[i] >= 0x20 || IsSpace(b[i])) && b[i] != '-' && b[i] != '?' &&
           b[i] != '>' && b[i] != '[')
      ++i;
    pos_ = i;
    if (i == n) {
      if (endOfInput_) {
        failAt = i;
        return false;
      }
      Fill();
      continue;
    }
    unsigned char c = b[i];
    if (c < 0x20 && !IsSpace(c)) {
      failAt = i;
      return false;
    }
    if (mode == Mode::Comment && c == '-') {
      if (Matches("-->", 3)) {
        pos_ += 3;
        return true;
      }
    } else if (mode == Mode::ProcessingInstruction && c == '?') {
      if (Matches("?>", 2)) {
        pos_ += 2;
        return true;
      }
    } else if (mode == Mode::DocumentType && c == '>') {
      ++pos_;
      return true;
    } else if (mode == Mode::DocumentType && c == '[') {
      failAt = i;  // an internal subset is not read
      return false;
    }
    ++pos_;
  }
}

bool XmlLexer::ScanReference(std::size_t& failAt) {
  static const struct {
    const char* text;
    std::size_t length;
    char16_t character;
  } kNamed[] = {
      {"&lt;", 4, u'<'}, {"&gt;", 4, u'>'}, {"&amp;", 5, u'&'},
      {"&quot;", 6, u'"'}, {"&apos;", 6, u'\''},
  };
  for (const auto& named : kNamed) {
    if (Matches(named.text, named.length)) {
      pos_ += named.length;
      text_ += named.character;
      return true;
    }
  }
  // Any other "&" sequence is refused where it stops matching.
  // (Ensure may move the bytes: positions are taken after it.)
  bool enough = Ensure(3);
  failAt = pos_ + 1;
  if (!enough || buffer_[pos_ + 1] != '#') return false;
  std::size_t i = pos_ + 2;
  bool hex = buffer_[i] == 'x';
  if (hex) ++i;
  uint32_t value = 0;
  std::size_t digits = 0;
  for (;; ++i) {
    if (i >= buffer_.size()) {
      std::size_t offset = i - pos_;
      bool enough = Ensure(offset + 1);
      i = pos_ + offset;
      if (!enough) {
        failAt = i;
        return false;
      }
    }
    unsigned char c = buffer_[i];
    uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    value = value * (hex ? 16 : 10) + digit;
    ++digits;
    // Stops before the number can wrap: nothing past the last code point is
    // a character.
    if (value > 0x10FFFF) return false;
  }
  if (digits == 0 || buffer_[i] != ';') {
    failAt = i;
    return false;
  }
  pos_ = i + 1;
  AppendCodePoint(text_, value);
  return true;
}

bool XmlLexer::DecodeRun(RunKind kind, std::size_t& failAt) {
  const uint8_t stops = kRunStops[kind];
  const uint8_t plain = stops | kHigh;  // what ends a stretch of plain ASCII
  for (;;) {
    const unsigned char* b = buffer_.data();
    std::size_t n = buffer_.size(), i = pos_;
    std::size_t start = i;
    // A single blank between two bytes of the run reads as itself in every
    // mode, so it stays in the run.
    while (i < n && (!Has(b[i], plain) || (b[i] == ' ' && i + 1 < n && !Has(b[i + 1], stops)))) ++i;
    if (i > start) {
      std::size_t old = text_.size();
      text_.resize(old + (i - start));
      char16_t* out = &text_[old];
      for (std::size_t k = start; k < i; ++k) *out++ = char16_t(b[k]);
      pos_ = i;
    }
    if (i == n) {
      if (endOfInput_) return true;
      Fill();
      continue;
    }
    unsigned char lead = b[i];
    if (lead < 0x80) return true;  // a byte that ends the run
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    bool enough = Ensure(length);
    failAt = pos_;
    if (!enough) return false;
    b = buffer_.data() + pos_;
    uint32_t c = 0;
    bool ok = false;
    if (length == 2) {
      ok = InRange(lead, 0xC2, 0xDF) && InRange(b[1], 0x80, 0xBF);
      c = (uint32_t(lead & 0x1F) << 6) | (b[1] & 0x3F);
    } else if (length == 3) {
      unsigned char b1 = b[1];
      if (lead == 0xE0) ok = InRange(b1, 0xA0, 0xBF);
      else if (lead == 0xED) ok = InRange(b1, 0x80, 0x9F);  // no surrogates
      else if (lead == 0xEF) ok = InRange(b1, 0x80, 0xBE) || (b1 == 0xBF && InRange(b[2], 0x80, 0xBD));
      else ok = InRange(b1, 0x80, 0xBF);                        // E1-EC, EE
      ok = ok && InRange(b[2], 0x80, 0xBF);
      c = (uint32_t(lead & 0x0F) << 12) | (uint32_t(b1 & 0x3F) << 6) | (b[2] & 0x3F);
    } else {
      unsigned char b1 = b[1];
      if (lead == 0xF0) ok = InRange(b1, 0x90, 0xBF);
      else if (lead == 0xF4) ok = InRange(b1, 0x80, 0x8F);
      else ok = lead <= 0xF3 && InRange(b1, 0x80, 0xBF);
      ok = ok && InRange(b[2], 0x80, 0xBF) && InRange(b[3], 0x80, 0xBF);
      c = (uint32_t(lead & 0x07) << 18) | (uint32_t(b1 & 0x3F) << 12) |
          (uint32_t(b[2] & 0x3F) << 6) | (b[3] & 0x3F);
    }
    if (!ok) return false;
    AppendCodePoint(text_, c);
    pos_ += length;
  }
}

void XmlLexer::ScanName() {
  name_.clear();
  for (;;) {
    const unsigned char* b = buffer_.data();
    std::size_t n = buffer_.size(), i = pos_;
    while (i < n && Has(b[i], kNameChar)) ++i;
    name_.append(reinterpret_cast<const char*>(b + pos_), i - pos_);
    pos_ = i;
    if (i < n || endOfInput_) return;
    Fill();
  }
}

