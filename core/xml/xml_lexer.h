// XmlLexer: the tokens of text XML, read from a sequential file.
//
// The reader is small and strict: UTF-8 only, the five named entities and
// numeric references, names of ASCII letters, digits, "_", ":", "-" and ".",
// document types and processing instructions skipped. Outside "xml:space"
// preserve, whitespace is normalised as it is read: runs between words
// shrink to one space, whitespace right after a start tag and right before
// an end tag goes, and whitespace before a child element becomes one space
// in the text before it. Attribute values are always normalised.
//
// Line and column tell where the last token started (line from 1, column
// from 0, a TAB moving to the next multiple of 8); for bad UTF-8 the column
// is that of the offending byte.
#ifndef VELMORA_CORE_XML_XML_LEXER_H
#define VELMORA_CORE_XML_XML_LEXER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/include/file/i_file.h"

enum class XmlToken {
  End,            // the end of the input
  Error,          // something the lexer refuses
  StartTag,       // "<" and a name; Name() holds it
  TagClose,       // ">" in a tag
  EmptyTagClose,  // "/>" in a tag
  EndTag,         // "</" and a name; Name() holds it
  AttributeName,  // a name in a tag; Name() holds it
  ValueStart,     // "=", optional whitespace and an opening quote
  Text,           // character data, a reference or a CDATA piece; added to Text()
  Binary,         // "BXML" at the very start: the rest is binary XML
};

class XmlLexer {
 public:
  explicit XmlLexer(i_file& file);
  XmlLexer(const XmlLexer&) = delete;
  XmlLexer& operator=(const XmlLexer&) = delete;

  XmlToken Next();

  const std::string& Name() const { return name_; }
  // The text of the Text tokens read since it was last taken: a text read
  // in many tokens (word by word, reference by reference) is handed over in
  // one piece, sized once.
  const std::u16string& Text() const { return text_; }
  void TakeTextTo(std::u16string& out) {
    if (text_.empty()) return;
    out += text_;
    text_.clear();
  }
  int Line();
  int Column();
  // Sets the counters as they stand at the current token, so that tests can
  // reach positions no test document could (past 2^31 lines).
  void SetPositionForTesting(int line, int column);

  // Whether whitespace in content is kept as it stands ("xml:space").
  bool PreserveSpace() const { return preserve_; }
  void SetPreserveSpace(bool preserve) { preserve_ = preserve; }

  // The first read asks for this much, so that the binary magic can be seen
  // without taking more of the file; every later read asks for a block.
  static constexpr uint32_t kFirstRead = 4;
  static constexpr uint32_t kBlockSize = 32768;

 private:
  enum class Mode {
    Start, Content, CData, InTag, ValueInDoubleQuotes, ValueInSingleQuotes,
    Comment, ProcessingInstruction, DocumentType,
  };
  enum class Space { None, Pending, Suppressed };
  enum RunKind { kContentRun, kDoubleQuotedRun, kSingleQuotedRun, kCDataRun };

  XmlToken ScanStart();
  XmlToken ScanContent();
  XmlToken ScanInTag();
  XmlToken ScanValue(unsigned char quote);
  XmlToken ScanCData();
  // Skips a comment, processing instruction or document type up to its end;
  // false when it holds a byte it may not (`failAt` tells where).
  bool SkipMarkup(Mode mode, std::size_t& failAt);

  // A whitespace run in content or a value, as the whitespace mode wants it.
  void SkipSpace();
  // Appends the character of the reference at the scan position to text_.
  bool ScanReference(std::size_t& failAt);
  // Decodes the UTF-8 run at the scan position into text_.
  bool DecodeRun(RunKind kind, std::size_t& failAt);
  void ScanName();
  XmlToken TextToken();
  XmlToken Fail(std::size_t at);

  // The buffer: makes `count` bytes from the scan position available, reading
  // more as needed; false when the input ends first.
  bool Ensure(std::size_t count) {
    while (buffer_.size() - pos_ < count) {
      if (endOfInput_) return false;
      Fill();
    }
    return true;
  }
  bool Matches(const char* literal, std::size_t length);
  void Fill();
  // Where the current token starts; line and column are counted up to
  // there only when they are asked for or the bytes before it are dropped.
  void MarkToken(std::size_t at) { tokenStart_ = at; }
  void CountTo(std::size_t to);

  i_file& file_;
  Mode mode_ = Mode::Start;
  // A document opens as if right after a tag, so that a declaration and the
  // line end after it add nothing before the root element.
  Space space_ = Space::Suppressed;
  bool endOfInput_ = false;
  bool firstRead_ = true;
  bool inStartTag_ = false;
  bool preserve_ = false;
  int line_ = 1;
  int column_ = 0;
  std::vector<unsigned char> buffer_;
  std::size_t counted_ = 0;  // line and column are counted up to here
  std::size_t tokenStart_ = 0;
  std::size_t pos_ = 0;      // the scan position
  std::string name_;
  std::u16string text_;
};

#endif  // VELMORA_CORE_XML_XML_LEXER_H
