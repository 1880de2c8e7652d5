// The lexer's buffer and positions, and its modes: content, tags, values
// and CDATA sections.
#include "core/xml/xml_lexer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/xml/xml_byte_classes.h"

using namespace xml_lexer_detail;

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
  // Both counters stop at the largest int: a hostile document of billions
  // of lines gets a wrong position in its message, never an overflow.
  constexpr int64_t kMost = std::numeric_limits<int>::max();
  if (const void* last = memrchr(from, '\n', std::size_t(end - from))) {
    const unsigned char* lastLine = static_cast<const unsigned char*>(last);
    line_ = int(std::min<int64_t>(kMost, int64_t(line_) + std::count(from, lastLine + 1, '\n')));
    column_ = 0;
    from = lastLine + 1;
  }
  int64_t column = column_;
  for (const unsigned char* p = from; p < end && column < kMost; ++p)
    column = *p == '\t' ? (column | 7) + 1 : column + 1;
  column_ = int(std::min(column, kMost));
  counted_ = to;
}

void XmlLexer::SetPositionForTesting(int line, int column) {
  CountTo(tokenStart_);
  line_ = line;
  column_ = column;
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
          text_ += u' ';  // the "<" is read again by the next call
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
          text_ += u' ';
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
      if (space_ == Space::Pending) text_ += u' ';
      std::size_t failAt = 0;
      if (!ScanReference(failAt)) return Fail(failAt);
      return TextToken();
    }
    if (c >= 0x21) {
      if (space_ == Space::Pending) text_ += u' ';
      for (;;) {
        std::size_t failAt = 0;
        if (!DecodeRun(kContentRun, failAt)) {
          MarkToken(failAt);
          return XmlToken::Error;
        }
        // Words apart by whitespace read as the words with one space
        // between them, so a next word already in the buffer joins this
        // token; whitespace before markup, a reference or the buffer's end
        // is left to the next token.
        if (preserve_) break;
        const unsigned char* b = buffer_.data();
        std::size_t n = buffer_.size(), i = pos_;
        while (i < n && IsSpace(b[i])) ++i;
        if (i == pos_ || i == n || b[i] < 0x21 || b[i] == '<' || b[i] == '&') break;
        text_ += u' ';
        pos_ = i;
      }
      return TextToken();
    }
    return Fail(pos_);  // a control byte, or the end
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
      if (space_ == Space::Pending) text_ += u' ';
      std::size_t failAt = 0;
      if (!ScanReference(failAt)) return Fail(failAt);
      return TextToken();
    }
    if (c == '<') return XmlToken::Error;
    if (c >= 0x21) {
      if (space_ == Space::Pending) text_ += u' ';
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
      text_ += u']';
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
