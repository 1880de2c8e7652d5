#include "core/xml/xml_reader_core.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/common/location.h"
#include "core/common/message_ids.h"
#include "core/common/text_conversion.h"
#include "core/xml/xml_node.h"

namespace {

// The stream's failures are reported as failures of reading it.
#define VELMORA_READ_LOCATION()                                                          \
  (::Common::SourceLocation{                                                             \
      std::integral_constant<uint64_t, ::Common::SourceFileConstant(__FILE__)>::value +  \
          uint64_t(__LINE__),                                                            \
      __FILE__, "Read", __LINE__})

// Texts and names longer than this are gathered piece by piece, so that a
// length the stream claims costs memory only once its bytes are there.
constexpr std::size_t kPiece = 65536;

}  // namespace

xml_reader_core::xml_reader_core(i_file& file, xml_reader_interface& sink)
    : file_(file), sink_(sink), buffer_(new unsigned char[kBlockSize]) {
  smallNames_.reserve(kSmallIds);
}

bool xml_reader_core::run() {
  sink_.startDocument();
  parseElement();
  sink_.endDocument();
  return ok();
}

void xml_reader_core::storeEndOfFile() { file_.StoreEndOfFile(VELMORA_READ_LOCATION()); }

void xml_reader_core::storeCorrupted() {
  file_.StoreErrorIfNone(VELMORA_READ_LOCATION(), Common::MakeErrorCode(Common::kFileErrorFacility, 0x0D),
                         Common::Msg::FileCorrupted);
}

bool xml_reader_core::refill() {
  if (endOfInput_ || !ok()) return false;
  uint32_t got = 0;
  file_.Read(buffer_.get(), kBlockSize, &got);
  if (got == 0 || got > kBlockSize) {
    endOfInput_ = true;
    return false;
  }
  pos_ = 0;
  end_ = got;
  return true;
}

bool xml_reader_core::fetch(void* out, std::size_t length) {
  auto* bytes = static_cast<unsigned char*>(out);
  while (length > 0) {
    if (pos_ == end_ && !refill()) {
      storeEndOfFile();
      return false;
    }
    std::size_t n = std::min(length, end_ - pos_);
    std::memcpy(bytes, buffer_.get() + pos_, n);
    pos_ += n;
    bytes += n;
    length -= n;
  }
  return true;
}

uint8_t xml_reader_core::readByte() {
  if (!ok()) return 0;
  if (pos_ < end_) return buffer_[pos_++];
  uint8_t byte = 0;
  fetch(&byte, 1);
  return byte;
}

uint32_t xml_reader_core::readNumber() {
  // Most numbers of a menu are a single byte.
  if (pos_ < end_ && buffer_[pos_] < 0x80 && ok()) return buffer_[pos_++];
  uint32_t value = 0;
  for (int index = 0; ok(); ++index) {
    uint8_t byte = readByte();
    if (!ok()) break;
    if (index == 4 && byte > 0x0F) {
      // A sixth byte, or bits past the 32 a number holds.
      storeCorrupted();
      break;
    }
    value |= uint32_t(byte & 0x7F) << (7 * index);
    if (!(byte & 0x80)) break;
  }
  return value;
}

const std::string* xml_reader_core::readName(uint32_t& id, bool zeroEndsList) {
  id = readNumber();
  if (!ok() || (zeroEndsList && id == 0)) return nullptr;
  if (id < kSmallIds) {
    if (id < smallNames_.size() && smallDefined_[id]) return &smallNames_[id];
  } else {
    auto it = names_.find(id);
    if (it != names_.end()) return &it->second;
  }
  std::string name;
  readBytes(readNumber(), name);
  if (!ok()) return nullptr;
  if (id >= kSmallIds) return &names_.emplace(id, std::move(name)).first->second;
  // Within the capacity reserved up front, so names handed out earlier stay
  // where they are.
  if (id >= smallNames_.size()) {
    smallNames_.resize(id + 1);
    smallDefined_.resize(id + 1);
  }
  smallNames_[id] = std::move(name);
  smallDefined_[id] = true;
  return &smallNames_[id];
}

void xml_reader_core::readBytes(uint32_t length, std::string& out) {
  out.clear();
  while (length > 0 && ok()) {
    if (pos_ == end_ && !refill()) {
      storeEndOfFile();
      break;
    }
    std::size_t n = std::min<std::size_t>({length, end_ - pos_, kPiece});
    out.append(reinterpret_cast<const char*>(buffer_.get() + pos_), n);
    pos_ += n;
    length -= uint32_t(n);
  }
}

namespace {

// UTF-8 to UTF-16 as Common::Utf8ToUtf16 does it, with the ASCII that makes
// up most texts of a menu copied in one pass.
void DecodeText(const unsigned char* bytes, std::size_t length, std::u16string& out) {
  std::size_t ascii = 0;
  while (ascii < length && bytes[ascii] < 0x80 && bytes[ascii] != 0) ++ascii;
  out.resize(ascii);
  char16_t* o = out.data();
  for (std::size_t i = 0; i < ascii; ++i) o[i] = char16_t(bytes[i]);
  if (ascii == length || bytes[ascii] == 0) return;
  std::u16string rest;
  Common::Utf8ToUtf16(rest, reinterpret_cast<const char*>(bytes + ascii),
                      std::ptrdiff_t(length - ascii));
  out += rest;
}

}  // namespace

void xml_reader_core::readText(uint32_t length, std::u16string& out) {
  out.clear();
  if (length == 0 || !ok()) return;
  if (end_ - pos_ >= length) {
    // The usual case: the whole text is in the buffer already.
    DecodeText(buffer_.get() + pos_, length, out);
    pos_ += length;
    return;
  }
  std::string bytes;
  readBytes(length, bytes);
  if (ok()) DecodeText(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
}

bool xml_reader_core::enterElement() {
  if (depth_ >= kMaxXmlDepth) {
    storeCorrupted();
    return false;
  }
  ++depth_;
  return true;
}
