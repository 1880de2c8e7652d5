// The run's menu document: the loader's program module's "pxe_bootmenu.xml"
// when the program module has it, else the boot medium's "bootmenu.xml".
// Without either the document loader falls back to the module's own
// "resource.xml", which this module does not carry: then there is none.
#pragma once

#include "fox_supp/menu_files/XmlDocument.h"

enum class MenuDocumentSource { Program, Medium, None };

// Opens, parses and closes whichever stream there is; a document that does
// not parse is none (the document loader reports where it stopped on
// standard error). `source`, when given, tells which stream was read.
XmlDocumentPtr loadBootMenuDocument(MenuDocumentSource* source = nullptr);
