/*
 * Turns bytes into Base64 text, three bytes to four characters, and pads a shorter last group.
 */
#include "processor/utils/base64.h"

namespace Processor {

namespace {

constexpr char16_t kAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

String EncodeBase64(const unsigned char* bytes, std::uint32_t length) {
  String text;
  if (!bytes || length == 0)
    return text;
  std::uint32_t i = 0;
  for (; i + 3 <= length; i += 3) {
    // Bytes 4D 61 6E form 0x4D616E, whose 6-bit parts 19, 22, 5 and 46 give "TWFu".
    const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    text += kAlphabet[group >> 6 & 63];
    text += kAlphabet[group & 63];
  }
  const std::uint32_t left = length - i;
  if (left > 0) {
    // Absent bytes count as zero bits: 4D alone gives "TQ==", 4D 61 gives "TWE=".
    const std::uint32_t group = bytes[i] << 16 | (left == 2 ? bytes[i + 1] << 8 : 0);
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    text += left == 2 ? kAlphabet[group >> 6 & 63] : u'=';
    text += u'=';
  }
  return text;
}

} // namespace Processor
