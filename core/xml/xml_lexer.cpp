#include "core/xml/xml_lexer.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsSpace(unsigned char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// Byte classes, one table lookup per byte in the hot loops.
enum : uint8_t {
  kNameStart = 1,        // A-Z a-z _ :
  kNameChar = 2,         // name start, 0-9 - .
  kStopsContent = 4,     // ends a content run: below 0x21, "<", "&"
  kStopsDouble = 8,      // ends a run in "...": below 0x21, '"', "&", "<"
  kStopsSingle = 16,     // ends a run in '...': below 0x21, "'", "&", "<"
  kStopsCData = 32,      // ends a CDATA run: below 0x20, "]"
  kHigh = 64,            // 0x80 and above: part of a multi-byte character
};

struct ByteClasses {
  uint8_t bits[256] = {};
  constexpr ByteClasses() {
    for (int c = 0; c < 256; ++c) {
      bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
      bool name = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
      uint8_t b = 0;
      if (start) b |= kNameStart;
      if (name) b |= kNameChar;
      if (c < 0x21 || c == '<' || c == '&') b |= kStopsContent;
      if (c < 0x21 || c == '"' || c == '&' || c == '<') b |= kStopsDouble;
      if (c < 0x21 || c == '\'' || c == '&' || c == '<') b |= kStopsSingle;
      if (c < 0x20 || c == ']') b |= kStopsCData;
      if (c >= 0x80) b |= kHigh;
      bits[c] = b;
    }
  }
};

constexpr ByteClasses kClasses;

bool Has(unsigned char c, uint8_t bit) { return (kClasses.bits[c] & bit) != 0; }

constexpr uint8_t kRunStops[] = {kStopsContent, kStopsDouble, kStopsSingle, kStopsCData};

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

XmlLexer::XmlLexer(i_file& file) : file_(file) { buffer_.reserve(kBlockSize + 64); }

void XmlLexer::Fill() {
  // Only the bytes of the current token are kept.
  CountTo(tokenStart_);
  if (counted_ > 0) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(counted_));
    pos_ -= counted_;
    tokenStart_ -= counted_;
    counted_ = 0;
  }
  uint32_t want = firstRead_ ? kFirstRead : kBlockSize;
  firstRead_ = false;
  std::size_t old = buffer_.size();
  buffer_.resize(old + want);
  uint32_t got = 0;
  file_.Read(buffer_.data() + old, want, &got);
  if (got > want) got = 0;  // a broken reader; nothing it says can be trusted
  buffer_.resize(old + got);
  if (got == 0) {
    // The end, or a read error (stored in the file). The 0 byte ends every
    // scan loop without a bounds check of its own.
    endOfInput_ = true;
    buffer_.push_back(0);
  }
}

bool XmlLexer::Matches(const char* literal, std::size_t length) {
  return Ensure(length) && std::memcmp(buffer_.data() + pos_, literal, length) == 0;
}

int XmlLexer::Line() {
  CountTo(tokenStart_);
  return line_;
}

int XmlLexer::Column() {
  CountTo(tokenStart_);
  return column_;
}

void XmlLexer::CountTo(std::size_t to) {
  if (to <= counted_) return;
  const unsigned char* b = buffer_.data();
  const unsigned char* from = b + counted_;
  const unsigned char* end = b + to;
  // Lines first, in bulk; the column only depends on the bytes after the
  // last line end.
  if (const void* last = memrchr(from, '\n', std::size_t(end - from))) {
    const unsigned char* lastLine = static_cast<const unsigned char*>(last);
    line_ += int(std::count(from, lastLine + 1, '\n'));
    column_ = 0;
    from = lastLine + 1;
  }
  int column = column_;
  for (const unsigned char* p = from; p < end; ++p) column = *p == '\t' ? (column | 7) + 1 : column + 1;
  column_ = column;
  counted_ = to;
}

XmlToken XmlLexer::Fail(std::size_t at) {
  // Running into the end inside a construct is the end of the input; the
  // element parser then finds the document incomplete.
  if (endOfInput_ && at + 1 >= buffer_.size()) {
    MarkToken(buffer_.size() - 1);
    return XmlToken::End;
  }
  return XmlToken::Error;
}

XmlToken XmlLexer::Next() {
  text_.clear();
  for (;;) {
    switch (mode_) {
      case Mode::Start: {
        XmlToken token = ScanStart();
        if (token != XmlToken::Error) return token;
        break;  // no magic: go on in content mode
      }
      case Mode::Content: return ScanContent();
      case Mode::InTag: return ScanInTag();
      case Mode::ValueInDoubleQuotes: {
        XmlToken token = ScanValue('"');
        if (token != XmlToken::Error || mode_ != Mode::InTag) return token;
        break;  // the value ended: the tag goes on
      }
      case Mode::ValueInSingleQuotes: {
        XmlToken token = ScanValue('\'');
        if (token != XmlToken::Error || mode_ != Mode::InTag) return token;
        break;
      }
      case Mode::CData: return ScanCData();
      default: return XmlToken::Error;  // markup modes end inside ScanContent
    }
  }
}

XmlToken XmlLexer::ScanStart() {
  mode_ = Mode::Content;
  if (Matches("BXML", 4)) {
    pos_ += 4;
    MarkToken(pos_);
    return XmlToken::Binary;
  }
  if (Matches("\xEF\xBB\xBF", 3)) pos_ += 3;
  return XmlToken::Error;
}

void XmlLexer::SkipSpace() {
  for (;;) {
    const unsigned char* b = buffer_.data();
    std::size_t n = buffer_.size(), i = pos_;
    while (i < n && IsSpace(b[i])) ++i;
    pos_ = i;
    if (i < n || endOfInput_) break;
    Fill();
  }
  if (space_ == Space::None) space_ = Space::Pending;
}

XmlToken XmlLexer::TextToken() {
  space_ = Space::None;
  return XmlToken::Text;
}

XmlToken XmlLexer::ScanContent() {
  for (;;) {
    if (!Ensure(1)) return Fail(pos_);
    unsigned char c = buffer_[pos_];
    if (IsSpace(c)) {
      if (preserve_) {
        MarkToken(pos_);
        for (;;) {
          if (!Ensure(1)) break;
          c = buffer_[pos_];
          if (!IsSpace(c)) break;
          text_ += char16_t(c);
          ++pos_;
        }
        return TextToken();
      }
      SkipSpace();
      continue;
    }
    MarkToken(pos_);
    if (c == '<') {
      if (!Ensure(2)) return Fail(pos_ + 1);
      unsigned char next = buffer_[pos_ + 1];
      if (Has(next, kNameStart)) {
        if (space_ == Space::Pending) {
          text_ = u" ";  // the "<" is read again by the next call
          return TextToken();
        }
        ++pos_;
        ScanName();
        mode_ = Mode::InTag;
        inStartTag_ = true;
        space_ = Space::Suppressed;
        return XmlToken::StartTag;
      }
      if (next == '/') {
        if (!Ensure(3)) return Fail(pos_ + 2);
        if (!Has(buffer_[pos_ + 2], kNameStart)) return Fail(pos_ + 2);
        pos_ += 2;
        ScanName();
        mode_ = Mode::InTag;
        inStartTag_ = false;
        space_ = Space::None;  // whitespace before an end tag goes
        return XmlToken::EndTag;
      }
      Mode markup = Mode::Content;
      std::size_t skip = 0;
      if (next == '?') {
        markup = Mode::ProcessingInstruction;
        skip = 2;
      } else if (Matches("<!--", 4)) {
        markup = Mode::Comment;
        skip = 4;
      } else if (Matches("<!DOCTYPE", 9) && Ensure(10) && IsSpace(buffer_[pos_ + 9])) {
        markup = Mode::DocumentType;
        skip = 10;
      } else if (Matches("<![CDATA[", 9)) {
        if (space_ == Space::Pending) {
          text_ = u" ";
          return TextToken();
        }
        pos_ += 9;
        mode_ = Mode::CData;
        space_ = Space::None;
        return ScanCData();
      } else {
        return Fail(pos_ + 1);
      }
      pos_ += skip;
      std::size_t failAt = 0;
      if (!SkipMarkup(markup, failAt)) return Fail(failAt);
      continue;
    }
    if (c == '&') {
      if (space_ == Space::Pending) text_ = u" ";
      std::size_t failAt = 0;
      if (!ScanReference(failAt)) return Fail(failAt);
      return TextToken();
    }
    if (c >= 0x21) {
      if (space_ == Space::Pending) text_ = u" ";
      std::size_t failAt = 0;
      if (!DecodeRun(kContentRun, failAt)) {
        MarkToken(failAt);
        return XmlToken::Error;
      }
      return TextToken();
    }
    return Fail(pos_);  // a control byte, or the end
  }
}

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
    while (i < n && !Has(b[i], plain)) ++i;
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

XmlToken XmlLexer::ScanInTag() {
  for (;;) {
    if (!Ensure(1)) return Fail(pos_);
    if (!IsSpace(buffer_[pos_])) break;
    ++pos_;
  }
  MarkToken(pos_);
  unsigned char c = buffer_[pos_];
  if (Has(c, kNameStart)) {
    ScanName();
    return XmlToken::AttributeName;
  }
  if (c == '=') {
    std::size_t i = pos_ + 1;
    for (;;) {
      std::size_t offset = i - pos_;
      bool enough = Ensure(offset + 1);
      i = pos_ + offset;
      if (!enough) return Fail(i);
      if (!IsSpace(buffer_[i])) break;
      ++i;
    }
    unsigned char quote = buffer_[i];
    if (quote != '"' && quote != '\'') return Fail(i);
    pos_ = i + 1;
    mode_ = quote == '"' ? Mode::ValueInDoubleQuotes : Mode::ValueInSingleQuotes;
    space_ = Space::Suppressed;
    return XmlToken::ValueStart;
  }
  if (c == '>') {
    ++pos_;
    mode_ = Mode::Content;
    // Whitespace right after a start tag goes, whatever its attributes left
    // the whitespace mode at; after an end tag it counts as usual.
    if (inStartTag_) space_ = Space::Suppressed;
    return XmlToken::TagClose;
  }
  if (c == '/') {
    if (!Ensure(2)) return Fail(pos_ + 1);
    if (buffer_[pos_ + 1] == '>') {
      pos_ += 2;
      mode_ = Mode::Content;
      space_ = Space::None;
      return XmlToken::EmptyTagClose;
    }
    return Fail(pos_ + 1);
  }
  return Fail(pos_);
}

// Answers Error with the mode back in the tag when the value ended, so that
// Next goes on with the tag.
XmlToken XmlLexer::ScanValue(unsigned char quote) {
  const RunKind kind = quote == '"' ? kDoubleQuotedRun : kSingleQuotedRun;
  for (;;) {
    if (!Ensure(1)) return Fail(pos_);
    unsigned char c = buffer_[pos_];
    if (c == quote) {
      ++pos_;
      mode_ = Mode::InTag;
      return XmlToken::Error;
    }
    if (IsSpace(c)) {
      SkipSpace();
      continue;
    }
    MarkToken(pos_);
    if (c == '&') {
      if (space_ == Space::Pending) text_ = u" ";
      std::size_t failAt = 0;
      if (!ScanReference(failAt)) return Fail(failAt);
      return TextToken();
    }
    if (c == '<') return XmlToken::Error;
    if (c >= 0x21) {
      if (space_ == Space::Pending) text_ = u" ";
      std::size_t failAt = 0;
      if (!DecodeRun(kind, failAt)) {
        MarkToken(failAt);
        return XmlToken::Error;
      }
      return TextToken();
    }
    return Fail(pos_);
  }
}

XmlToken XmlLexer::ScanCData() {
  for (;;) {
    if (!Ensure(1)) return Fail(pos_);
    MarkToken(pos_);
    unsigned char c = buffer_[pos_];
    if (c == ']') {
      if (Matches("]]>", 3)) {
        pos_ += 3;
        mode_ = Mode::Content;
        return TextToken();  // empty: the section's end
      }
      ++pos_;
      text_ = u"]";
      return TextToken();
    }
    if (c == '\t' || c == '\n') {
      ++pos_;
      text_ += char16_t(c);
      return TextToken();
    }
    if (c == '\r') {
      ++pos_;
      continue;
    }
    if (c >= 0x20) {
      std::size_t failAt = 0;
      if (!DecodeRun(kCDataRun, failAt)) {
        MarkToken(failAt);
        return XmlToken::Error;
      }
      return TextToken();
    }
    return Fail(pos_);
  }
}
