// xml_reader_core: what the two binary XML readers share — the file they
// read, the sink they report to, the table of names, and the reading of
// bytes, LEB128 numbers, name references and texts.
//
// Nothing here trusts the stream: a read that comes up short stores the
// end-of-file error in the file, a malformed number or a nesting deeper
// than kMaxXmlDepth stores the file-corrupted error, and from then on every
// read gives zeros, so that all loops end. Buffers grow only with bytes
// that really arrived, whatever lengths the stream claims.
#ifndef VELMORA_CORE_XML_XML_READER_CORE_H
#define VELMORA_CORE_XML_XML_READER_CORE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/include/file/i_file.h"
#include "core/xml/xml_reader_interface.h"

class xml_reader_core {
 public:
  xml_reader_core(i_file& file, xml_reader_interface& sink);
  virtual ~xml_reader_core() = default;
  xml_reader_core(const xml_reader_core&) = delete;
  xml_reader_core& operator=(const xml_reader_core&) = delete;

  // Parses one element with everything in it; false when none was read.
  virtual bool parseElement() = 0;

  // startDocument, one element, endDocument. True exactly when the file
  // holds no error afterwards.
  bool run();

 protected:
  bool ok() const { return !file_.HasError(); }

  uint8_t readByte();
  // An unsigned LEB128 number of at most five bytes and 32 bits.
  uint32_t readNumber();
  // A name reference: an id, and on its first use its length and bytes.
  // With `zeroEndsList`, id 0 is answered at once as the end of a list
  // (null, `id` 0). Null when the stream failed. The name stays valid, at
  // the same address, as long as the reader.
  const std::string* readName(uint32_t& id, bool zeroEndsList);
  // `length` bytes of UTF-8 as UTF-16 (invalid sequences become U+FFFD).
  void readText(uint32_t length, std::u16string& out);
  // `length` raw bytes.
  void readBytes(uint32_t length, std::string& out);

  // Depth bookkeeping around parseElement: false (and the corrupted error
  // stored) when the element would nest too deep.
  bool enterElement();
  void leaveElement() { --depth_; }

  i_file& file_;
  xml_reader_interface& sink_;

 private:
  // Copies `length` bytes out of the stream; false (end-of-file error
  // stored) when fewer arrive.
  bool fetch(void* out, std::size_t length);
  bool refill();
  void storeEndOfFile();
  void storeCorrupted();

  static constexpr uint32_t kBlockSize = 32768;
  std::unique_ptr<unsigned char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool endOfInput_ = false;
  int depth_ = 0;
  // Writers number names from 1 up, so small ids sit in a table indexed by
  // the id; the rest, which a stream may pick freely, in a map.
  static constexpr uint32_t kSmallIds = 256;
  std::vector<std::string> smallNames_;
  std::vector<bool> smallDefined_;
  std::unordered_map<uint32_t, std::string> names_;
};

#endif  // VELMORA_CORE_XML_XML_READER_CORE_H
