// A read-only view of a layout's records for tests: the text with its marks
// spelled out, the style runs as (position, flags) pairs, the box tree as a
// line of text, and the named values.
#ifndef TESTS_TEXT_FORMAT_KIT_LAYOUT_INSPECTION_H
#define TESTS_TEXT_FORMAT_KIT_LAYOUT_INSPECTION_H

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "text_format/document/FXKTextLayout.h"
#include "text_format/document/text_marks.h"

namespace text_test {

/// `text` in UTF-8 with the engine's marks spelled out: "|" for a block
/// boundary, "@" for an object mark, "\uXXXX" for other units outside ASCII
/// (line feeds stay).
inline std::string spelled(const vfx::FXWString& text) {
  std::string out;
  for (int i = 0; i < text.length(); ++i) {
    const char16_t c = text.charAt(i);
    if (c == TextMarks::BlockBoundary) out += '|';
    else if (c == TextMarks::ObjectMark) out += '@';
    else if (c == u'\n' || (c >= 0x20 && c < 0x7f)) out += static_cast<char>(c);
    else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
      out += buffer;
    }
  }
  return out;
}

class LayoutInspection {
public:
  explicit LayoutInspection(const FXKTextLayout& layout) : layout_(&layout) {}

  std::string text() const { return spelled(layout_->getBuffer()); }
  std::string plain() const { return spelled(layout_->getPlainText()); }

  /// Every style run as (position, flags & mask).
  std::vector<std::pair<int, FXuint>> runs(FXuint mask = ~0u) const {
    std::vector<std::pair<int, FXuint>> out;
    for (const auto& entry : layout_->getStyleRuns()) out.emplace_back(entry.first, entry.second.flags & mask);
    return out;
  }

  /// The flags in force at `position` (from the last run at or before it).
  FXuint flagsAt(int position) const {
    const auto& runs = layout_->getStyleRuns();
    auto it = runs.upper_bound(position);
    return it == runs.begin() ? 0 : std::prev(it)->second.flags;
  }

  const TextState* stateAt(int position) const {
    const auto& runs = layout_->getStyleRuns();
    auto it = runs.upper_bound(position);
    return it == runs.begin() ? nullptr : &std::prev(it)->second;
  }

  /// The text of the named value "#" + name; "(none)" when missing.
  std::string namedText(const vfx::FXWString& name) const {
    auto it = layout_->getNamedValues().find(vfx::FXWString(u"#") + name);
    if (it == layout_->getNamedValues().end() || !it->second->asText()) return "(none)";
    return spelled(*it->second->asText());
  }

  /// The box tree: each box as "id[start,end)" with its children in braces.
  std::string boxes() const { return box(layout_->getRootBox()); }

  int deepest() const { return depth(layout_->getRootBox()); }

private:
  static std::string box(const TextBox& b) {
    std::string out = std::to_string(b.id) + "[" + std::to_string(b.textStart) + "," + std::to_string(b.textEnd) + ")";
    if (b.children.empty()) return out;
    out += "{";
    for (const TextBox& child : b.children) out += box(child) + " ";
    out.back() = '}';
    return out;
  }
  static int depth(const TextBox& b) {
    int deepest = 0;
    for (const TextBox& child : b.children) deepest = std::max(deepest, 1 + depth(child));
    return deepest;
  }

  const FXKTextLayout* layout_;
};

}  // namespace text_test

#endif
