// Hit-testing: the box, run, character and style under a document point.
#include <algorithm>

#include "text_format/document/FXKTextLayout.h"

namespace {

bool inside(const TextBox& box, int x, int y) {
  return x >= box.x && x - box.x < box.w && y >= box.y && y - box.y < box.h;
}

// Whether the point lies in `box` or in any box below it: children may
// reach outside their parent.
bool reaches(const TextBox& box, int x, int y) {
  if (inside(box, x, y)) return true;
  for (const TextBox& child : box.children)
    if (!(child.flags & BOX_HIDDEN) && reaches(child, x, y)) return true;
  return false;
}

}  // namespace

// The innermost box at (x, y); a box that keeps its place while the
// document scrolls is hit where it is shown, so the point comes back moved
// into that box's coordinates.
static TextBox* innermostBox(TextBox* box, int& x, int& y, int scrollX, int scrollY) {
  for (int depth = 0; box && depth <= FXKTextLayout::kMaxOpenBoxes + 1; ++depth) {
    TextBox* next = nullptr;
    for (TextBox& child : box->children) {
      if (!(child.flags & (BOX_CONSTANT_X | BOX_CONSTANT_Y))) continue;
      const int mx = (child.flags & BOX_CONSTANT_X) ? x - scrollX : x;
      const int my = (child.flags & BOX_CONSTANT_Y) ? y - scrollY : y;
      if (inside(child, mx, my)) {
        x = mx;
        y = my;
        next = &child;
        break;
      }
    }
    // A box that keeps its place is not where the document puts it: it is
    // hit only where it is shown.
    if (!next)
      for (TextBox& child : box->children)
        if (!(child.flags & (BOX_HIDDEN | BOX_CONSTANT_X | BOX_CONSTANT_Y)) && reaches(child, x, y)) {
          next = &child;
          break;
        }
    if (!next) return box;
    box = next;
  }
  return box;
}

TextBox* FXKTextLayout::boxAt(TextBox* box, int x, int y) { return innermostBox(box, x, y, scrollX_, scrollY_); }

std::pair<int, int> FXKTextLayout::boxRangeAt(int x, int y) {
  const TextBox* box = boxAt(&rootBox_, x, y);
  return {box->textStart, box->textEnd};
}

// The run at a point as runRangeAt and positionAt find it: -1 when the box
// has no lines or the line no runs; `past` tells that the point lies after
// the run found (below the last line, or right of a line's last run).
namespace {
struct RunHit {
  int run = -1;
  bool past = false;
  int x = 0;  // the point, moved into a constant box's coordinates
};
}  // namespace

static RunHit runHitAt(FXKTextLayout& layout, int x, int y, int scrollX, int scrollY) {
  RunHit hit;
  TextBox* box = innermostBox(&layout.getRootBox(), x, y, scrollX, scrollY);
  hit.x = x;
  const std::vector<TextLine>& lines = layout.getLines();
  const std::vector<TextRun>& runs = layout.getRuns();
  const int first = std::max(box->firstLine, 0);
  const int end = std::min<int>(box->lineEnd, static_cast<int>(lines.size()));
  if (first >= end) return hit;
  int line = first;
  while (line < end && lines[line].bottom <= y) ++line;
  const auto hasRuns = [&](const TextLine& l) {
    return l.firstRun >= 0 && l.firstRun <= l.lastRun && l.lastRun < static_cast<int>(runs.size());
  };
  if (line == end) {
    if (hasRuns(lines[end - 1])) hit.run = lines[end - 1].lastRun;
    hit.past = true;
    return hit;
  }
  const TextLine& found = lines[line];
  if (!hasRuns(found)) return hit;
  for (int r = found.firstRun; r <= found.lastRun; ++r) {
    const TextRun& run = runs[r];
    if (run.advance < 0 || static_cast<long long>(run.x) + run.advance > x) {
      hit.run = r;
      return hit;
    }
  }
  hit.run = found.lastRun;
  hit.past = true;
  return hit;
}

std::pair<int, int> FXKTextLayout::runRangeAt(int x, int y) {
  const RunHit hit = runHitAt(*this, x, y, scrollX_, scrollY_);
  if (hit.run < 0) return {0, 0};
  return {runs_[hit.run].start, runs_[hit.run].end};
}

int FXKTextLayout::positionAt(int x, int y) {
  const RunHit hit = runHitAt(*this, x, y, scrollX_, scrollY_);
  if (hit.run < 0) return 0;
  const TextRun& run = runs_[hit.run];
  if (hit.past) return run.end;
  // Segment by segment of one style: the prefix widths grow with the
  // prefix, so the first character reaching past the point is found by
  // halving (a long run costs a logarithmic number of measurements).
  long long segmentX = run.x;
  auto style = styleRuns_.upper_bound(run.start);
  if (style != styleRuns_.begin()) --style;
  int from = run.start;
  while (from < run.end) {
    auto next = style == styleRuns_.end() ? style : std::next(style);
    const int to = (next == styleRuns_.end()) ? run.end : std::min(run.end, std::max(next->first, from + 1));
    FX::FXFont* font = style == styleRuns_.end() ? fonts_[0] : getFont(style->second);
    int low = from, high = to;  // the answer lies in [low, high); high: none
    while (low < high) {
      const int mid = low + (high - low) / 2;
      if (segmentX + textWidth(font, from, mid + 1) > hit.x)
        high = mid;
      else
        low = mid + 1;
    }
    if (low < to) return low;
    segmentX += textWidth(font, from, to);
    from = to;
    if (next != styleRuns_.end()) style = next;
  }
  return run.start;
}

const TextState* FXKTextLayout::styleAt(int x, int y) {
  const int position = positionAt(x, y);
  if (position == -1 || position == -2) return nullptr;
  auto style = styleRuns_.upper_bound(position);
  if (style == styleRuns_.begin()) return nullptr;
  return &std::prev(style)->second;
}
