// The header of a document-level "group" of the menu file as a group of the
// shell window's main view: keyed by its "verb", captioned with its
// "title", collapsed by its "flags", its caption in the font of its first
// "font" child.
#ifndef VELMORA_FOX_SUPP_SHELL_XML_READGROUPHEADER_H
#define VELMORA_FOX_SUPP_SHELL_XML_READGROUPHEADER_H

#include "core/xml/xml_node.h"
#include "platform/fox/vfx.h"

class FXKBrowserViewGroup;
class FXKShellWindow;

/// The group of the header `element` in the window's main view (groups of
/// one key are one group); none when the window has no main view.
FXKBrowserViewGroup* readGroupHeader(FXKShellWindow* reader, const XmlNode& element);

/// A "font" element as a description: the window's default font changed by
/// the element's "face", "size", "weight", "slant" and "flags".
void readFontDescription(FXKShellWindow* window, const XmlNode& element, vfx::FXFontDesc& desc);

#endif
