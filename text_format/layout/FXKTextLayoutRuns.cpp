// Runs and line breaking: the text of every box cut into runs at the line
// break opportunities, and stretches of runs flowed into lines.
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <climits>

#include "text_format/document/FXKTextLayout.h"
#include "text_format/document/objects/FXKTextLayoutPrimitive.h"
#include "text_format/document/text_marks.h"

using namespace TextMarks;

namespace {

// Clamps to one short of both int limits, so negating a result or adding 1 to it cannot overflow.
// Sums are made in long long and pass through here before they are stored as coordinates.
int saturate(long long value) {
  return static_cast<int>(std::max<long long>(INT_MIN + 1LL, std::min<long long>(value, INT_MAX - 1LL)));
}

// Characters that end a run without belonging to its drawn text. Only the tail of a run is tested
// against them; the same marks in the middle of a run stay inside its range.
bool droppedAtEnd(char16_t c) {
  return c == BlockBoundary || c == LineFeed || c == BreakOpportunity || (c >= FirstLayoutMark && c <= LastLayoutMark);
}

}  // namespace

// --- Runs ------------------------------------------------------------------

void FXKTextLayout::buildBoxRuns(TextBox& box) {
  // Runs are appended depth first in text order, so firstRun to runEnd is a half-open range that
  // also holds the runs of all nested boxes. A box over text 0 to 10 with a child at 3 to 6 gives
  // buildRuns(0, 3), then the child, then buildRuns(6, 10). Each stretch is cut separately, so no
  // run crosses a box border.
  box.firstRun = static_cast<int>(runs_.size());
  int position = box.textStart;
  for (TextBox& child : box.children) {
    if (child.textStart > position) buildRuns(position, child.textStart);
    buildBoxRuns(child);
    // The maximum keeps the position from stepping back when a child ends before text already
    // handled, which would put the same text into two runs.
    position = std::max(position, child.textEnd);
  }
  if (box.textEnd > position) buildRuns(position, box.textEnd);
  box.runEnd = static_cast<int>(runs_.size());
}

// Appends the runs of one stretch to runs_. Returns false and appends nothing when there is no
// break iterator, the clamped range is empty or ICU reports an error. Iterator offsets count from
// the start of the stretch, while the runs store positions in the whole buffer, hence the repeated
// from + i.
bool FXKTextLayout::buildRuns(int from, int to) {
  vfx::FXApp* app = vfx::FXApp::of(getApp());
  icu::BreakIterator* breaks = app ? app->getLineBreakIterator() : nullptr;
  from = std::max(from, 0);
  to = std::min(to, text_.length());
  if (!breaks || to <= from) return false;
  const char16_t* text = text_.getBuffer();
  // The iterator reads the stretch where it stands in the buffer.
  UErrorCode status = U_ZERO_ERROR;
  UText stretch = UTEXT_INITIALIZER;
  utext_openUChars(&stretch, text + from, to - from, &status);
  breaks->setText(&stretch, status);
  if (U_FAILURE(status)) {
    utext_close(&stretch);
    return false;
  }
  // One line for the stretch itself and one more for each line feed. The sum in runCounter_ is
  // what getHeight multiplies by the font height while no lines exist.
  int lineCount = 1;
  StyleCursor cursor = styleRuns_.begin();
  // Flags that pass from one run to the next: the run after a tab has to know that it starts at a
  // tab stop.
  FXushort carry = 0;
  // Every run enters runs_ through here, so line feeds are counted and the no-wrap flag of the
  // style at the run's start is set in one place. Runs arrive in ascending order, which keeps the
  // style cursor moving forward.
  auto append = [&](TextRun run) {
    if (run.flags & RUN_LINE_FEED) {
      carry &= ~RUN_AFTER_TAB;
      ++lineCount;
    }
    seekStyle(cursor, run.start);
    if (cursor != styleRuns_.end() && (cursor->second.flags & TEXT_NOWRAP)) run.flags |= RUN_NOWRAP;
    runs_.push_back(run);
  };
  auto trimMarks = [&](TextRun& run) {
    while (run.end > run.start && droppedAtEnd(text[run.end - 1])) --run.end;
  };
  int current = 0;
  for (;;) {
    int32_t next = breaks->following(current);
    // The second test guarantees progress: a boundary that does not lie beyond the current one
    // would otherwise loop forever.
    if (next == icu::BreakIterator::DONE || next <= current) break;
    for (int i = current; i < next; ++i)
      if (text[from + i] == u'\t') {
        // A run ends right after its first tab, even where ICU sees no break, because the text
        // behind the tab needs an x of its own. "a\tb" gives the runs "a\t" and "b", and the
        // second carries RUN_AFTER_TAB.
        next = i + 1;
        break;
      }
    TextRun run;
    run.start = from + current;
    run.end = from + next;
    run.flags = carry;
    carry = 0;
    current = next;
    // The feed leaves the range and lives on as a flag. A stretch holding only a feed thus gives
    // an empty run with start equal to end, which still makes a line.
    if (text[run.end - 1] == LineFeed) {
      --run.end;
      run.flags |= RUN_LINE_FEED;
    }
    for (int i = run.start; i < run.end; ++i) {
      if (text[i] == u'\t') carry = RUN_AFTER_TAB;
      else if (text[i] == ObjectMark) run.flags |= RUN_OBJECT;
    }
    if (run.end > run.start && text[run.end - 1] == u' ') {
      run.flags |= RUN_BLANK;
      // Only the last blank is checked for a style change. With "ab " and a style starting at the
      // blank, the result is "ab" in the old style and " " in the new one.
      const int blank = run.end - 1;
      if (blank > run.start && styleRuns_.count(blank)) {
        // A style starts at the blank: it becomes a run of its own.
        TextRun before = run;
        before.end = blank;
        // The first part gives up the line feed, since the line must end after the blank and not
        // before it. It counts as blank only if another space precedes the split.
        before.flags &= ~(RUN_BLANK | RUN_LINE_FEED);
        if (text[before.end - 1] == u' ') before.flags |= RUN_BLANK;
        append(before);
        run.start = blank;
        // The after-tab and object flags stay with the first part, which is the one that starts at
        // the tab stop and holds the object.
        run.flags = static_cast<FXushort>(RUN_BLANK | (run.flags & RUN_LINE_FEED));
      }
    }
    if (run.end > run.start && text[run.end - 1] == BlockBoundary) --run.end;
    trimMarks(run);
    append(run);
  }
  // The shared iterator keeps no pointer into this buffer.
  breaks->setText(icu::UnicodeString());
  utext_close(&stretch);
  runCounter_ += lineCount;
  return true;
}

// Moves the cursor to the last style entry at or before the position and tells whether it moved.
// With entries at 0, 5 and 9, position 7 gives the entry at 5. If styleRuns_ is not empty, the
// cursor ends on a valid entry; breakLines relies on that when it dereferences it.
bool FXKTextLayout::seekStyle(StyleCursor& cursor, int position) {
  const StyleCursor before = cursor;
  if (position <= 0) {
    // Position 0 creates its entry on demand, so the start of the text has a style even if none
    // was recorded.
    if (!styleRuns_.count(0)) styleRuns_[0] = TextState();
    cursor = styleRuns_.begin();
    return cursor != before;
  }
  if (styleRuns_.empty()) return false;
  if (cursor != styleRuns_.end() && cursor->first <= position) {
    // Forward by a few steps, the common walk.
    for (int steps = 0; steps < 8; ++steps) {
      StyleCursor next = std::next(cursor);
      if (next == styleRuns_.end() || next->first > position) return cursor != before;
      cursor = next;
    }
  }
  // Reached when the cursor stands past the position, at the end, or more than a few entries
  // behind. A position before the first entry takes the first one.
  StyleCursor found = styleRuns_.upper_bound(position);
  cursor = found == styleRuns_.begin() ? found : std::prev(found);
  return cursor != before;
}

// --- Lines -----------------------------------------------------------------

int FXKTextLayout::indentOf(const TextState& state) {
  // The sign selects the unit: a negative indent is a distance in pixels, a positive one counts
  // character widths. -12 gives 12, and 3 at a character width of 7 gives 21.
  if (!(state.flags & TEXT_INDENT_GIVEN) || state.indent == 0) return 0;
  if (state.indent < 0) return saturate(-static_cast<long long>(state.indent));
  return saturate(static_cast<long long>(state.indent) * getCharWidth(nullptr));
}

// Gives the first multiple of the tab step strictly to the right of x. With a step of 56, x = 0
// gives 56, 56 gives 112 and 60 gives 112. Without a usable step x comes back unchanged.
int FXKTextLayout::nextTabStop(StyleCursor& cursor, int x) {
  if (cursor == styleRuns_.end() || cursor->second.tabStop <= 0) return x;
  const long long step = static_cast<long long>(cursor->second.tabStop) * getCharWidth(currentBox_);
  if (step <= 0) return x;
  const long long from = x;
  long long stop = (from / step + 1) * step;
  // Division truncates towards zero, so for a negative x off the grid the quotient is already the
  // next stop: -60 with a step of 56 gives -56, where adding one would skip to 0.
  if (from < 0 && from % step) stop = (from / step) * step;
  return saturate(stop);
}

// Aligns the runs first to last, both inclusive, and returns the line's height, with the baseline
// measured from the line's top. Alignment is taken from the style the caller's cursor stands on.
// Content that already reaches or passes the edge has no gap and stays where it was flowed.
int FXKTextLayout::finishLine(std::int64_t rightEdge, StyleCursor& cursor, int blanks, int first, int last,
                              int& baseline, bool unbounded) {
  TextRun& lastRun = runs_[last];
  // At an unbounded width there is no edge to align to.
  const long long gap =
      unbounded || lastRun.advance < 0 ? 0 : rightEdge - (static_cast<long long>(lastRun.x) + lastRun.visibleWidth);
  const FXuint align = cursor != styleRuns_.end() ? (cursor->second.flags & TEXT_ALIGN_MASK) : 0;
  if (gap > 0) {
    if (align == TEXT_ALIGN_CENTER || align == TEXT_ALIGN_RIGHT) {
      const long long shift = align == TEXT_ALIGN_CENTER ? gap / 2 : gap;
      for (int i = first; i <= last; ++i) runs_[i].x = saturate(runs_[i].x + shift);
    } else if (align == TEXT_ALIGN_JUSTIFY && blanks > 0 && !(lastRun.flags & RUN_LINE_FEED) && gap / blanks <= 2) {
      // Runs move by the share of the blanks before them, multiplied before dividing so that no
      // remainder is lost. A gap of 7 over 3 blanks moves the runs by 0, 2, 4 and 7, and the last
      // one meets the edge. Lines that would need 3 pixels or more per blank are left ragged.
      long long k = 0;
      for (int i = first; i <= last; ++i) {
        runs_[i].x = saturate(runs_[i].x + k * gap / blanks);
        if (runs_[i].flags & RUN_BLANK) ++k;
      }
    }
  }
  int height = 0, ascent = 0, textHeight = 0;
  for (int i = first; i <= last; ++i) {
    const TextRun& run = runs_[i];
    int h = std::max(run.height, 0);
    if (run.flags & RUN_OBJECT) {
      auto found = objects_.find(run.start);
      if (found != objects_.end()) h = std::max(h, found->second->getHeight());
    }
    height = std::max(height, h);
    ascent = std::max(ascent, run.ascent);
    if (run.ascent != 0) textHeight = std::max(textHeight, h);
  }
  // Text sits at the bottom of a line that an object makes taller. Text of height 16 and ascent 12
  // beside an object of height 40 and ascent 0 gives 40 - (16 - 12) = 36. A line with no ascent at
  // all has its baseline at the bottom.
  baseline = std::max(ascent, height - (textHeight - ascent));
  return height;
}

// Greedy line filling over the runs first to end, with end excluded. Finished lines go to lines_,
// and the return value is the bottom of the last one, or y if nothing was flowed. The arguments
// right and minimal are only ever raised, so a caller can gather them over several calls.
int FXKTextLayout::breakLines(int& right, int& minimal, int x, int y, int width, int first, int end, TextBox* box,
                              StyleCursor& cursor) {
  if (runs_.empty() || styleRuns_.empty()) return y;
  first = std::max(first, 0);
  end = std::min<int>(end, static_cast<int>(runs_.size()));
  const bool unbounded = width >= kUnboundedWidth;
  // The unbounded edge lies far beyond any int coordinate, so the overflow test needs no special
  // case for it.
  const std::int64_t rightEdge = unbounded ? (std::int64_t(1) << 40) : std::int64_t(x) + std::max(width, 0);
  long long bottom = y;
  int lineStart = first;
  // The last run of the current line after which it may break, or -1. It is reset with every line,
  // so the first run on a line is placed even if it is too wide; otherwise the loop would never
  // get past it.
  int breakAt = -1;
  int blanks = 0;
  long long cx = x;
  auto endLine = [&](int last, int blankCount) {
    int baseline = 0;
    const int height = finishLine(rightEdge, cursor, blankCount, lineStart, last, baseline, unbounded);
    bottom += height;
    long long edge = 0;
    for (int i = lineStart; i <= last; ++i)
      edge = std::max<long long>(edge, static_cast<long long>(runs_[i].x) + std::max(runs_[i].visibleWidth, 0));
    right = std::max(right, saturate(edge));
    // Lines store their bottom and height, so the top is derived as positionPoint does it. lastRun
    // is inclusive and ascends through lines_, which lets that method search by it.
    lines_.push_back(TextLine{lineStart, last, saturate(bottom), height, baseline});
    breakAt = -1;
    lineStart = last + 1;
  };
  for (int i = first; i < end; ++i) {
    TextRun& run = runs_[i];
    seekStyle(cursor, run.start);
    const TextState& state = cursor->second;
    if (i == lineStart) {
      cx = static_cast<long long>(x) + indentOf(state);
      blanks = 0;
    }
    if (run.flags & RUN_AFTER_TAB) cx = nextTabStop(cursor, saturate(cx));
    run.x = saturate(cx);
    // The fit is tested with the visible width, but the next run starts after the advance, so the
    // two may differ at the edge. With an edge of 100 and three runs of 40, the third would end at
    // 120 and opens the next line.
    const long long runWidth = run.advance < 0 ? 0 : run.visibleWidth;
    if (breakAt >= lineStart && breakAt < end && cx + runWidth > rightEdge) {
      const int breakRun = breakAt;
      // A blank at the end of the line separates nothing, so it is not counted for justification.
      endLine(breakRun, blanks - ((runs_[breakRun].flags & RUN_BLANK) ? 1 : 0));
      i = breakRun;  // the runs after the break flow again on the new line
      continue;
    }
    // Tested after the overflow check: a run with a line feed that does not fit first wraps, and
    // then ends the new line when it is visited again.
    if (run.flags & RUN_LINE_FEED) {
      if (run.flags & RUN_BLANK) ++blanks;
      endLine(i, blanks);
      continue;
    }
    // No-wrap runs never become a break point, so a row of them stays together and may pass the
    // right edge.
    if (!(state.flags & TEXT_NOWRAP)) breakAt = i;
    if (run.flags & RUN_BLANK) ++blanks;
    // A run reaching the right edge ends there.
    cx = run.advance < 0 ? std::max<long long>(cx, unbounded ? cx : rightEdge) : cx + run.advance;
  }
  if (lineStart < end) endLine(end - 1, blanks);
  int least = 0, preferred = 0;
  // The box is passed along only when the range is exactly its own; a partial stretch would give
  // figures that do not hold for the whole box.
  measureRunRange(least, preferred, box && first == box->firstRun && end == box->runEnd ? box : nullptr, first, end);
  minimal = std::max(minimal, least);
  secondRunCounter_ = static_cast<int>(lines_.size());
  return saturate(bottom);
}

// --- Questions about positions ----------------------------------------------

int FXKTextLayout::getHeight() const {
  // Before any lines exist the height is estimated from the font and the counted lines: a font
  // height of 16 and 3 lines give 48.
  if (!lines_.empty()) return extentHeight_;
  const int fontHeight = fonts_[0] ? fonts_[0]->getFontHeight() : 0;
  return saturate(static_cast<long long>(fontHeight) * runCounter_);
}

// Bit 1 of edges selects the right side instead of the left, bit 2 the bottom instead of the top,
// so 0 is the top left corner of the run and 3 its bottom right. The answer is per run: a position
// inside a run gives the same point as its start. False, with x and y untouched, until runs and
// lines exist.
bool FXKTextLayout::positionPoint(int position, int& x, int& y, FXuint edges) const {
  if (runs_.empty() || lines_.empty()) return false;
  // The run holding the position; past the last run its end.
  auto run = std::upper_bound(runs_.begin(), runs_.end(), position,
                              [](int p, const TextRun& r) { return p < r.start; });
  if (run != runs_.begin()) --run;
  const int index = static_cast<int>(run - runs_.begin());
  auto line = std::lower_bound(lines_.begin(), lines_.end(), index,
                               [](const TextLine& l, int i) { return l.lastRun < i; });
  if (line == lines_.end()) line = std::prev(lines_.end());
  x = run->x + ((edges & 1) ? run->visibleWidth : 0);
  y = (edges & 2) ? line->bottom : line->bottom - line->height;
  return true;
}

// Answers only for a position where a run starts; one in the middle of a run gives null. The
// pointer leads into styleRuns_ and is valid only as long as that entry.
const TextState* FXKTextLayout::styleAtRunStart(int position) const {
  auto run = std::lower_bound(runs_.begin(), runs_.end(), position,
                              [](const TextRun& r, int p) { return r.start < p; });
  if (run == runs_.end() || run->start != position) return nullptr;
  auto after = styleRuns_.upper_bound(position);
  if (after == styleRuns_.end() || after == styleRuns_.begin()) return nullptr;
  return &std::prev(after)->second;
}
