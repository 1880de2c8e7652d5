/*
 * Picks the reader for the stream's version byte and lets it report to the sink; to build a tree,
 * a binary_reader on the caller's root is that sink.
 */
#include "core/xml/binary_xml.h"

#include "core/common/location.h"
#include "core/xml/binary_reader.h"
#include "core/xml/xml_reader_binary_new.h"
#include "core/xml/xml_reader_binary_old.h"

bool ReadBinaryXml(i_file& file, xml_reader_interface& sink) {
  unsigned char header[2] = {};
  uint32_t count = 0;
  // The count starts at 0, so a Read that leaves it untouched is taken as short.
  file.Read(header, sizeof header, &count);
  if (count != sizeof header) {
    // Reported, like every short read of the stream, as a failure to read.
    file.StoreEndOfFile(::Common::SourceLocation{
        std::integral_constant<uint64_t, ::Common::SourceFileConstant(__FILE__)>::value + __LINE__,
        __FILE__, "Read", __LINE__});
    return false;
  }
  if (header[0] == 1) return xml_reader_binary_old(file, sink).run();
  if (header[0] == 2) return xml_reader_binary_new(file, sink).run();
  return false;
}

bool ReadBinaryXmlBody(i_file& file, std::unique_ptr<XmlNode>& root) {
  binary_reader builder(root);
  return ReadBinaryXml(file, builder);
}
