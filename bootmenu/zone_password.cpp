#include "bootmenu/zone_password.h"

#include <string.h>

#include <memory>
#include <new>

#include "core/common/message_ids.h"
#include "core/include/file/os_file_wrapper.h"
#include "processor/convert/converter.h"

namespace ZonePassword {

namespace {

// The file's text in whole 16-bit units, overwritten when it goes. A last
// odd byte is no unit and is dropped.
class ZoneFile {
public:
  enum class State { Missing, Empty, Oversize, Read };

  ZoneFile() {
    std::unique_ptr<si_file> file = OpenOSFile(kZonePasswordFile);
    if (!file) return;
    const uint64_t size = file->Size();
    if (file->HasError() || size == 0) {
      state_ = State::Empty;
      return;
    }
    if (size > kMaxZoneFileBytes) {
      state_ = State::Oversize;
      return;
    }
    bytes_ = static_cast<uint32_t>(size);
    buffer_.reset(new (std::nothrow) unsigned char[bytes_]());
    if (!buffer_) {
      state_ = State::Oversize;  // treated as a file that cannot be read: fails closed
      return;
    }
    uint32_t count = 0;
    file->Read(buffer_.get(), bytes_, &count);
    // A short read keeps the bytes that did arrive.
    bytes_ = count <= bytes_ ? count : bytes_;
    units_ = bytes_ / 2;
    state_ = units_ == 0 ? State::Empty : State::Read;
  }

  ~ZoneFile() {
    if (buffer_) explicit_bzero(buffer_.get(), bytes_);
  }

  ZoneFile(const ZoneFile&) = delete;
  ZoneFile& operator=(const ZoneFile&) = delete;

  State state() const { return state_; }

  // The stored form of line 1, 2 or 3, units [begin, end): line 1 runs to
  // the first line feed (or the end), line 2 to the second (or the end),
  // line 3 after the second to the end; a line that is not there is empty.
  icu::UnicodeString storedLine(int line) const {
    if (state_ != State::Read) return {};
    uint32_t start = 0;
    for (int n = 1; n < line; ++n) {
      uint32_t feed = find(start);
      if (feed == units_) return {};
      start = feed + 1;
    }
    const uint32_t end = line >= 3 ? units_ : find(start);
    icu::UnicodeString text;
    for (uint32_t i = start; i < end; ++i) text.append(unit(i));
    return text;
  }

private:
  char16_t unit(uint32_t i) const {
    return static_cast<char16_t>(buffer_[2 * i] | buffer_[2 * i + 1] << 8);
  }
  uint32_t find(uint32_t from) const {
    for (uint32_t i = from; i < units_; ++i)
      if (unit(i) == u'\n') return i;
    return units_;
  }

  State state_ = State::Missing;
  std::unique_ptr<unsigned char[]> buffer_;
  uint32_t bytes_ = 0;
  uint32_t units_ = 0;
};

// The decoded line; false (and an empty text) when it does not decode.
bool decodeLine(const icu::UnicodeString& stored, icu::UnicodeString& decoded) {
  decoded.remove();
  return !stored.isEmpty() && Processor::ConvertUnicodeString(decoded, stored);
}

// Wipes the texts it guards when the ask ends, however it ends.
class Wiped {
public:
  explicit Wiped(icu::UnicodeString& a, icu::UnicodeString& b) : a_(a), b_(b) {}
  ~Wiped() {
    wipeSecret(a_);
    wipeSecret(b_);
  }

private:
  icu::UnicodeString& a_;
  icu::UnicodeString& b_;
};

bool oemMarkerPresent() { return OpenOSFile(kOemMarkerFile) != nullptr; }

}  // namespace

uint32_t promptMessage(Prompt prompt) {
  return prompt == Prompt::OemZone ? Common::Msg::OemZonePasswordPrompt : Common::Msg::NorrowZonePasswordPrompt;
}

void wipeSecret(icu::UnicodeString& text) {
  const int32_t length = text.length();
  if (length > 0) {
    char16_t* units = text.getBuffer(length);
    if (units) {
      explicit_bzero(units, static_cast<size_t>(length) * sizeof(char16_t));
      text.releaseBuffer(0);
    }
  }
  text.remove();
}

bool sameSecret(const icu::UnicodeString& a, const icu::UnicodeString& b) {
  const int32_t la = a.length(), lb = b.length();
  const int32_t longest = la > lb ? la : lb;
  const char16_t* pa = a.getBuffer();
  const char16_t* pb = b.getBuffer();
  uint32_t difference = static_cast<uint32_t>(la ^ lb);
  for (int32_t i = 0; i < longest; ++i) {
    const char16_t ua = i < la ? pa[i] : 0;
    const char16_t ub = i < lb ? pb[i] : 0;
    difference |= static_cast<uint32_t>(ua ^ ub);
  }
  return difference == 0;
}

icu::UnicodeString readZoneSecretLine(int line) {
  ZoneFile file;
  icu::UnicodeString stored = file.storedLine(line);
  icu::UnicodeString decoded;
  decodeLine(stored, decoded);
  wipeSecret(stored);
  return decoded;
}

bool checkSecretAnswer(const icu::UnicodeString& answer) {
  icu::UnicodeString expected = readZoneSecretLine(3);
  const bool right = !expected.isEmpty() && sameSecret(answer, expected);
  wipeSecret(expected);
  return right;
}

bool checkZonePassword(Dialogs& dialogs) {
  icu::UnicodeString password, typed;
  Wiped wiped(password, typed);
  bool decodable = false;
  {
    ZoneFile file;
    switch (file.state()) {
      case ZoneFile::State::Missing:
      case ZoneFile::State::Empty:
        return true;
      case ZoneFile::State::Oversize:
        break;  // no password can match; the prompt comes all the same
      case ZoneFile::State::Read: {
        icu::UnicodeString stored = file.storedLine(1);
        if (stored.isEmpty()) return true;  // the tool's form of "no password"
        decodable = decodeLine(stored, password);
        wipeSecret(stored);
        break;
      }
    }
  }
  const Prompt prompt = oemMarkerPresent() ? Prompt::OemZone : Prompt::NorrowZone;
  switch (dialogs.askPassword(prompt, typed)) {
    case Answer::Cancelled:
      return false;
    case Answer::SecretAnswered:
      return true;
    case Answer::Entered:
      break;
  }
  if (decodable && sameSecret(typed, password)) return true;
  dialogs.showPasswordIncorrect();
  return false;
}

}  // namespace ZonePassword
