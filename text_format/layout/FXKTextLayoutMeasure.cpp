// Content measurement (the minimal and preferred widths of boxes and
// stretches of runs) and the trial layout behind the size questions.
#include <algorithm>
#include <climits>

#include "text_format/document/FXKTextLayout.h"

namespace {

// Works out how narrow and how wide content can be, and answers size questions by laying out a
// copy of the document. measureRunRange descends through the boxes and adds up run widths, which
// must have been measured before; results are kept in the boxes, or in runExtents_ for stretches
// without a box. measure lays out the copied root box and then puts the layout's own state back,
// and the three getters below it remember its answers.
int saturate(long long value) { return static_cast<int>(std::max<long long>(0, std::min<long long>(value, INT_MAX - 1LL))); }

/// A fixed width F applied to a measured pair: content wider than F keeps
/// its width, narrower content is widened to F.
void applyFixedWidth(int fixed, int& minimal, int& preferred) {
  if (fixed <= 0) return;
  // Fixed 50 against 80 and 200 gives 80 for both. Fixed 100 against 40 and 70 gives 100 for both,
  // but against 40 and 150 the preferred width stays 150.
  if (fixed < minimal) {
    preferred = minimal;
  } else {
    minimal = fixed;
    preferred = std::max(preferred, fixed);
  }
}

}  // namespace

int FXKTextLayout::measureRuns(TextBox& box, int& minimal, int& preferred) {
  minimal = preferred = 0;
  if (runs_.empty() || (box.flags & (BOX_HIDDEN | BOX_SPAN_PLACEHOLDER))) return 0;
  // One width other than 0 counts as measured, so a box whose widths are both 0 is measured afresh
  // on each call.
  if (box.minimumWidth || box.preferredWidth) {
    minimal = box.minimumWidth;
    preferred = box.preferredWidth;
    return minimal;
  }
  return measureRunRange(minimal, preferred, &box, box.firstRun, box.runEnd);
}

// The two results are raised but not reset here, so a caller starts them at 0 and can pass one
// pair through several children to get the widest.
int FXKTextLayout::measureRunRange(int& minimal, int& preferred, TextBox* box, int first, int end) {
  first = std::max(first, 0);
  end = std::min<int>(end, static_cast<int>(runs_.size()));
  if (box && (box->flags & (BOX_HIDDEN | BOX_SPAN_PLACEHOLDER))) return 0;
  auto store = [&](int least, int most) {
    minimal = std::max(minimal, least);
    preferred = std::max(preferred, std::max(most, least));
    if (box) {
      box->minimumWidth = least;
      box->preferredWidth = std::max(most, least);
    }
    return minimal;
  };
  const bool percentWidth = box && (box->flags & BOX_WIDTH_PERCENT);
  // A percentage has no pixel width at this point and counts as no fixed width.
  const int fixed = box && !percentWidth ? saturate(static_cast<long long>(box->width) * getCharWidth(box)) : 0;
  if (box && !box->children.empty()) {
    const bool isTable = (box->flags & BOX_TABLE) && !(box->flags & BOX_ROW) && !(box->flags & BOX_COLUMN);
    if (isTable || (box->flags & BOX_DIV)) {
      int least = 0, most = 0;
      for (TextBox& child : box->children) measureRunRange(least, most, &child, child.firstRun, child.runEnd);
      if (fixed) least = most = std::max(fixed, least);
      return store(least, most);
    }
    if (box->flags & BOX_ROW) {
      const long long gap = static_cast<long long>(box->spacing) * getCharWidth(box) +
                            2LL * box->cellPadding * getCharWidth(box);
      long long least = 0, most = 0;
      for (TextBox& cell : box->children) {
        if (cell.flags & BOX_SPAN_PLACEHOLDER) continue;
        int m = 0, p = 0;
        measureRunRange(m, p, &cell, cell.firstRun, cell.runEnd);
        least += m + gap;
        most += p + gap;
      }
      // Each cell added a spacing and two paddings, but the last has no neighbour. Three cells
      // with spacing 1, padding 1 and a unit of 8 add 72, less 8 makes 64: two spacings and six
      // paddings.
      const long long spacing = static_cast<long long>(box->spacing) * getCharWidth(box);
      return store(saturate(least - spacing), saturate(most - spacing));
    }
    if ((box->flags & BOX_COLUMN) && first == box->firstRun && end == box->runEnd) {
      int least = 0, most = 0;
      // Runs between the children are measured as stretches of their own: for runs 0 to 10 with a
      // child at 3 to 6, these are 0 to 3 and 6 to 10.
      int position = first;
      for (TextBox& child : box->children) {
        if (position < child.firstRun) measureRunRange(least, most, nullptr, position, child.firstRun);
        measureRunRange(least, most, &child, child.firstRun, child.runEnd);
        position = std::max(position, child.runEnd);
      }
      if (position < end) measureRunRange(least, most, nullptr, position, end);
      applyFixedWidth(fixed, least, most);
      return store(least, most);
    }
  }
  if (first != end && !box) {
    auto cached = runExtents_.find({first, end});
    if (cached != runExtents_.end()) {
      minimal = std::max(minimal, cached->second.first);
      preferred = std::max(preferred, cached->second.second);
      return minimal;
    }
  }
  long long least = 0, most = 0, chunk = 0, line = 0;
  for (int i = first; i < end; ++i) {
    const TextRun& run = runs_[i];
    const long long advance = std::max(run.advance, 0);
    const long long width = std::max(run.visibleWidth, 0);
    // A no-wrap run sticks to what stands before it: a visible width of 30 followed by a no-wrap
    // advance of 20 makes a chunk of 50. Any other run starts a new chunk.
    if (run.flags & RUN_NOWRAP) chunk += advance;
    else chunk = width;
    least = std::max(least, chunk);
    if (run.flags & RUN_LINE_FEED) {
      most = std::max(most, line + width);
      chunk = line = 0;
    } else {
      line += advance;
    }
  }
  most = std::max({most, least, line});
  int leastWidth = saturate(least), mostWidth = saturate(most);
  if (box) applyFixedWidth(fixed, leastWidth, mostWidth);
  else if (first != end) runExtents_[{first, end}] = {leastWidth, mostWidth};
  if (box) return store(leastWidth, mostWidth);
  minimal = std::max(minimal, leastWidth);
  preferred = std::max(preferred, mostWidth);
  return minimal;
}

// --- Trial layout ------------------------------------------------------------

void FXKTextLayout::measure(int width, int& outWidth, int& outHeight) {
  // Runs of a new document are measured before anything is laid out.
  if (stateFlags_ & CHANGED) remeasureRuns();
  const int savedExtentWidth = extentWidth_, savedExtentHeight = extentHeight_;
  const int savedMinimal = minimalWidth_, savedNatural = naturalWidth_;
  const int savedTextLines = runCounter_, savedLines = secondRunCounter_;
  std::vector<TextLine> lines;
  // The trial starts with an empty lines_, while the real lines wait here to be swapped back at
  // the end.
  lines.swap(lines_);
  std::vector<TextLine> previous = tableLines_;
  const std::vector<TextRun> runs = runs_;
  FX::FXRegion dirty = dirtyRegion_;

  // The copy's line ranges index the lines of the last pass.
  tableLines_ = lines;
  TextBox copy(rootBox_);
  copy.h = copy.computed = 0;
  dirtyRegion_ = FX::FXRegion();
  extentWidth_ = extentHeight_ = 0;
  int minimal = 0;
  StyleCursor cursor = styleRuns_.begin();
  outHeight = layoutBlock(extentWidth_, minimal, 0, 0, std::max(width, 0), 0, copy, cursor);
  int trialWidth = extentWidth_;
  // An extent at or above kUnboundedWidth is no real measure and counts as 0, which leaves the
  // width to the copied box if that is bounded.
  if (trialWidth < 1 || trialWidth >= kUnboundedWidth) trialWidth = 0;
  if (copy.w > trialWidth && copy.w < kUnboundedWidth) trialWidth = copy.w;
  outWidth = trialWidth;

  extentWidth_ = savedExtentWidth;
  extentHeight_ = savedExtentHeight;
  minimalWidth_ = savedMinimal;
  naturalWidth_ = savedNatural;
  runCounter_ = savedTextLines;
  secondRunCounter_ = savedLines;
  lines_.swap(lines);
  tableLines_.swap(previous);
  runs_ = runs;
  dirtyRegion_ = dirty;
}

int FXKTextLayout::getHeightForWidth(int width) {
  auto cached = heightCache_.find(width);
  if (cached != heightCache_.end()) return cached->second;
  int w = 0, h = 0;
  measure(width, w, h);
  // A height of 0 is not remembered, so the next call measures again.
  if (h) heightCache_[width] = h;
  return h;
}

int FXKTextLayout::getDefaultWidth() {
  if (naturalWidth_) return naturalWidth_;
  int w = 0, h = 0;
  measure(kUnboundedWidth, w, h);
  // The assignment must follow measure, which puts the old naturalWidth_ back before it returns. A
  // width of 0 stands for not yet known.
  naturalWidth_ = w;
  return w;
}

int FXKTextLayout::getMinimalWidth() {
  if (minimalWidth_) return minimalWidth_;
  int w = 0, h = 0;
  measure(0, w, h);
  minimalWidth_ = w;
  return w;
}
