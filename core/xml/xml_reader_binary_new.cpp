/*
 * Turns binary elements into sink events by recursion: after the name and attributes, parseElement
 * alternates readItem with calls to itself, and a false answer ends the parent's child loop.
 */
#include "core/xml/xml_reader_binary_new.h"

#include "core/common/safe_assert.h"

bool xml_reader_binary_new::parseElement() {
  uint32_t id = 0;
  const std::string* name = readName(id, true);
  if (!name) return false;  // id 0, or the stream failed
  if (!enterElement()) return false;
  sink_.startElement(*name);

  for (;;) {
    const std::string* attribute = readName(id, true);
    if (!attribute) break;
    uint32_t textLength = readNumber();
    VELMORA_ASSERT((textLength & 1) == 0);
    readText(textLength / 2, text_);
    if (!ok()) break;
    sink_.attribute(*attribute, text_);  // names stay where the table put them
  }

  readItem();
  while (ok() && parseElement()) readItem();

  // Also reached after a stream error, so a reported startElement still gets its endElement and
  // the depth count is restored.
  sink_.endElement();
  leaveElement();
  return ok();
}

void xml_reader_binary_new::readItem() {
  uint32_t length = readNumber();
  if (!ok()) return;
  if (length & 1) {
    readBytes(length / 2, raw_);
    if (ok()) sink_.rawData(raw_);
  } else {
    readText(length / 2, text_);
    if (ok()) sink_.text(text_);
  }
}
