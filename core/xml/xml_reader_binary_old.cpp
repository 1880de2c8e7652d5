#include "core/xml/xml_reader_binary_old.h"

#include "core/common/safe_assert.h"

bool xml_reader_binary_old::parseElement() {
  uint32_t id = 0;
  const std::string* name = readName(id, false);
  if (!name) return false;
  if (!enterElement()) return false;
  sink_.startElement(*name);

  // Every loop stops at the first stored error: a cut stream reads as
  // zeros from there on, and a count read before the cut could be huge.
  unsigned count = readByte();
  for (unsigned i = 0; i < count && ok(); ++i) {
    const std::string* attribute = readName(id, false);
    if (!attribute) break;
    readText(readNumber(), text_);
    if (!ok()) break;
    sink_.attribute(*attribute, text_);  // names stay where the table put them
  }

  uint32_t textCount = readNumber();
  if (ok()) {
    VELMORA_ASSERT(textCount);
    if (textCount > 0) {
      readText(readNumber(), text_);
      if (ok()) sink_.text(text_);
      for (uint32_t i = 1; i < textCount && ok(); ++i) {
        parseElement();
        if (!ok()) break;
        readText(readNumber(), text_);
        if (ok()) sink_.text(text_);
      }
    }
  }

  sink_.endElement();
  leaveElement();
  return true;
}
