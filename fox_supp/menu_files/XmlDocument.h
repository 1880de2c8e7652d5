// XmlDocument: one parsed menu document, and its loading and deleting.
//
// The menu file comes from outside (the boot medium, or TFTP on network
// boots), so loading bounds it: a file larger than kMaxMenuDocumentSize is
// refused before it is parsed, and the parser bounds the nesting. The
// module's own "resource.xml" is the document read when no file is given;
// it is also the string table of ResourceLoader::GetXmlString, and the two
// readers pass each other's elements over.
//
//   XmlDocument* doc = loadXmlDocument(file.get());   // the caller keeps the file
//   if (doc) readMenus(*doc->root);
//   deleteXmlDocument(doc);
#ifndef VELMORA_FOX_SUPP_MENU_FILES_XMLDOCUMENT_H
#define VELMORA_FOX_SUPP_MENU_FILES_XMLDOCUMENT_H

#include <cstdint>
#include <memory>

#include "core/include/file/i_file.h"
#include "core/xml/xml_node.h"

/// The largest menu document that is parsed: 4 MiB.
constexpr std::uint64_t kMaxMenuDocumentSize = 4u * 1024u * 1024u;

struct XmlDocument {
  /// The document element; set in every loaded document.
  std::unique_ptr<XmlNode> root;
};

/// A document parsed from `file`, text or binary XML, or, without a file, a
/// copy of the module's "resource.xml". None when it does not parse: a file
/// that fails writes "Filed to read resource from line L columnC" (no line
/// break) to standard error, and a file over the size limit one line naming
/// its size. The caller owns the document.
XmlDocument* loadXmlDocument(i_file* file);

/// The module resource "resource.xml" as a document; none, and no message,
/// when it is missing or does not parse.
XmlDocument* loadResourceXML();

/// Deletes the document and its tree; nothing for none.
void deleteXmlDocument(XmlDocument* document);

struct XmlDocumentDeleter {
  void operator()(XmlDocument* document) const { deleteXmlDocument(document); }
};
/// A loaded document held by its owner.
using XmlDocumentPtr = std::unique_ptr<XmlDocument, XmlDocumentDeleter>;

#endif
