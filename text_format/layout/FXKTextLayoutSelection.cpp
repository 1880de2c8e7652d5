// The selection, the plain text of a range, and the make-visible rectangle.
#include <algorithm>

#include "text_format/document/FXKTextLayout.h"
#include "text_format/document/text_marks.h"

namespace {

void repaintOwner(FX::FXWindow* owner) {
  if (owner) owner->update();
}

// These characters occupy positions in the buffer, so selection offsets count them, but they are
// left out of extracted text.
bool takesNoRoom(char16_t c) {
  return TextMarks::isEngineMark(c) || c == TextMarks::BlockBoundary || c == TextMarks::BreakOpportunity;
}

// One extraction: the buffer, the range and what was collected so far.
class TextCollector {
public:
  // The buffer and the runs are held by reference and have to outlive the collector. The range is
  // half-open.
  TextCollector(const vfx::FXWString& buffer, const std::vector<TextRun>& runs, int from, int to)
      : buffer_(buffer), runs_(runs), from_(from), to_(to) {}

  // Walks the tree in text order, taking the box's own runs between its children and adding
  // separators by the box flags. A row with cells "a" and "b" comes out as "a b " and a line feed.
  // Separators are added even for boxes outside the range, which is why getTextRange trims both
  // ends.
  void box(const TextBox& box, int depth) {
    if (depth > FXKTextLayout::kMaxOpenBoxes + 1) return;
    // The feed before a block is skipped at the very start and after another feed, so adjacent
    // blocks do not produce empty lines here.
    if ((box.flags & (0x80 | BOX_TABLE)) && !out_.empty() && out_.back() != u'\n') out_ += u'\n';
    int cursor = box.firstRun;
    for (const TextBox& child : box.children) {
      appendRuns(cursor, child.firstRun, box);
      this->box(child, depth + 1);
      cursor = std::max(cursor, child.runEnd);
    }
    appendRuns(cursor, box.runEnd, box);
    if (box.flags & BOX_COLUMN) out_ += u' ';
    if (box.flags & (0x80 | BOX_ROW | 0x1)) out_ += u'\n';
  }

  std::u16string& result() { return out_; }

private:
  void appendRuns(int first, int end, const TextBox& box) {
    if (box.flags & BOX_ROW) return;  // text directly in a row is not shown in any cell
    first = std::max(first, 0);
    end = std::min<int>(end, static_cast<int>(runs_.size()));
    for (int r = first; r < end; ++r) appendRun(runs_[r]);
  }

  // Takes the part of the run inside the range. An empty run strictly inside the range passes the
  // first test, so an empty line still contributes its feed.
  void appendRun(const TextRun& run) {
    if (run.start >= to_ || run.end <= from_) return;
    const int start = std::max(run.start, from_);
    // The feed is added below only if this end is the run's own, so a range that stops in the
    // middle of a run does not gain a line break.
    const int end = std::min({run.end, to_, buffer_.length()});
    const char16_t* text = buffer_.getBuffer();
    for (int i = start; i < end; ++i)
      if (!takesNoRoom(text[i])) out_ += text[i];
    // A tab stands in the buffer already, and so does a line feed written
    // as one: the run flags add only a break that the buffer holds as a mark.
    if ((run.flags & RUN_LINE_FEED) && end == run.end && (out_.empty() || out_.back() != u'\n')) out_ += u'\n';
  }

  const vfx::FXWString& buffer_;
  const std::vector<TextRun>& runs_;
  int from_;
  int to_;
  std::u16string out_;
};

}  // namespace

// An empty selection is one whose start and end are equal; the anchor is moved too, so that a
// later extendSelectionTo counts from 0.
void FXKTextLayout::clearSelection() {
  selectionStart_ = selectionEnd_ = selectionAnchor_ = 0;
  repaintOwner(owner_);
}

// The anchor goes to the start here, as in the box and word selections below, so extending
// afterwards keeps the start of the range fixed and moves its end.
void FXKTextLayout::selectAll() {
  selectionStart_ = selectionAnchor_ = rootBox_.textStart;
  selectionEnd_ = rootBox_.textEnd;
  repaintOwner(owner_);
}

void FXKTextLayout::selectBoxAt(int x, int y) {
  const std::pair<int, int> range = boxRangeAt(x, y);
  selectionStart_ = selectionAnchor_ = range.first;
  selectionEnd_ = range.second;
  repaintOwner(owner_);
}

void FXKTextLayout::selectWordAt(int x, int y) {
  const std::pair<int, int> range = runRangeAt(x, y);
  selectionStart_ = selectionAnchor_ = range.first;
  selectionEnd_ = range.second;
  repaintOwner(owner_);
}

// Places an empty selection at the point and makes it the anchor. Call it before
// extendSelectionTo, which measures from that anchor.
void FXKTextLayout::setCursorAt(int x, int y) {
  selectionStart_ = selectionEnd_ = selectionAnchor_ = positionAt(x, y);
  repaintOwner(owner_);
}

// The anchor stays put while start and end are ordered around it, so start never exceeds end. With
// the anchor at 10, a point at 4 selects 4 to 10, one at 15 selects 10 to 15, and one at 10
// selects nothing.
void FXKTextLayout::extendSelectionTo(int x, int y) {
  const int p = positionAt(x, y);
  if (p < selectionAnchor_) {
    selectionStart_ = p;
    selectionEnd_ = selectionAnchor_;
  } else if (p > selectionAnchor_) {
    selectionStart_ = selectionAnchor_;
    selectionEnd_ = p;
  } else {
    selectionStart_ = selectionEnd_ = p;
  }
  repaintOwner(owner_);
}

vfx::FXWString FXKTextLayout::getSelectedText() const { return getTextRange(selectionStart_, selectionEnd_); }

vfx::FXWString FXKTextLayout::getText() const { return getTextRange(rootBox_.textStart, rootBox_.textEnd); }

// Collects over the whole tree and then strips feeds and spaces from both ends. A range in the
// third row of a table starts with the feeds of the two rows above it, and these go here. Spaces
// that the text itself has at the ends go with them, and a range of nothing but blanks gives an
// empty string.
vfx::FXWString FXKTextLayout::getTextRange(int from, int to) const {
  TextCollector collector(text_, runs_, from, to);
  collector.box(rootBox_, 0);
  std::u16string& text = collector.result();
  const auto cut = [](char16_t c) { return c == u'\n' || c == u' '; };
  size_t begin = 0, end = text.size();
  while (begin < end && cut(text[begin])) ++begin;
  while (end > begin && cut(text[end - 1])) --end;
  return vfx::FXWString(text.data() + begin, static_cast<int32_t>(end - begin));
}

// Gives the smallest rectangle around the first and last boxes. Boxes at 10,20 sized 30 by 10 and
// at 0,50 sized 20 by 10 give 0,20 sized 40 by 40. Returns false and leaves the output alone when
// no first box is set.
bool FXKTextLayout::getMakeVisibleRect(TextRect& out) const {
  if (!makeVisibleFirst_) return false;
  const TextBox& first = *makeVisibleFirst_;
  out = TextRect{first.x, first.y, first.w, first.h};
  if (makeVisibleLast_ && makeVisibleLast_ != makeVisibleFirst_) {
    const TextBox& last = *makeVisibleLast_;
    const long long x1 = std::min(first.x, last.x), y1 = std::min(first.y, last.y);
    // The far edges are summed in long long, since a position plus a size may exceed int; the
    // resulting sizes are capped when they are stored.
    const long long x2 = std::max<long long>(first.x + static_cast<long long>(first.w), last.x + static_cast<long long>(last.w));
    const long long y2 = std::max<long long>(first.y + static_cast<long long>(first.h), last.y + static_cast<long long>(last.h));
    out = TextRect{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(std::min<long long>(x2 - x1, 0x7fffffff)),
                   static_cast<int>(std::min<long long>(y2 - y1, 0x7fffffff))};
  }
  return true;
}
