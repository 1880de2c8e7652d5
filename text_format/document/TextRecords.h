// The smaller records of a rich-text document: runs and lines of a layout,
// the value records of named values and tooltips, link and anchor entries,
// and the context tree.
#ifndef VELMORA_TEXT_FORMAT_TEXTRECORDS_H
#define VELMORA_TEXT_FORMAT_TEXTRECORDS_H

#include <cstdint>
#include <list>
#include <memory>

#include "platform/fox/vfx.h"
#include "text_format/document/TextState.h"

class XmlNode;
class FXKTextLayout;
struct TextBox;

/// Bits of TextRun::flags.
enum : FXushort {
  RUN_LINE_FEED = 0x1,   /// ends with a line feed
  RUN_BLANK = 0x2,       /// ends with a blank
  RUN_AFTER_TAB = 0x10,
  RUN_OBJECT = 0x20,     /// holds an object mark
  RUN_NOWRAP = 0x40
};

struct TextRun {
  int start = 0;
  int end = 0;             /// exclusive
  // 32 bits: a long line at an unbounded width passes 32 767 pixels.
  int x = 0;
  int advance = 0;  /// trailing blanks included; -1: reaches the right edge
  int visibleWidth = 0;
  int height = 0;
  int ascent = 0;
  FXushort flags = 0;
};

struct TextLine {
  int firstRun = 0;
  int lastRun = 0;          /// inclusive
  int bottom = 0;
  int height = 0;
  int baseline = 0;         /// from the top
};

/// A named value or a tooltip: a text, or an XML node. The record owns it.
struct ValueRecord {
  enum : FXuint { XML = 0x1 };

  FXuint flags = 0;
  void* value = nullptr;

  static std::unique_ptr<ValueRecord> text(const vfx::FXWString& text);
  static std::unique_ptr<ValueRecord> xml(XmlNode* node);

  ValueRecord() = default;
  ValueRecord(const ValueRecord&) = delete;
  ValueRecord& operator=(const ValueRecord&) = delete;
  ~ValueRecord();

  bool isXml() const { return flags & XML; }
  /// The text of a text record; null for an XML one.
  const vfx::FXWString* asText() const { return isXml() ? nullptr : static_cast<const vfx::FXWString*>(value); }
  XmlNode* asXml() const { return isXml() ? static_cast<XmlNode*>(value) : nullptr; }
};

/// An entry of the layout's link or anchor list.
struct LinkEntry {
  enum : FXuint { ANCHOR = 0, LINK = 1, FLATEX = 2 };

  /// Where the link or anchor begins; doubles as its identity.
  int start = -1;
  /// Where it ends; -1 while open.
  int end = -1;
  /// The id of the first box opened inside a link; -1 when it holds none.
  int firstBoxId = -1;
  /// One past the id of the last box inside; -1 while open or with no box.
  int endBoxId = -1;
  vfx::FXWString name;
  FXuint kind = ANCHOR;
  /// The box current when the entry was made.
  TextBox* box = nullptr;

  /// A link that covers whole boxes.
  bool isBoxLink() const { return firstBoxId != -1 && endBoxId != -1; }
};

/// A node of the context tree: a stretch of the document with the
/// formatting at its opening.
struct ContextRecord {
  FXKTextLayout* layout = nullptr;
  TextBox* box = nullptr;
  ContextRecord* parent = nullptr;
  std::list<ContextRecord> children;
  int start = 0;
  int end = 0;
  int boxCounterAtOpen = 0;
  int boxCounterAtClose = 0;
  TextState state;
};

#endif
