// Table layout: span placeholders, column widths from the cells' content,
// fixed and percentage widths, row heights and row spans. Paragraphs and
// the children of divs are laid out here too.
#include <algorithm>
#include <climits>
#include <cmath>
#include <list>
#include <vector>

#include "text_format/document/FXKTextLayout.h"

namespace {

int saturate(long long value) {
  return static_cast<int>(std::max<long long>(INT_MIN + 1LL, std::min<long long>(value, INT_MAX - 1LL)));
}

/// A width handed on: unbounded stays unbounded.
int widthOf(long long value) {
  // Values above the sentinel collapse onto it, so callees can recognise an unbounded width with a
  // single comparison, and negative widths become 0.
  return value >= FXKTextLayout::kUnboundedWidth ? FXKTextLayout::kUnboundedWidth : saturate(std::max(value, 0LL));
}

// Halves round away from zero, so shares rounded one by one may add up to slightly more or less
// than the whole; callers hand out what remains.
int roundToInt(double value) { return saturate(static_cast<long long>(std::llround(value))); }

bool isPlaceholder(const TextBox& box) { return box.flags & BOX_SPAN_PLACEHOLDER; }

/// A placeholder that continues `cell` in a grid column, at `position`.
TextBox placeholderOf(TextBox& spanning, int position) {
  // A placeholder continues the cell itself, also below a placeholder.
  TextBox& cell = isPlaceholder(spanning) && spanning.parent ? *spanning.parent : spanning;
  // The copy carries the id, by which spanOf and rowsSpanned recognise it, and the cell's padding
  // and spacing, but no content.
  TextBox placeholder;
  placeholder.id = cell.id;
  placeholder.flags = BOX_SPAN_PLACEHOLDER | BOX_COLUMN;
  // An empty text range at a position between its neighbours keeps the children in text order, as
  // buildBoxRuns expects, and gives the placeholder no runs.
  placeholder.textStart = placeholder.textEnd = position;
  placeholder.cellPadding = cell.cellPadding;
  placeholder.spacing = cell.spacing;
  // The parent link leads to the spanning cell and not to the row that holds the placeholder. That
  // is how a placeholder made from a placeholder finds the real cell.
  placeholder.parent = &cell;
  return placeholder;
}

/// The visible cells of a row, in order; placeholders included.
std::vector<TextBox*> gridCells(TextBox& row) {
  // An index into the result is a grid column, since expandSpans has filled the covered places.
  // The pointers stay valid while other cells are inserted, because the children are kept in a
  // list.
  std::vector<TextBox*> cells;
  for (TextBox& cell : row.children)
    if (!(cell.flags & BOX_HIDDEN)) cells.push_back(&cell);
  return cells;
}

/// Whether `box` is a placeholder that continues `cell` (by the id: a copy
/// of the tree keeps ids, not the placeholders' links).
bool continues(const TextBox& box, const TextBox& cell) { return isPlaceholder(box) && box.id == cell.id; }

/// How many grid columns the cell at `i` covers: itself and the
/// placeholders with its id that follow it.
int spanOf(const std::vector<TextBox*>& cells, std::size_t i) {
  // For a row A, A', A', B, where A' continues A, the cell at 0 covers 3 columns and B covers 1.
  int k = 1;
  while (i + k < cells.size() && continues(*cells[i + k], *cells[i])) ++k;
  return k;
}

// One grid column, without padding or spacing, which are added where columns are summed. minimal
// is the width it cannot go below; width starts as the preferred width and ends as the final one.
struct Column {
  long long minimal = 0;
  long long width = 0;
};

/// The weight of each grid column: the width attributes of the weight row,
/// the row whose percentage widths add up to most (the first on ties), or
/// without percentages the row whose other width attributes do; each cell
/// weighs by the attribute of that row's kind. All 0 without such a row.
std::vector<long long> columnWeights(const std::vector<TextBox*>& rows, std::size_t columnCount) {
  std::vector<long long> weights(columnCount, 0);
  // Percentages are tried first, and other width attributes only if no row has any. The two kinds
  // are never added together, as they are in different units.
  for (const bool percent : {true, false}) {
    auto weighs = [percent](const TextBox& cell) {
      return !isPlaceholder(cell) && cell.width > 0 && bool(cell.flags & BOX_WIDTH_PERCENT) == percent;
    };
    TextBox* weightRow = nullptr;
    long long most = 0;
    for (TextBox* row : rows) {
      long long sum = 0;
      for (TextBox* cell : gridCells(*row))
        if (weighs(*cell)) sum += cell->width;
      // A strict comparison keeps the first of equal rows, and a sum of 0 never selects a row.
      if (sum > most) most = sum, weightRow = row;
    }
    if (!weightRow) continue;
    const std::vector<TextBox*> cells = gridCells(*weightRow);
    for (std::size_t i = 0; i < cells.size() && i < columnCount; ++i)
      if (weighs(*cells[i])) weights[i] = cells[i]->width;
    break;
  }
  return weights;
}

}  // namespace

// --- Span expansion ---------------------------------------------------------------

void FXKTextLayout::expandSpans(TextBox& box) {
  // Nested tables are expanded first. The reset of colspan and rowspan to 1 below makes a repeated
  // call harmless: a span is not expanded twice.
  for (TextBox& child : box.children) expandSpans(child);
  const bool table = (box.flags & BOX_TABLE) && !(box.flags & (BOX_DIV | BOX_LAYER));
  if (!table) return;
  std::vector<TextBox*> rows;
  for (TextBox& row : box.children)
    if (row.flags & BOX_ROW) rows.push_back(&row);
  for (TextBox* row : rows) {
    for (auto it = row->children.begin(); it != row->children.end(); ++it) {
      if (isPlaceholder(*it) || it->colspan <= 1) continue;
      const int wanted = it->colspan - 1;
      // The limit is shared by every table this object expands. When it runs out, a cell simply
      // spans fewer columns than it asked for.
      const int granted = std::min(wanted, kMaxPlaceholders - placeholders_);
      it->colspan = 1;
      TextBox& cell = *it;
      for (int k = 0; k < granted; ++k) {
        // The iterator moves onto each new placeholder, so the outer loop continues behind the
        // last one. A colspan of 3 leaves the cell followed by two placeholders.
        it = row->children.insert(std::next(it), placeholderOf(cell, cell.textEnd));
        // Handing on the rowspan makes every covered column continue downwards in the next phase;
        // otherwise a cell spanning 2 by 2 would leave a hole at its lower right.
        it->rowspan = cell.rowspan;
      }
      placeholders_ += granted;
    }
  }
  std::size_t columns = 0;
  for (TextBox* row : rows) columns = std::max(columns, row->children.size());
  // Column by column, each row's cursor at the cell of that column.
  std::vector<std::list<TextBox>::iterator> at;
  for (TextBox* row : rows) at.push_back(row->children.begin());
  // Rowspans come after colspans, because only then does a cell's index equal its grid column.
  // With A spanning two rows above a row that starts with C, a placeholder goes in before C, and C
  // moves to column 1, below A's right neighbour.
  for (std::size_t i = 0; i < columns; ++i) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (at[r] == rows[r]->children.end()) continue;
      TextBox& cell = *at[r];
      if (cell.rowspan <= 1) continue;
      const int span = cell.rowspan;
      cell.rowspan = 1;
      for (int k = 1; k < span && r + k < rows.size(); ++k) {
        // A row that has already ended gets no placeholder, and the rows below it are still tried.
        if (at[r + k] == rows[r + k]->children.end()) continue;
        if (placeholders_ >= kMaxPlaceholders) break;
        // The cursor of the lower row is set on the placeholder, so the common step to the next
        // column then lands on the cell that was pushed aside.
        at[r + k] = rows[r + k]->children.insert(at[r + k], placeholderOf(cell, at[r + k]->textStart));
        ++placeholders_;
      }
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (at[r] != rows[r]->children.end()) ++at[r];
  }
}

// --- Table layout --------------------------------------------------------------------

int FXKTextLayout::layoutTable(int& right, int& minimal, int x, int y, int width, TextBox& box,
                               StyleCursor& cursor) {
  // The stages build on each other: collect the grid, measure the columns, apply fixed and
  // percentage widths, fit the columns to the width, lay out the rows, enlarge them for row spans
  // and percentage heights, move everything below, and finally size the cells. A result that can
  // be reused skips all of it. The return value is the bottom and never lies above y.
  if (int reused = 0; reuseLines(right, minimal, x, y, width, box, cursor, reused)) return std::max(y, reused);
  box.givenWidth = width;
  box.runMeasurement = runMeasurement_;
  box.alignedX = box.alignedY = 0;
  // firstLine and lineEnd bracket the lines made from here on, so nothing else may append to
  // lines_ until lineEnd is set.
  box.firstLine = static_cast<int>(lines_.size());
  // A hidden box takes no room and makes no lines; its empty line range still has to be valid.
  if (box.flags & BOX_HIDDEN) {
    box.x = box.y = box.w = box.h = 0;
    box.lineEnd = box.firstLine;
    return y;
  }
  const bool unbounded = width >= kUnboundedWidth;
  const long long W = unbounded ? kUnboundedWidth : std::max(width, 0);
  // Padding and spacing are counts, turned into pixels by the character width horizontally and the
  // line unit vertically.
  const long long hu = getCharWidth(&box), vu = getLineUnit(&box);
  const long long pad = box.cellPadding * hu, vpad = box.cellPadding * vu;
  const long long sp = box.spacing * hu, vsp = box.spacing * vu;
  const bool percentWidth = box.flags & BOX_WIDTH_PERCENT;
  // The outer width to aim for. At 50 percent of 600 it is 300; a percentage of an unbounded width
  // stays unbounded.
  long long T = W;
  if (percentWidth) T = unbounded ? kUnboundedWidth : W * box.width / 100;
  box.computed = 0;

  std::vector<TextBox*> rows;
  std::size_t columnCount = 0;
  for (TextBox& child : box.children) {
    if (!(child.flags & BOX_ROW) || (child.flags & BOX_HIDDEN)) continue;
    rows.push_back(&child);
    child.computed = 0;
    for (TextBox& cell : child.children) {
      cell.computed = 0;
      if (cell.flags & BOX_COLSPAN) child.flags |= BOX_COLSPAN;
    }
    // The row with the most visible cells sets the number of columns, so a column index taken from
    // any row is in range.
    columnCount = std::max(columnCount, gridCells(child).size());
  }

  // Stretches of the box's own text are flowed where they stand.
  int position = box.firstRun;
  // Flows the runs from position up to the given run and returns the new bottom. It does not
  // advance position; each caller does that after the child which follows.
  auto flowOwnText = [&](int upTo, long long at, long long flowWidth) {
    long long bottom = at;
    if (position < upTo)
      bottom = breakLines(right, minimal, x, saturate(at), widthOf(flowWidth), position, upTo, &box, cursor);
    return bottom;
  };

  if (columnCount == 0) {
    // No grid: a paragraph or a table without rows. Its children and text
    // flow at the table's width; unbounded, the content gives the width.
    int innerRight = 0;
    long long bottom = y;
    for (TextBox& child : box.children) {
      bottom = flowOwnText(child.firstRun, bottom, T);
      bottom = layoutChild(innerRight, minimal, x, saturate(bottom), widthOf(T), child, cursor);
      position = std::max(position, child.runEnd);
    }
    bottom = flowOwnText(box.runEnd, bottom, T);
    position = box.runEnd;
    box.x = x;
    box.y = y;
    box.h = saturate(bottom - y);
    // At an unbounded width the box shrinks to its children, since the sentinel must not end up as
    // a real width.
    box.w = unbounded ? std::max(innerRight - x, 0) : saturate(T);
    box.lineEnd = static_cast<int>(lines_.size());
    right = std::max({right, innerRight, saturate(static_cast<long long>(x) + box.w)});
    return std::max(y, saturate(bottom));
  }

  // Cell widths and column widths.
  std::vector<Column> columns(columnCount);
  struct Measured {
    long long minimal = 0, preferred = 0;
  };
  // A fixed width attribute replaces both figures but cannot go below what the content needs. With
  // an unbounded width this step uses the content alone.
  auto measureCell = [&](TextBox& cell) {
    int m = 0, p = 0;
    measureRuns(cell, m, p);
    Measured result{m, p};
    if (!unbounded && cell.width && !(cell.flags & BOX_WIDTH_PERCENT)) {
      const long long fixed = std::max<long long>(cell.width * getCharWidth(&cell), m);
      result.minimal = result.preferred = fixed;
    }
    return result;
  };
  // The room that k neighbouring columns already offer a spanning cell. It includes the spacing
  // and padding between them, which the cell covers as well: minimal widths 30 and 40 with spacing
  // 2 and padding 1 give 74.
  auto spanGaps = [&](std::size_t i, int k) {
    long long sum = columns[i].minimal;
    for (int j = 1; j < k; ++j) sum += columns[i + j].minimal + sp + 2 * pad;
    return sum;
  };
  // Equal shares, with the remainder going to the first column: a need of 10 over 3 columns adds
  // 4, 3 and 3. A need of 0 or less changes nothing.
  auto spread = [&](std::size_t i, int k, long long need) {
    if (need <= 0) return;
    for (int j = 0; j < k; ++j) columns[i + j].minimal += need / k;
    columns[i].minimal += need % k;
    for (int j = 0; j < k; ++j) columns[i + j].width = std::max(columns[i + j].width, columns[i + j].minimal);
  };
  // What a spanning cell needs beyond its columns goes to them by the
  // weights of the weight row; equally where that row weighs none of them.
  const std::vector<long long> weights = columnWeights(rows, columnCount);
  // Shares by weight, rounded down. Weights 1 and 2 with a need of 10 give 3 and 6, and the pixel
  // left over goes to the first. The rest is always smaller than the number of weighted columns,
  // so one round hands it all out.
  auto spreadByWeight = [&](std::size_t i, int k, long long need) {
    long long total = 0;
    for (int j = 0; j < k; ++j) total += weights[i + j];
    if (need <= 0 || total <= 0) return spread(i, k, need);
    long long handed = 0;
    for (int j = 0; j < k; ++j) {
      const long long part = weights[i + j] * need / total;
      columns[i + j].minimal += part;
      handed += part;
    }
    // What the division leaves, a pixel each to the first weighted columns.
    for (int j = 0; j < k && handed < need; ++j)
      if (weights[i + j] > 0) ++columns[i + j].minimal, ++handed;
    for (int j = 0; j < k; ++j) columns[i + j].width = std::max(columns[i + j].width, columns[i + j].minimal);
  };
  // Cells of one column are measured first, spanning cells second, so that a span asks only for
  // what its columns do not offer yet. In the reverse order the columns would grow for room they
  // get anyway.
  for (int pass = 0; pass < 2; ++pass) {
    for (TextBox* row : rows) {
      std::vector<TextBox*> cells = gridCells(*row);
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (isPlaceholder(*cells[i])) continue;
        const int k = spanOf(cells, i);
        if ((k > 1) != (pass == 1)) continue;
        const Measured measured = measureCell(*cells[i]);
        if (k == 1) {
          columns[i].minimal = std::max(columns[i].minimal, measured.minimal);
          columns[i].width = std::max(columns[i].width, measured.preferred);
        } else {
          spreadByWeight(i, k, measured.minimal - spanGaps(i, k));
        }
      }
    }
  }
  for (Column& column : columns) column.width = std::max(column.width, column.minimal);
  const long long G = static_cast<long long>(columnCount - 1) * sp;
  long long M = 0;
  for (const Column& column : columns) M += column.minimal + 2 * pad;
  // The minimal result is a right edge and not a width, hence the x in it.
  minimal = std::max(minimal, saturate(x + M + G));

  // A percentage table without percentage cells shares equally.
  bool anyPercentCell = false;
  for (TextBox* row : rows)
    for (TextBox& cell : row->children)
      if (cell.flags & BOX_WIDTH_PERCENT) anyPercentCell = true;
  if (percentWidth && box.width && !anyPercentCell)
    for (TextBox* row : rows)
      for (TextBox* cell : gridCells(*row))
        if (!isPlaceholder(*cell) && !cell->width) {
          // The value 1 is only a weight: shares are taken relative to the row's sum, so three
          // such cells get a third each. The change is written into the tree and is seen by later
          // layouts.
          cell->flags |= BOX_WIDTH_PERCENT;
          cell->width = 1;
        }

  // The percentage row: the one whose cells claim most.
  TextBox* percentRow = nullptr;
  long long P = 0;
  for (TextBox* row : rows) {
    long long sum = 0;
    for (TextBox* cell : gridCells(*row))
      if (!isPlaceholder(*cell) && (cell->flags & BOX_WIDTH_PERCENT)) sum += cell->width;
    if (sum > P) P = sum, percentRow = row;
  }
  // The part of the width that percentages cannot claim: spacing, padding and the minimal widths
  // of the other columns. One gap too many is counted in the loop and taken off after it.
  long long F = 0;
  std::vector<bool> fixedPercent;
  if (percentRow) {
    std::vector<TextBox*> cells = gridCells(*percentRow);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      F += sp + 2 * pad;
      if (!(cells[i]->flags & BOX_WIDTH_PERCENT)) F += columns[i].minimal;
    }
    F -= sp;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (!(cells[i]->flags & BOX_WIDTH_PERCENT) || isPlaceholder(*cells[i])) continue;
      const long long share = unbounded || P == 0 ? 0 : roundToInt(double(cells[i]->width) * double(T - F) / double(P));
      // A percentage cell whose share is below its column's minimum counts as fixed, and the later
      // cells share what is left. With 200 to share at 10 and 90 percent and a first minimum of
      // 50, the first share of 20 is too small; the second cell then gets 150 instead of 180.
      if (share < columns[i].minimal) {
        P -= cells[i]->width;
        F += columns[i].minimal;
      }
    }
    minimal = std::max(minimal, saturate(x + F));
  }
  const long long L = unbounded ? 0 : std::max<long long>(0, T - F);
  // Scales the claims to 100 in total, so percentages that add up to 150 still fit. With 300 to
  // share, a cell of 50 then gets 100.
  const double scale = P ? 100.0 / double(P) : 1.0;
  for (TextBox* row : rows) {
    std::vector<TextBox*> cells = gridCells(*row);
    std::vector<long long> shares(cells.size(), 0);
    long long handed = 0;
    int percentCells = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (!isPlaceholder(*cells[i]) && (cells[i]->flags & BOX_WIDTH_PERCENT)) {
        shares[i] = unbounded ? 0 : roundToInt(double(L) * cells[i]->width * scale / 100.0);
        handed += shares[i];
        ++percentCells;
      }
    long long rest = L - handed;
    // Only a rest small enough to come from rounding is handed out. A larger one means that this
    // row claims less than the percentage row, and it stays unassigned.
    if (percentCells && !unbounded && rest >= 0 && rest <= static_cast<long long>(cells.size()))
      for (std::size_t i = 0; i < cells.size() && rest > 0; ++i)
        if (!isPlaceholder(*cells[i]) && (cells[i]->flags & BOX_WIDTH_PERCENT)) ++shares[i], --rest;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      TextBox& cell = *cells[i];
      if (isPlaceholder(cell)) continue;
      // -1 marks a cell without a width attribute, whose column keeps its measured widths.
      long long target = -1;
      if (cell.flags & BOX_WIDTH_PERCENT) target = std::max(shares[i], columns[i].minimal);
      else if (cell.width) target = std::max<long long>(cell.width * getCharWidth(&cell), columns[i].minimal);
      if (target < 0) continue;
      const int k = spanOf(cells, i);
      if (k == 1) {
        columns[i].minimal = std::max(columns[i].minimal, target);
        columns[i].width = std::max(columns[i].width, target);
      } else {
        // Only the part of the target that the columns do not offer yet is spread, as for the
        // measured spans.
        spread(i, k, target - spanGaps(i, k));
      }
    }
  }

  // Final column widths.
  long long S = 0;
  M = 0;
  for (const Column& column : columns) {
    S += column.width + 2 * pad;
    M += column.minimal + 2 * pad;
  }
  const long long room = T - G;
  // Content narrower than the room shrinks the table to fit it. This is also how an unbounded
  // width turns into a real one.
  if (S < room) {
    T = S + G;
  } else if (room < S) {
    // Too wide: every column keeps its minimum and gets a proportional part of its wish beyond
    // that. Minimums 50 and 50, wishes 100 and 200 and a room of 200 give 75 and 125. If even the
    // minimums do not fit, they are used and the table overflows.
    for (Column& column : columns) {
      if (M < S && M < room)
        column.width = std::max(column.minimal, column.minimal + roundToInt(double(room - M) *
                                                                            double(column.width - column.minimal) /
                                                                            double(S - M)));
      else
        column.width = column.minimal;
    }
  }

  // The height percentage rows share.
  long long available = 0;
  if (box.parent) available = box.parent->h - 2LL * box.parent->cellPadding * getLineUnit(box.parent);
  if (box.flags & BOX_HEIGHT_PERCENT) {
    // Directly below the root the siblings take their heights out first, except layers, so a
    // percentage refers to what they leave.
    if (box.parent && !box.parent->parent)
      for (const TextBox& other : box.parent->children)
        if (&other != &box && !(other.flags & BOX_LAYER)) available -= other.h;
    available = std::llround(double(box.height) * double(available) / 100.0);
  } else if (box.height) {
    available = static_cast<long long>(box.height) * vu;
  }
  // A row without a height of its own takes its cells' largest percentage.
  for (TextBox* row : rows) {
    if (row->height || (row->flags & BOX_HEIGHT_PERCENT)) continue;
    int percentage = 0;
    for (const TextBox& cell : row->children)
      if ((cell.flags & BOX_COLUMN) && (cell.flags & BOX_HEIGHT_PERCENT)) percentage = std::max(percentage, cell.height);
    if (percentage) {
      // Written into the row itself, so from here on the height code has to look only at rows.
      row->flags |= BOX_HEIGHT_PERCENT;
      row->height = percentage;
    }
  }

  // Rows and the other children, top to bottom.
  struct RowRecord {
    TextBox* row = nullptr;
    // Growth is collected here and added to the row only at the end, once spans and percentages
    // have both been settled.
    long long extra = 0;
    std::vector<TextBox*> cells;  /// its grid cells, placeholders included
  };
  // How many rows from `r` on the cell at grid index `i` covers.
  auto rowsSpanned = [](const std::vector<RowRecord>& rows, std::size_t r, std::size_t i) {
    std::size_t k = 1;
    while (r + k < rows.size() && i < rows[r + k].cells.size() && continues(*rows[r + k].cells[i], *rows[r].cells[i])) ++k;
    return k;
  };
  std::vector<RowRecord> records;
  long long bottom = y;
  long long rowsRight = x;
  int innerRight = 0;
  const TextBox* lastChild = box.children.empty() ? nullptr : &box.children.back();
  for (TextBox& child : box.children) {
    bottom = flowOwnText(child.firstRun, bottom, T);
    position = std::max(position, child.runEnd);
    if (child.flags & BOX_HIDDEN) {
      // A hidden child is still laid out, so its own fields are reset, but the returned bottom is
      // ignored and nothing below it moves.
      layoutChild(innerRight, minimal, x, saturate(bottom), widthOf(T), child, cursor);
      continue;
    }
    if (!(child.flags & BOX_ROW)) {
      bottom = layoutChild(innerRight, minimal, x, saturate(bottom), widthOf(T), child, cursor);
      continue;
    }
    TextBox& row = child;
    row.firstLine = static_cast<int>(lines_.size());
    // Fixed heights in pixels, each in its own box's unit.
    long long fixedHeight = (row.flags & BOX_HEIGHT_PERCENT) ? 0 : static_cast<long long>(row.height) * getLineUnit(&row);
    std::vector<TextBox*> cells = gridCells(row);
    for (TextBox* cell : cells)
      if (!(cell->flags & BOX_HEIGHT_PERCENT))
        fixedHeight = std::max<long long>(fixedHeight, static_cast<long long>(cell->height) * getLineUnit(cell));
    long long cx = x;
    long long rowBottom = bottom;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      TextBox& cell = *cells[i];
      // A cell is as wide as its columns plus the gaps between them, and the index then jumps over
      // its placeholders. The placeholder branch is therefore left with those that continue a cell
      // from a row above.
      const int k = isPlaceholder(cell) ? 1 : spanOf(cells, i);
      long long cellWidth = columns[i].width;
      for (int j = 1; j < k; ++j) cellWidth += columns[i + j].width + sp + 2 * pad;
      if (isPlaceholder(cell)) {
        cell.x = saturate(cx);
        cell.y = saturate(bottom);
        cell.w = saturate(cellWidth + 2 * pad);
        cell.h = 0;
        cell.firstLine = cell.lineEnd = static_cast<int>(lines_.size());
      } else {
        const TextState* style = cell.inheritedStyle();
        const long long indent = style ? indentOf(*style) : 0;
        int cellRight = 0;
        layoutBlock(cellRight, minimal, saturate(cx + indent), saturate(bottom), saturate(cellWidth), 0, cell, cursor);
        cell.w = saturate(cell.w + 2 * pad);
        cell.h = saturate(cell.h + vpad);
        cell.computed = cell.h;
        // A cell spanning rows does not stretch its first row; what it needs beyond all its rows
        // is worked out after every row has a height.
        if (!(cell.flags & BOX_ROWSPAN)) rowBottom = std::max(rowBottom, static_cast<long long>(cell.y) + cell.h + vpad);
      }
      rowsRight = std::max(rowsRight, static_cast<long long>(cell.x) + cell.w);
      cx += cellWidth + sp + 2 * pad;
      i += k - 1;
    }
    // Text directly in the row flows below its cells, at the row's place.
    int rowPosition = row.firstRun;
    for (TextBox& cell : row.children) {
      if (rowPosition < cell.firstRun)
        rowBottom = breakLines(innerRight, minimal, x, saturate(rowBottom), widthOf(T), rowPosition, cell.firstRun, &row, cursor);
      rowPosition = std::max(rowPosition, cell.runEnd);
    }
    if (rowPosition < row.runEnd)
      rowBottom = breakLines(innerRight, minimal, x, saturate(rowBottom), widthOf(T), rowPosition, row.runEnd, &row, cursor);
    row.x = x;
    row.y = saturate(bottom);
    row.lineEnd = static_cast<int>(lines_.size());
    row.h = saturate(std::max(rowBottom - bottom, fixedHeight));
    row.computed = row.h;
    row.w = saturate(std::max<long long>(0, rowsRight - x));
    bottom += row.h;
    // Spacing separates children, so none follows the last one.
    if (&child != lastChild) bottom += vsp;
    records.push_back(RowRecord{&row, 0, std::move(cells)});
  }

  // Row spans: the rows a tall spanning cell covers grow.
  for (std::size_t r = records.size(); r-- > 0;) {
    const std::vector<TextBox*>& cells = records[r].cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      TextBox& cell = *cells[i];
      if (isPlaceholder(cell) || !(cell.flags & BOX_ROWSPAN)) continue;
      const std::size_t k = rowsSpanned(records, r, i);
      long long covered = 0;
      for (std::size_t j = 0; j < k; ++j) covered += records[r + j].row->h + records[r + j].extra;
      covered += static_cast<long long>(k - 1) * vsp;
      // A cell 100 high over rows of 30 and 40 with spacing 2 lacks 28, so each row grows by 14;
      // an odd pixel goes to the first row.
      const long long need = std::max<long long>(0, cell.h - covered);
      for (std::size_t j = 0; j < k; ++j) records[r + j].extra += need / static_cast<long long>(k);
      records[r].extra += need % static_cast<long long>(k);
    }
  }
  // Percentage rows share what the fixed rows leave of the available height.
  if (available > 0) {
    long long P = 0, fixedSum = records.empty() ? 0 : static_cast<long long>(records.size() - 1) * vsp;
    std::vector<bool> percent(records.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
      const TextBox& row = *records[r].row;
      percent[r] = (row.flags & BOX_HEIGHT_PERCENT) && row.height > 0;
      if (percent[r]) P += row.height;
      else fixedSum += row.h + records[r].extra;
    }
    auto shareOf = [&](long long room, const TextBox& row) {
      return P > 0 ? std::llround(double(room) * row.height / 100.0 * 100.0 / double(P)) : 0LL;
    };
    const long long D = available - fixedSum;
    for (std::size_t r = 0; r < records.size() && D != 0; ++r) {
      // A percentage row whose share would be less than its content becomes a fixed row. Its
      // percentage leaves the sum at once, which enlarges the shares of the rows tested after it.
      if (!percent[r] || shareOf(D, *records[r].row) >= records[r].row->h) continue;
      percent[r] = false;
      P -= records[r].row->height;
      fixedSum += records[r].row->h + records[r].extra;
    }
    // With 300 available and one fixed row of 100, two rows of 50 percent get 100 each, leaving
    // spacing aside.
    const long long room = std::max<long long>(0, available - fixedSum);
    std::vector<long long> shares(records.size(), 0);
    long long rest = room;
    for (std::size_t r = 0; r < records.size(); ++r)
      if (percent[r]) rest -= shares[r] = shareOf(room, *records[r].row);
    // What the rounding leaves, a pixel each to the first percentage rows.
    for (std::size_t r = 0; r < records.size() && rest > 0; ++r)
      if (percent[r]) ++shares[r], --rest;
    for (std::size_t r = 0; r < records.size(); ++r) {
      const long long have = records[r].row->h + records[r].extra;
      // Shares only enlarge a row; content is never cut to reach a percentage.
      if (percent[r] && shares[r] > have) records[r].extra += shares[r] - have;
    }
  }
  long long moved = 0;
  {
    std::size_t next = 0;
    for (TextBox& child : box.children) {
      // Each child moves by the growth of the rows above it, before its own growth is added.
      // Changing the order would push a growing row away from its own top.
      if (moved) offsetBox(child, 0, saturate(moved));
      if (next < records.size() && records[next].row == &child) {
        child.h = saturate(child.h + records[next].extra);
        moved += records[next].extra;
        ++next;
      }
    }
  }
  bottom += moved;
  // The text after the last child is flowed only now, at the final bottom, so its lines need no
  // moving.
  bottom = flowOwnText(box.runEnd, bottom, T);
  position = box.runEnd;

  box.x = x;
  box.y = y;
  box.h = saturate(bottom - y);
  long long boxWidth = unbounded ? 0 : T;
  // Columns at their minimums may be wider than the target, and the box then covers them.
  boxWidth = std::max(boxWidth, rowsRight - x);
  if (percentWidth && !unbounded) boxWidth = std::max<long long>(boxWidth, std::min(100, box.width) * W / 100);
  if (percentWidth && box.width >= 100 && !unbounded) boxWidth = std::max(boxWidth, T);
  box.w = saturate(boxWidth);
  box.lineEnd = static_cast<int>(lines_.size());
  for (std::size_t r = 0; r < records.size(); ++r) {
    TextBox& row = *records[r].row;
    row.x = x;
    row.w = box.w;
    TextBox* lastCell = nullptr;
    for (TextBox& cell : row.children) {
      if (cell.flags & BOX_HIDDEN) continue;
      // Cells take the row's final place and height only after all moves are done. Those spanning
      // rows are left out here, as their height depends on rows further down.
      cell.y = row.y;
      if (!(cell.flags & BOX_ROWSPAN)) cell.h = row.h;
      if (!isPlaceholder(cell)) lastCell = &cell;
    }
    // The last real cell reaches the table's right edge, which closes the gap in rows with fewer
    // cells than the grid.
    if (lastCell) lastCell->w = std::max(lastCell->w, saturate(static_cast<long long>(box.x) + box.w - lastCell->x));
    for (std::size_t i = 0; i < records[r].cells.size(); ++i) {
      TextBox& cell = *records[r].cells[i];
      if (!(cell.flags & BOX_ROWSPAN) || isPlaceholder(cell)) continue;
      const std::size_t k = rowsSpanned(records, r, i);
      const TextBox& last = *records[r + k - 1].row;
      // A spanning cell ends at the bottom of the last row it covers: starting at 0, with that row
      // at 40 and 30 high, it becomes 70 high. It keeps its own height if that is greater.
      cell.h = std::max(cell.h, saturate(static_cast<long long>(last.y) + last.h - cell.y));
    }
  }
  right = std::max({right, innerRight, saturate(static_cast<long long>(x) + box.w), saturate(rowsRight)});
  return std::max(y, saturate(bottom));
}
