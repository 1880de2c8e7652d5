// The layout pass: the box tree laid out top-down for a width (blocks,
// divs and layers here, tables and paragraphs in the table layout), then the
// passes that adjust it.
#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "text_format/document/FXKTextLayout.h"
#include "text_format/document/objects/FXKTextLayoutPrimitive.h"

namespace {

// Results stay strictly inside the int range: sums are formed in long long and cut here instead of
// overflowing. INT_MIN itself is never returned, and placeObjects reads that value as a size that
// is not given.
int saturate(long long value) {
  return static_cast<int>(std::max<long long>(INT_MIN + 1LL, std::min<long long>(value, INT_MAX - 1LL)));
}

// The four tests exclude one another in a fixed order: div, layer, table, paragraph. A box with
// both BOX_DIV and BOX_TABLE is a div, and layoutDiv then reads BOX_TABLE as a request for equal
// steps between its children.
bool isDiv(const TextBox& box) { return box.flags & BOX_DIV; }
bool isLayer(const TextBox& box) { return !isDiv(box) && (box.flags & BOX_LAYER); }
bool isTable(const TextBox& box) { return !isDiv(box) && !isLayer(box) && (box.flags & BOX_TABLE); }
bool isParagraph(const TextBox& box) {
  return !isDiv(box) && !isLayer(box) && !isTable(box) && (box.flags & 0x80);
}

/// Calls `visit` for every box of the tree under `box`, `box` first.
template <class Visit>
void everyBox(TextBox& box, Visit visit) {
  visit(box);
  for (TextBox& child : box.children) everyBox(child, visit);
}

}  // namespace

// --- The pass ------------------------------------------------------------------

void FXKTextLayout::layout(int width, int height, bool reset) {
  if (reset) heightCache_.clear();
  lastRequestWidth_ = width;
  lastRequestHeight_ = height;
  dirtyRegion_ = FX::FXRegion();
  // Sizes go back to zero before any line is placed, so a control that placeObjects does not reach
  // keeps no size from the last pass.
  for (auto& entry : objects_) {
    entry.second->setWidth(0);
    entry.second->setHeight(0);
  }
  // The boxes still hold line indices of the last pass. The copy keeps those lines readable for
  // reuseLines while lines_ is filled anew, so it has to be taken before the clear.
  tableLines_ = lines_;
  lines_.clear();
  reusedBoxes_.clear();
  // Measuring comes before any box is laid out, since it drops the widths stored in the boxes and
  // raises the count that reuseLines compares.
  if ((stateFlags_ & CHANGED) || reset) remeasureRuns();
  rootBox_.h = std::max(height, 0);
  extentWidth_ = 0;
  int minimal = 0;
  StyleCursor cursor = styleRuns_.begin();
  // extentWidth_ is handed in as the right edge to be pushed outwards; the returned bottom is the
  // height of the document, as the root starts at y 0.
  extentHeight_ = layoutBlock(extentWidth_, minimal, 0, 0, std::max(width, 0), std::max(height, 0), rootBox_, cursor);
  // alignTables only moves the tables of boxes with this flag, so without it tables directly under
  // the root would ignore the root's alignment.
  rootBox_.flags |= BOX_COLUMN;
  for (TextBox& table : rootBox_.children) {
    // A table whose lines were reused shared its cells' heights last time.
    const bool shared = std::find(reusedBoxes_.begin(), reusedBoxes_.end(), &table) != reusedBoxes_.end();
    for (TextBox& row : table.children)
      for (TextBox& cell : row.children) {
        // The free height is what the content leaves of the cell: 100 high with 60 computed gives
        // 40. Children with percentage heights take their part first, because alignChildren then
        // moves the content by whatever is still free.
        if (!shared) distributePercentHeights(cell, cell.h - cell.computed);
        alignChildren(cell);
      }
  }
  // Stacking the vertical divs can widen their ancestors, and alignTables reads those widths, so
  // the flow comes first. The boxes then grow around their moved children, and the pictures go
  // last because they are placed from the rectangles left by these steps.
  flowBoxes(rootBox_);
  alignTables(rootBox_);
  growToChildren(rootBox_);
  placeBackgroundImages(rootBox_);
  if (extentWidth_ > rootBox_.w) {
    if (extentWidth_ < kUnboundedWidth) rootBox_.w = extentWidth_;
  } else if (rootBox_.w < kUnboundedWidth) {
    extentWidth_ = rootBox_.w;
  }
  // The cursor starts at the first control and only moves forward through the whole tree.
  // layoutScratch1_ gathers a maximum there and so has to start at 0.
  if (rootBox_.w && rootBox_.h && !objects_.empty() && !lines_.empty()) {
    auto objectCursor = objects_.begin();
    layoutScratch1_ = 0;
    placeObjects(rootBox_, objectCursor);
  }
  // Hidden boxes lose their rectangles only after the controls are placed, and before the region
  // below is collected, which leaves out boxes without a size.
  resetBoxes(rootBox_);
  extentWidth_ = std::max(extentWidth_, rootBox_.w);
  // The two extra pixels are added after extentWidth_ was taken, so the extent does not count
  // them.
  if (rootBox_.w && rootBox_.h) rootBox_.w += 2;
  // Controls that no line placed, or that sit in hidden boxes, are hidden.
  for (auto& entry : objects_) {
    primitive* object = entry.second;
    const bool hidden = object->ownerBox && (object->ownerBox->flags & BOX_HIDDEN);
    if (hidden) object->setRect(0, 0, 0, 0);
  }
  // The boxes that keep their place while the document scrolls: a view
  // repaints rather than moves the pixels where they are.
  everyBox(rootBox_, [&](TextBox& box) {
    if (!(box.flags & (BOX_CONSTANT_X | BOX_CONSTANT_Y)) || box.w <= 0 || box.h <= 0) return;
    // Both edges are cut and the width is taken from the cut edges, so a box that reaches past the
    // limit keeps the part inside: x 32000 with width 1000 ends at 32767 and becomes 767 wide.
    const auto cut = [](long long v) { return static_cast<FXint>(std::max<long long>(-32767, std::min<long long>(v, 32767))); };
    const FXint x = cut(box.x), y = cut(box.y);
    const FXint w = cut(static_cast<long long>(box.x) + box.w) - x, h = cut(static_cast<long long>(box.y) + box.h) - y;
    if (w > 0 && h > 0) dirtyRegion_ = dirtyRegion_ + FX::FXRegion(x, y, w, h);
  });
}

// Picks the layout by the kind of box and returns the y where the next sibling starts. The indent
// moves the left edge for all kinds, but only layers and tables are narrowed by it: with width 300
// and indent 20 a table gets 280. An unbounded width stays unbounded.
int FXKTextLayout::layoutChild(int& right, int& minimal, int x, int y, int width, TextBox& child,
                               StyleCursor& cursor) {
  const TextState* style = child.inheritedStyle();
  const int indent = style ? indentOf(*style) : 0;
  const int narrowed = width >= kUnboundedWidth ? width : std::max(0, width - indent);
  const int cx = saturate(static_cast<long long>(x) + indent);
  if (isDiv(child)) return layoutDiv(right, minimal, cx, y, width, child, cursor);
  if (isLayer(child)) return layoutLayer(right, minimal, cx, y, narrowed, child, cursor);
  if (isTable(child)) return layoutTable(right, minimal, cx, y, narrowed, child, cursor);
  if (isParagraph(child)) return layoutTable(right, minimal, cx, y, width, child, cursor);
  return layoutBlock(right, minimal, cx, y, width, 0, child, cursor);
}

// Walks the runs of the box in document order: runs between children go through breakLines,
// children through layoutChild. Lines are therefore appended in order, and firstLine to lineEnd is
// one closed range that includes the lines of all nested boxes; the moving and reusing code
// depends on that.
int FXKTextLayout::layoutBlock(int& right, int& minimal, int x, int y, int width, int minHeight, TextBox& box,
                               StyleCursor& cursor) {
  const bool root = !box.parent;
  if (root) lines_.clear();
  if (minHeight == 0) box.h = 0;
  box.firstLine = static_cast<int>(lines_.size());
  const int px = saturate(static_cast<long long>(box.cellPadding) * getCharWidth(&box));
  const int py = saturate(static_cast<long long>(box.cellPadding) * getLineUnit(&box));
  const int left = saturate(static_cast<long long>(x) + px);
  int bottom = y;
  bool firstPiece = true;
  // The top padding is added once, before the first piece of content. A box without runs and
  // children never calls this, so it gets no padding and its bottom stays at y.
  auto topOfPiece = [&] {
    if (!firstPiece) return bottom;
    firstPiece = false;
    return bottom = saturate(static_cast<long long>(bottom) + py);
  };
  int position = box.firstRun;
  int widest = 0;
  for (TextBox& child : box.children) {
    if (position < child.firstRun) bottom = breakLines(right, minimal, left, topOfPiece(), width, position, child.firstRun, &box, cursor);
    bottom = layoutChild(right, minimal, left, topOfPiece(), width, child, cursor);
    widest = std::max(widest, child.w);
    // The position never steps back, so runs already laid out inside a child are not broken into
    // lines a second time.
    position = std::max(position, child.runEnd);
  }
  if (position < box.runEnd) bottom = breakLines(right, minimal, left, topOfPiece(), width, position, box.runEnd, &box, cursor);
  box.x = x;
  box.y = y;
  box.h = std::max(bottom - y, minHeight > 0 ? minHeight : 0);
  // The root takes the right edge its content reached, unless that is unbounded or no wider than
  // its widest child. Other boxes take the width they were given, or 0 when it is unbounded, which
  // layoutLayer replaces by the content's width.
  if (root) box.w = right > widest && right < kUnboundedWidth ? right : widest;
  else box.w = width >= kUnboundedWidth ? 0 : width;
  box.lineEnd = static_cast<int>(lines_.size());
  const int edge = saturate(static_cast<long long>(box.x) + box.w);
  right = std::max(right, edge);
  minimal = std::max(minimal, edge);
  return bottom;
}

// A div works in one of three ways: hidden, it is empty and takes no height; with BOX_COLUMN its
// children share one corner until flowColumns stacks them; otherwise they stand side by side and
// wrap into rows.
int FXKTextLayout::layoutDiv(int& right, int& minimal, int x, int y, int width, TextBox& box, StyleCursor& cursor) {
  box.firstLine = static_cast<int>(lines_.size());
  if (box.flags & BOX_HIDDEN) {
    box.x = box.y = box.w = box.h = 0;
    box.lineEnd = box.firstLine;
    return y;
  }
  int innerRight = 0, innerMinimal = 0;
  int bottom = y;
  if (box.flags & BOX_COLUMN) {
    // A vertical div: every child at the div's corner, stacked later.
    int preferred = 0;
    // All children are laid out at the largest preferred width among them, so the columns built
    // later are equally wide. This needs a measuring round before the first child is laid out.
    for (TextBox& child : box.children) {
      int m = 0, p = 0;
      measureRuns(child, m, p);
      preferred = std::max(preferred, p);
    }
    int widest = 0;
    for (TextBox& child : box.children) {
      // The bottom is the maximum and not the sum, as each child starts at the same y. flowColumns
      // later moves the children with their lines.
      bottom = std::max(bottom, layoutTable(innerRight, innerMinimal, x, y, preferred, child, cursor));
      widest = std::max(widest, child.w);
    }
    box.x = x;
    box.y = y;
    box.w = widest;
    box.h = bottom - y;
    box.lineEnd = static_cast<int>(lines_.size());
    right = std::max(right, saturate(static_cast<long long>(x) + widest));
    return bottom;
  }
  int uniformStep = 0;
  if (box.flags & BOX_TABLE) {
    for (TextBox& child : box.children) {
      int m = 0, p = 0;
      // With BOX_TABLE every child is set off from the one before by the same distance, the
      // largest value measureRuns returns for any child. Otherwise the distance is the width of
      // the previous child.
      uniformStep = std::max(uniformStep, measureRuns(child, m, p));
    }
  }
  // An unbounded width becomes a number far above normal pixel widths, so the wrap test below
  // needs no special case.
  const long long full = width >= kUnboundedWidth ? (1LL << 40) : width;
  long long remaining = full;
  TextBox* previous = nullptr;
  for (TextBox& child : box.children) {
    if (previous && (child.flags & BOX_HIDDEN)) continue;
    int m = 0, preferred = 0;
    measureRuns(child, m, preferred);
    int cx = x, cy = y;
    if (previous) {
      const long long step = uniformStep ? uniformStep : previous->w;
      // Wraps when the room left after the previous child is less than this child prefers. With
      // width 300 and three children of 120: the second sees 180 and stays in the row, the third
      // sees 60 and starts at x below the tallest child so far, with 300 free again.
      if (remaining - step < preferred) {
        cx = x;
        cy = bottom;
        remaining = full;
      } else {
        cx = saturate(static_cast<long long>(previous->x) + step);
        cy = previous->y;
        remaining -= step;
      }
    }
    bottom = std::max(bottom, layoutTable(innerRight, innerMinimal, cx, cy, preferred, child, cursor));
    previous = &child;
  }
  box.x = x;
  box.y = y;
  // The width is how far the content reached from x, cut to the width given and never below 0. The
  // minimal edge passed up is cut the same way.
  box.w = std::min<long long>(full, std::max(innerRight - x, innerMinimal - x));
  box.w = std::max(box.w, 0);
  box.h = bottom - y;
  box.lineEnd = static_cast<int>(lines_.size());
  right = std::max(right, saturate(static_cast<long long>(x) + box.w));
  minimal = std::max(minimal, std::min(innerMinimal, saturate(static_cast<long long>(x) + box.w)));
  return bottom;
}

// The parent's right and minimal edges are left unnamed and untouched, so a layer does not widen
// its parent. Returning y lets the next sibling start at the same height as the layer.
int FXKTextLayout::layoutLayer(int&, int&, int x, int y, int width, TextBox& box, StyleCursor& cursor) {
  int ownRight = 0, ownMinimal = 0;
  const int bottom = layoutBlock(ownRight, ownMinimal, x, y, width, 0, box, cursor);
  box.x = x;
  box.y = y;
  // layoutBlock leaves the width at 0 when it is unbounded, so the right edge reached by the
  // content decides here.
  if (width >= kUnboundedWidth) box.w = std::max(ownRight - x, 0);
  // The layer records the height of its content; it takes no room in the
  // flow of its parent.
  box.h = bottom - y;
  return y;
}

// --- Moving boxes ------------------------------------------------------------------

namespace {

/// Moves the rectangle of `box` and of its background picture.
void moveRect(TextBox& box, int dx, int dy) {
  box.x = saturate(static_cast<long long>(box.x) + dx);
  box.y = saturate(static_cast<long long>(box.y) + dy);
  if (box.backgroundImage) {
    box.backgroundImage->x = saturate(static_cast<long long>(box.backgroundImage->x) + dx);
    box.backgroundImage->y = saturate(static_cast<long long>(box.backgroundImage->y) + dy);
  }
}

}  // namespace

// Moves the rectangles of all descendants, but neither the box itself nor any line. The line range
// of a box already covers nested boxes, so text is moved once through offsetLines; moving it here
// too would shift it once per level.
void FXKTextLayout::offsetChildren(TextBox& box, int dx, int dy) {
  for (TextBox& child : box.children) {
    moveRect(child, dx, dy);
    offsetChildren(child, dx, dy);
  }
}

// The vertical place is stored per line and the horizontal place per run, so a purely vertical
// move does not touch the runs. The range is cut to the existing lines.
void FXKTextLayout::offsetLines(int first, int end, int dx, int dy) {
  end = std::min<int>(end, static_cast<int>(lines_.size()));
  for (int i = std::max(first, 0); i < end; ++i) {
    TextLine& line = lines_[i];
    line.bottom = saturate(static_cast<long long>(line.bottom) + dy);
    if (dx)
      for (int r = line.firstRun; r <= line.lastRun && r < static_cast<int>(runs_.size()); ++r)
        runs_[r].x = saturate(static_cast<long long>(runs_[r].x) + dx);
  }
}

// Nested boxes index the same list of lines, so the whole subtree shifts by the same delta.
void FXKTextLayout::shiftLineIndices(TextBox& box, int delta) {
  box.firstLine += delta;
  box.lineEnd += delta;
  for (TextBox& child : box.children) shiftLineIndices(child, delta);
}

// Drops everything derived from the old measurements before measuring again. Raising
// runMeasurement_ makes reuseLines refuse boxes laid out with older measurements, and clearing
// CHANGED keeps the next layout from measuring without need.
void FXKTextLayout::remeasureRuns() {
  charWidthCache_ = lineUnitCache_ = 0;
  runExtents_.clear();
  // Every box's content widths came from the old measurements.
  everyBox(rootBox_, [](TextBox& box) { box.minimumWidth = box.preferredWidth = 0; });
  measureAllRuns(0, static_cast<int>(runs_.size()));
  stateFlags_ &= ~CHANGED;
  ++runMeasurement_;
}

// Takes over the lines a box had in the last pass instead of breaking them again. All tests come
// before the first change, so when it returns false the box, the lines and the cursor are as they
// were.
bool FXKTextLayout::reuseLines(int& right, int& minimal, int x, int y, int width, TextBox& box, StyleCursor& cursor,
                               int& bottom) {
  // Lines of the last pass over the runs as they are measured now.
  if (box.runMeasurement != runMeasurement_ || width >= kUnboundedWidth) return false;
  if (box.flags & (BOX_HEIGHT_PERCENT | BOX_HIDDEN)) return false;
  // A box without height or lines has nothing to take over, and a range beyond tableLines_ does
  // not belong to the last pass.
  if (box.h == 0 || box.lineEnd <= box.firstLine || box.firstLine < 0) return false;
  if (box.lineEnd > static_cast<int>(tableLines_.size())) return false;
  // A box as wide as its width; or narrower, when the width it was last
  // given did not hold it in (it took its content's width then, and takes
  // it again). A percentage width is a share of the width it is given.
  const bool percentWidth = box.flags & BOX_WIDTH_PERCENT;
  const bool sameWidth = box.w == width && (!percentWidth || box.givenWidth == width);
  // Example: a box 180 wide that was given 200 fits its content, so it can be reused when 250 is
  // offered now. A box 200 wide that was given 200 filled its width and has to be laid out again
  // for 250.
  const bool roomy = !percentWidth && box.w < width && box.w < box.givenWidth && box.givenWidth < kUnboundedWidth;
  if (!sameWidth && !roomy) return false;
  // Rows with a percentage height share the height of the box's parent,
  // which may have changed.
  for (const TextBox& row : box.children)
    if ((row.flags & BOX_ROW) && (row.flags & BOX_HEIGHT_PERCENT)) return false;
  const int delta = static_cast<int>(lines_.size()) - box.firstLine;
  lines_.insert(lines_.end(), tableLines_.begin() + box.firstLine, tableLines_.begin() + box.lineEnd);
  shiftLineIndices(box, delta);
  // The lines and their runs move with the box, to where it is placed
  // before the alignment passes.
  offsetBox(box, x - box.x, y - box.y);
  // The box itself is back at its place before alignment, so its own shifts count from 0 again.
  // Its descendants keep theirs, because their earlier shifts moved along with them.
  box.alignedX = box.alignedY = 0;
  // Only direct children of the root are noted, since layout looks up only those when it decides
  // whether to share out heights.
  if (box.parent == &rootBox_) reusedBoxes_.push_back(&box);
  right = std::max(right, saturate(static_cast<long long>(box.x) + box.w));
  minimal = std::max(minimal, box.minimumWidth);
  // Breaking the lines would have carried the style cursor past this box. Here it is set to the
  // first run after the box, if there is one.
  if (box.runEnd >= 0 && box.runEnd < static_cast<int>(runs_.size())) seekStyle(cursor, runs_[box.runEnd].start);
  bottom = saturate(static_cast<long long>(box.y) + box.h);
  return true;
}

// Moves a box completely: its rectangle, its descendants' rectangles and the lines of its range.
// The range has to be valid in lines_ at this time.
void FXKTextLayout::offsetBox(TextBox& box, int dx, int dy) {
  moveRect(box, dx, dy);
  offsetChildren(box, dx, dy);
  offsetLines(box.firstLine, box.lineEnd, dx, dy);
}

// --- Post passes -----------------------------------------------------------------

namespace {

bool takesPercentHeight(const TextBox& box) { return (box.flags & BOX_HEIGHT_PERCENT) && !(box.flags & BOX_HIDDEN); }

/// How a grant to `child` goes to its `rows`: by the rows' height
/// percentages, each up to its part of the grown child; without
/// percentages in proportion to the rows' heights (equally when all are 0
/// high). What a round leaves goes a pixel each to the first rows, and the
/// rounds go on until the grant is handed out.
std::vector<long long> rowShares(const TextBox& child, const std::vector<TextBox*>& rows, long long grant) {
  long long percentages = 0;
  for (const TextBox* row : rows)
    if (takesPercentHeight(*row)) percentages += std::max(row->height, 0);
  // As soon as one row has a percentage, only rows with percentages take part; the others keep
  // their height.
  std::vector<std::size_t> sharing;
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (percentages == 0 || takesPercentHeight(*rows[r])) sharing.push_back(r);
  std::vector<long long> got(rows.size(), 0), round(rows.size(), 0);
  const long long count = static_cast<long long>(sharing.size());
  // The height of the child after the grant. It holds only while child.h has not grown yet, so the
  // shares are worked out before growPercentChild runs.
  const long long whole = grant + child.h;
  long long rest = grant;
  while (rest > 0 && count > 0) {
    long long heights = 0;
    for (std::size_t r : sharing) heights += rows[r]->h + got[r];
    long long handed = 0;
    for (std::size_t r : sharing) {
      const long long height = rows[r]->h + got[r];
      if (percentages > 0) {
        const long long q = std::max(rows[r]->height, 0);
        round[r] = std::min(rest * q / percentages, std::max(0LL, whole * q / percentages - height));
      } else {
        // Example: rows 30 and 10 high with a grant of 21 get 15 and 5, and the pixel left goes to
        // the first row, giving 16 and 5. With three rows of height 0 and a grant of 7 each gets 2
        // and the first one more.
        round[r] = heights > 0 ? rest * height / heights : rest / count;
      }
      handed += round[r];
    }
    // Nothing was handed out because of rounding or because the rows reached their percentage. The
    // rest is split evenly, which also ends the loop: 8 pixels for 3 rows become 3, 3 and 2.
    if (handed == 0) {
      // Only the one-pixel rests are left, a pixel per row and round: the
      // same rows get them at once.
      for (long long k = 0; k < count; ++k) got[sharing[k]] += rest / count + (k < rest % count ? 1 : 0);
      break;
    }
    for (std::size_t r : sharing) got[r] += round[r];
    rest -= handed;
    for (long long k = 0; k < count && rest > 0; ++k) ++got[sharing[k]], --rest;
  }
  return got;
}

}  // namespace

// Hands the free height of a column to its children with percentage heights. Example: a column 200
// high with 80 free and one child of 50 percent, 60 high: the share is 80 * 50 / 100 = 40, the
// child wants 100 - 60 = 40 and is granted 40.
void FXKTextLayout::distributePercentHeights(TextBox& column, int free) {
  long long sum = 0;
  for (TextBox& child : column.children)
    if (takesPercentHeight(child)) sum += std::max(child.height, 0);
  // Also keeps the division by the sum below from meeting 0.
  if (sum <= 0 || free <= 0) return;
  // Percentages below 100 in total release only that part of the free height; from 100 on all of
  // it is shared.
  const long long share = sum >= 100 ? free : sum * free / 100;
  long long handed = 0;
  std::vector<long long> grants;
  for (TextBox& child : column.children) {
    if (!takesPercentHeight(child)) continue;
    const long long percentage = std::max(child.height, 0);
    const long long wanted = std::max<long long>(0, percentage * column.h / 100 - child.h);
    grants.push_back(std::min(share * percentage / sum, wanted));
    handed += grants.back();
  }
  // The rest of the share one pixel each to the first children.
  for (std::size_t i = 0; i < grants.size() && handed < share; ++i, ++handed) ++grants[i];
  // grants has entries only for children that take a percentage height, so this loop has to skip
  // by the same test as the one above to stay in step.
  std::size_t next = 0;
  for (TextBox& child : column.children) {
    if (!takesPercentHeight(child)) continue;
    const long long grant = grants[next++];
    if (grant <= 0) continue;
    std::vector<TextBox*> rows;
    for (TextBox& row : child.children)
      if ((row.flags & BOX_ROW) && !(row.flags & BOX_HIDDEN)) rows.push_back(&row);
    if (rows.empty()) {
      growPercentChild(column, child, nullptr, saturate(grant));
      continue;
    }
    const std::vector<long long> shares = rowShares(child, rows, grant);
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (shares[r] > 0) growPercentChild(column, child, rows[r], saturate(shares[r]));
  }
}

// Grows the child and, if given, one of its rows. The growth is added to column.computed as well,
// so a later alignChildren does not treat this height as still free.
void FXKTextLayout::growPercentChild(TextBox& column, TextBox& child, TextBox* row, int dy) {
  child.h = saturate(static_cast<long long>(child.h) + dy);
  column.computed = saturate(static_cast<long long>(column.computed) + dy);
  pushDown(column, child, dy);
  if (!row) return;
  row->h = saturate(static_cast<long long>(row->h) + dy);
  pushDown(child, *row, dy);
  // The row's cells grow with it (a placeholder's growth goes to the cell
  // it continues) and share the growth among their own children.
  std::vector<TextBox*> cells;
  for (TextBox& cell : row->children) {
    if (cell.flags & BOX_HIDDEN) continue;
    TextBox* grown = (cell.flags & BOX_SPAN_PLACEHOLDER) ? continuedCell(child, cell) : &cell;
    // Placeholders that follow their cell in the row lead back to the same cell, which must grow
    // once only; comparing with the last entry is enough for neighbours.
    if (grown && (cells.empty() || cells.back() != grown)) cells.push_back(grown);
  }
  for (TextBox* cell : cells) {
    cell->h = saturate(static_cast<long long>(cell->h) + dy);
    // The growth is the free height one level further down, so nested percentage children grow in
    // turn. Sharing comes before aligning for the same reason as in layout.
    distributePercentHeights(*cell, dy);
    alignChildren(*cell);
  }
}

// Finds the real cell by the id it shares with its placeholder, trying the placeholder's parent
// first and then all rows of the table. Without a match the result is null, and growPercentChild
// skips that cell.
TextBox* FXKTextLayout::continuedCell(TextBox& table, const TextBox& placeholder) {
  auto isCell = [&](const TextBox* box) {
    return box && box->id == placeholder.id && !(box->flags & BOX_SPAN_PLACEHOLDER);
  };
  if (isCell(placeholder.parent)) return placeholder.parent;
  for (TextBox& row : table.children)
    for (TextBox& cell : row.children)
      if (isCell(&cell)) return &cell;
  return nullptr;
}

// Makes room below a child that has grown. The child itself stays, as the mark is set only after
// it was passed. Lines are moved in one step, because the range from its end to the end of the box
// holds the later children's lines and the box's own text alike.
void FXKTextLayout::pushDown(TextBox& box, const TextBox& after, int dy) {
  bool later = false;
  for (TextBox& child : box.children) {
    if (later) {
      moveRect(child, 0, dy);
      offsetChildren(child, 0, dy);
    }
    later = later || &child == &after;
  }
  offsetLines(after.lineEnd, box.lineEnd, 0, dy);
}

void FXKTextLayout::alignChildren(TextBox& box) {
  const FXuint vertical = box.alignment & 0x30;
  auto moveContent = [&](TextBox& content, int dy) {
    offsetLines(content.firstLine, content.lineEnd, 0, dy);
    offsetChildren(content, 0, dy);
  };
  // The value 0x10 moves by half the difference, the other non-zero values by all of it: a
  // difference of 40 gives 20 or 40.
  auto shiftFor = [&](int difference) { return vertical == 0x10 ? difference / 2 : difference; };
  if ((box.flags & BOX_COLUMN) && !(box.flags & BOX_DIV) && vertical && box.lineEnd > box.firstLine &&
      box.h > box.computed) {
    moveContent(box, shiftFor(box.h - box.computed));
    // Marks the height as used up. Cells that growPercentChild has aligned are visited again from
    // layout, and without this their content would move twice.
    box.computed = box.h;
  }
  if ((box.flags & BOX_DIV) && !(box.flags & BOX_COLUMN)) {
    // Children side by side in a row of the div: the shorter ones move
    // their content (not their rectangles) to the tallest one's; content
    // already moved (inside reused lines) moves by the rest.
    std::map<int, int> tallest;
    // Children with the same y form a row. Aligning moves only their content, so the y used as key
    // stays valid while the loop below runs.
    for (const TextBox& child : box.children)
      if (!(child.flags & BOX_HIDDEN)) tallest[child.y] = std::max(tallest[child.y], child.h);
    for (TextBox& child : box.children) {
      if (child.flags & BOX_HIDDEN) continue;
      const int target = vertical ? shiftFor(tallest[child.y] - child.h) : 0;
      // alignedY remembers the shift already made: with a target of 10 and 4 done, the content
      // moves by 6, and a repeated call moves nothing.
      if (target != child.alignedY) moveContent(child, target - child.alignedY);
      child.alignedY = target;
    }
  }
  for (TextBox& child : box.children) alignChildren(child);
}

// Inner divs are stacked first, because this can widen them and the outer div uses its children's
// widths as column width.
void FXKTextLayout::flowBoxes(TextBox& box) {
  for (TextBox& child : box.children) flowBoxes(child);
  if ((box.flags & BOX_DIV) && (box.flags & BOX_COLUMN) && !(box.flags & BOX_HIDDEN)) flowColumns(box);
}

void FXKTextLayout::flowColumns(TextBox& div) {
  if (TextBox* parent = div.parent) {
    const long long innerRight = static_cast<long long>(parent->x) + parent->w -
                                 static_cast<long long>(parent->cellPadding) * getCharWidth(parent);
    const long long innerBottom = static_cast<long long>(parent->y) + parent->h -
                                  static_cast<long long>(parent->cellPadding) * getLineUnit(parent);
    // The div is stretched to the inner edges of its parent but never shrunk; the height gained
    // this way decides how many children fit in a column.
    div.w = std::max(div.w, saturate(innerRight - div.x));
    div.h = std::max(div.h, saturate(innerBottom - div.y));
  }
  int widest = 0;
  for (TextBox& child : div.children) widest = std::max(widest, child.w);
  long long cx = div.x, cy = div.y;
  bool columnEmpty = true;
  for (TextBox& child : div.children) {
    if (child.flags & BOX_HIDDEN) continue;
    // At least one child in every column, however tall it is.
    if (!columnEmpty && cy + child.h > static_cast<long long>(div.y) + div.h) {
      cx += widest;
      cy = div.y;
    }
    offsetBox(child, saturate(cx - child.x), saturate(cy - child.y));
    cy += child.h;
    columnEmpty = false;
  }
  const long long needed = cx + widest - (static_cast<long long>(div.x) + div.w);
  if (needed > 0) {
    // All ancestors grow by the same amount as the div. With a width of 200 and two columns of
    // 150, 100 pixels are missing and each box up to the root gets them.
    for (TextBox* box = &div; box; box = box->parent) box->w = saturate(static_cast<long long>(box->w) + needed);
    extentWidth_ = std::max(extentWidth_, saturate(cx + widest));
  }
}

void FXKTextLayout::alignTables(TextBox& box) {
  const FXuint horizontal = box.alignment & 0x3;
  if ((box.flags & BOX_COLUMN) && (horizontal == 1 || horizontal == 2)) {
    const long long inner = static_cast<long long>(box.w) - 2LL * box.cellPadding * getCharWidth(&box);
    for (TextBox& child : box.children) {
      if (!isTable(child)) continue;
      // The value 1 moves a table by all the free width, 2 by half: 100 pixels free give 100 or
      // 50. A table wider than the inside has a negative rest and stays at the left.
      long long dx = inner - child.w;
      if (horizontal == 2) dx /= 2;
      // A table already moved (inside reused lines) moves by the rest.
      const int target = saturate(std::max(dx, 0LL));
      if (target != child.alignedX) offsetBox(child, target - child.alignedX, 0);
      child.alignedX = target;
    }
  }
  for (TextBox& child : box.children) alignTables(child);
}

// Children grow first, so each box already sees their final rectangles. The box becomes the union
// of both: x 10 and width 100 with a child at x 5 and width 120 gives x 5 and width 120.
void FXKTextLayout::growToChildren(TextBox& box) {
  for (TextBox& child : box.children) {
    growToChildren(child);
    // Cells that span rows reach below their row; counting them would stretch the row over the
    // ones that follow.
    if ((box.flags & BOX_ROW) && (child.flags & (BOX_ROWSPAN | BOX_SPAN_PLACEHOLDER))) continue;
    // Boxes without a size can stand at 0, 0 and would pull the left and top edges there.
    if ((child.flags & BOX_HIDDEN) || child.w <= 0 || child.h <= 0) continue;
    const long long left = std::min(box.x, child.x), top = std::min(box.y, child.y);
    const long long rightEdge = std::max<long long>(static_cast<long long>(box.x) + box.w,
                                                    static_cast<long long>(child.x) + child.w);
    const long long bottomEdge = std::max<long long>(static_cast<long long>(box.y) + box.h,
                                                     static_cast<long long>(child.y) + child.h);
    box.x = saturate(left);
    box.y = saturate(top);
    box.w = saturate(rightEdge - left);
    box.h = saturate(bottomEdge - top);
  }
}

void FXKTextLayout::placeBackgroundImages(TextBox& box) {
  if (BackgroundImage* image = box.backgroundImage.get()) {
    FX::FXIcon* picture = image->picture ? image->picture : image->hoverPicture;
    if (picture) {
      // These placements cover the whole box, so the size of the picture does not matter.
      if (image->placement & (BACKIMAGE_STRETCH | BACKIMAGE_TILE | BACKIMAGE_BORDER)) {
        image->x = box.x, image->y = box.y, image->w = box.w, image->h = box.h;
      } else {
        const int w = picture->getWidth();
        int h = picture->getHeight();
        if (w != h) h = vfx::fxiconheight(picture);
        image->w = w;
        image->h = h;
        // Left is tested before centre, and neither means right: in a box at x 10 and 100 wide, a
        // picture 40 wide stands at 10, 40 or 70. The vertical place is chosen in the same way.
        if (image->placement & BACKIMAGE_LEFT) image->x = box.x;
        else if (image->placement & BACKIMAGE_CENTER) image->x = box.x + (box.w - w) / 2;
        else image->x = box.x + box.w - w;
        if (image->placement & BACKIMAGE_TOP) image->y = box.y;
        else if (image->placement & BACKIMAGE_MIDDLE) image->y = box.y + (box.h - h) / 2;
        else image->y = box.y + box.h - h;
      }
    }
  }
  for (TextBox& child : box.children) placeBackgroundImages(child);
}

void FXKTextLayout::resetBoxes(TextBox& box) {
  for (TextBox& child : box.children) {
    if (!(child.flags & BOX_HIDDEN)) {
      resetBoxes(child);
      continue;
    }
    everyBox(child, [](TextBox& hidden) {
      hidden.x = hidden.y = hidden.w = hidden.h = 0;
      hidden.computed = 0;
      hidden.minimumWidth = hidden.preferredWidth = 0;
      if (hidden.backgroundImage) {
        BackgroundImage& image = *hidden.backgroundImage;
        image.x = image.y = image.w = image.h = 0;
      }
    });
    // The content widths stored in the ancestors are cleared together with those of the hidden
    // box.
    for (TextBox* above = &box; above; above = above->parent) above->minimumWidth = above->preferredWidth = 0;
  }
}

// --- Objects along the lines --------------------------------------------------------

void FXKTextLayout::placeObjects(TextBox& box, std::map<int, primitive*>::iterator& cursor) {
  // The controls are sorted by text position and the cursor is shared by the whole recursion, so
  // each is visited once. This works only if lines are visited in document order: text before a
  // child, the child, then the text after it.
  if (objects_.empty() || lines_.empty()) return;
  auto placeLines = [&](int first, int end) {
    end = std::min<int>(end, static_cast<int>(lines_.size()));
    for (int i = std::max(first, 0); i < end && cursor != objects_.end(); ++i) {
      TextLine& line = lines_[i];
      const int lineStart = runs_[line.firstRun].start;
      const int lineEnd = runs_[line.lastRun].end;
      // Objects before this line no line holds (hidden boxes, text in a
      // row): they are passed over.
      while (cursor != objects_.end() && cursor->first < lineStart) ++cursor;
      while (cursor != objects_.end() && cursor->first <= lineEnd) {
        primitive* object = cursor->second;
        // Falls back to the last run of the line when no run starts exactly at the control's
        // position.
        int r = line.lastRun;
        for (int k = line.firstRun; k <= line.lastRun; ++k)
          if (runs_[k].start == cursor->first) {
            r = k;
            break;
          }
        long long x = static_cast<long long>(runs_[r].x) + visibleRect_.x;
        long long y = static_cast<long long>(visibleRect_.y) + line.bottom - line.height;
        // An owner that is already set is kept; otherwise it is the box whose own lines hold the
        // control.
        if (!object->ownerBox) object->ownerBox = &box;
        TextBox& owner = *object->ownerBox;
        int w = object->cachedWidth();
        int h = object->cachedHeightForWidth(w);
        if (w == INT_MIN) w = 0;
        if (h == INT_MIN) h = 0;
        // Negative sizes count characters or lines: a width of -10 with characters 7 wide becomes
        // 70. INT_MIN has to be turned into 0 before this, or it would be taken for a huge count.
        if (w < 0) w = saturate(-static_cast<long long>(w) * getCharWidth(&owner));
        if (h < 0) h = saturate(-static_cast<long long>(h) * getLineUnit(&owner));
        const long long mx = static_cast<long long>(owner.cellPadding) * getCharWidth(&owner);
        const long long my = static_cast<long long>(owner.cellPadding) * getLineUnit(&owner);
        const int innerWidth = saturate(owner.w - 2 * mx);
        const int innerHeight = saturate(owner.h - 2 * my);
        // A control that asks for it, or is wider than the inside of its owner, gets exactly the
        // inner width and starts at the inner left edge. Its run moves too, so that text and
        // control agree.
        if ((object->getFlags() & 0x1) || innerWidth < w) {
          x = owner.x + mx;
          runs_[r].x = saturate(x);
          w = std::max(innerWidth, 0);
        }
        if (object->getFlags() & 0x2) {
          y = owner.y + my;
          h = std::max(innerHeight, 0);
          if (owner.alignment & 0x30) line.bottom = saturate(y);
        }
        // A control's window sits in the owner at its document place moved
        // by the margins and the scroll position.
        object->setRect(saturate(x - scrollX_ + marginLeft_), saturate(y - scrollY_ + marginTop_), w, h);
        layoutScratch1_ = std::max(layoutScratch1_, saturate(x + w - marginLeft_));
        // The control keeps its document position without scroll offset and margins, while setRect
        // above received its place in the window.
        object->x = saturate(x);
        object->y = saturate(y);
        ++cursor;
      }
    }
  };
  int position = box.firstLine;
  for (TextBox& child : box.children) {
    if (position < child.firstLine) placeLines(position, child.firstLine);
    placeObjects(child, cursor);
    position = std::max(position, child.lineEnd);
  }
  placeLines(position, box.lineEnd);
}

// --- Small accessors ----------------------------------------------------------------

void FXKTextLayout::setMargins(int left, int right, int top, int bottom) {
  // The values are only stored; placeObjects applies the left and top margins when the next layout
  // places the controls.
  marginLeft_ = left;
  marginRight_ = right;
  marginTop_ = top;
  marginBottom_ = bottom;
}

void FXKTextLayout::setViewRect(int x, int y, int width, int height) {
  visibleRect_ = TextRect{x, y, width, height};
  if (!waterImage_) {
    waterRect_ = TextRect{0, 0, width, height};
    return;
  }
  const int w = waterImage_->getWidth(), h = waterImage_->getHeight();
  // The picture sits in the lower right corner of the view: for a view of 800 by 600 at 0, 0 a
  // picture of 100 by 50 goes to 700, 550. The rectangle is computed only here, from the picture
  // set at that time.
  waterRect_ = TextRect{width - x - w, height - y - h, w, h};
}

void FXKTextLayout::setScrollOffset(int x, int y) {
  scrollX_ = x;
  scrollY_ = y;
}

// Without a picture the result is false and `out` is left unchanged.
bool FXKTextLayout::getWaterImageRect(TextRect& out) const {
  if (!waterImage_) return false;
  out = waterRect_;
  return true;
}

void FXKTextLayout::invertRectangle(const TextRect& rect, FX::FXDC& dc) {
  const FX::FXFunction function = dc.getFunction();
  // Inverting the pixels on the screen means a second call with the same rectangle restores them.
  // The drawing function of the context is put back afterwards, so later drawing is not inverted.
  dc.setFunction(FX::BLT_NOT_DST);
  dc.fillRectangle(rect.x, rect.y, rect.w, rect.h);
  dc.setFunction(function);
}
