// The link entries' boxes and the keyboard focus among links: Tab order
// and the arrow keys by geometry.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "text_format/document/FXKTextLayout.h"

namespace {

// Moves the keyboard focus and its highlight among links, and finds the rectangles they cover. A
// link's boxes are the ids from firstBoxId up to but not including endBoxId, and findBox turns an
// id into a box. The focus takes two forms: focusedBox_ for a link with boxes of its own,
// focusEntry_ for an inline link. Tab steps through links_ from index 1 on. An arrow key looks for
// the nearest rectangle, unless the neighbour in the list is inline, when it falls back on the Tab
// step.
bool isPlaceholder(const TextBox* box) { return box->flags & BOX_SPAN_PLACEHOLDER; }

// The result also covers the gap between the two: 0 to 10 joined with 20 to 25 gives x 0 and width
// 25. The edges are summed in long long because x + w can pass the range of int.
void join(TextRect& into, const TextRect& other) {
  const long long x1 = std::min(into.x, other.x), y1 = std::min(into.y, other.y);
  const long long x2 = std::max(static_cast<long long>(into.x) + into.w, static_cast<long long>(other.x) + other.w);
  const long long y2 = std::max(static_cast<long long>(into.y) + into.h, static_cast<long long>(other.y) + other.h);
  into = TextRect{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(std::min<long long>(x2 - x1, INT32_MAX)),
                  static_cast<int>(std::min<long long>(y2 - y1, INT32_MAX))};
}

TextRect rectOf(const TextBox& box) { return TextRect{box.x, box.y, box.w, box.h}; }

void indexBoxes(TextBox& box, std::vector<TextBox*>& index, int depth) {
  if (box.id >= 0 && box.id < static_cast<int>(index.size()) && !index[box.id]) index[box.id] = &box;
  if (depth > FXKTextLayout::kMaxOpenBoxes + 1) return;
  for (TextBox& child : box.children) indexBoxes(child, index, depth + 1);
}

TextBox* searchBox(TextBox& box, int id, int depth) {
  if (box.id == id) return &box;
  if (depth > FXKTextLayout::kMaxOpenBoxes + 1) return nullptr;
  for (TextBox& child : box.children)
    if (TextBox* found = searchBox(child, id, depth + 1)) return found;
  return nullptr;
}

}  // namespace

// --- Entries ---------------------------------------------------------------

const LinkEntry* FXKTextLayout::findAnchor(const vfx::FXWString& name) const {
  for (const LinkEntry& entry : anchors_)
    if (entry.name == name) return &entry;
  return nullptr;
}

LinkEntry* FXKTextLayout::findFocusEntry(int boxId) {
  for (LinkEntry& entry : links_)
    if (entry.firstBoxId == boxId) return &entry;
  return nullptr;
}

TextBox* FXKTextLayout::findBox(int id, TextBox* start) {
  if (id < 0) return nullptr;
  // A search from another box walks that subtree and leaves the index alone, so an id that lies
  // elsewhere in the tree gives null.
  if (start && start != &rootBox_) return searchBox(*start, id, start->depth());
  // Focus moves and arrow keys ask for every box of every entry: the boxes
  // are indexed once per document.
  if (!boxIndexValid_) {
    // The extra slot leaves room for the id boxCounter_ itself; ids without a box keep null. The
    // slots are bare pointers into the tree, so whatever moves or destroys boxes must clear
    // boxIndexValid_.
    boxIndex_.assign(static_cast<size_t>(boxCounter_) + 1, nullptr);
    indexBoxes(rootBox_, boxIndex_, 0);
    boxIndexValid_ = true;
  }
  return id < static_cast<int>(boxIndex_.size()) ? boxIndex_[id] : nullptr;
}

bool FXKTextLayout::getEntryRect(const LinkEntry* entry, TextRect& out) {
  if (!entry) return false;
  const TextBox* first = findBox(entry->firstBoxId);
  if (!first) return false;
  out = rectOf(*first);
  // With firstBoxId 4 and endBoxId 7 this adds boxes 5 and 6 to box 4; an id without a box is
  // skipped.
  for (int id = entry->firstBoxId + 1; id < entry->endBoxId; ++id)
    if (const TextBox* box = findBox(id)) join(out, rectOf(*box));
  return true;
}

bool FXKTextLayout::getFocusRect(TextRect& out) {
  if (focusedBox_) {
    out = rectOf(*focusedBox_);
    if (const LinkEntry* entry = findFocusEntry(focusedBox_->id))
      for (int id = focusedBox_->id + 1; id < entry->endBoxId; ++id)
        if (const TextBox* box = findBox(id)) join(out, rectOf(*box));
    return true;
  }
  if (!focusEntry_) return false;
  // An inline link: the lines its text covers (its box may be the whole
  // document, which would scroll to the document's top).
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, lastTop = 0;
  // The end is exclusive: for 10 to 15 the last character is 14, and an empty link is measured at
  // its start.
  const int last = focusEntry_->end > focusEntry_->start ? focusEntry_->end - 1 : focusEntry_->start;
  if (positionPoint(focusEntry_->start, x1, y1, 0) && positionPoint(last, x2, y2, 0x3) &&
      positionPoint(last, x2, lastTop, 0x1)) {
    // The last character of a wrapped link can lie left of the first: x1 300 and x2 40 give x 40
    // and width 260, not a negative width.
    out = TextRect{std::min(x1, x2), y1, std::abs(x2 - x1), std::max(y2 - y1, 0)};
    if (lastTop > y1 && focusEntry_->box) {  // over more than one line: their whole width
      out.x = focusEntry_->box->x;
      out.w = focusEntry_->box->w;
    }
    return true;
  }
  if (!focusEntry_->box) return false;
  out = rectOf(*focusEntry_->box);
  return true;
}

// --- Highlighting ---------------------------------------------------------

void FXKTextLayout::highlightTree(TextBox* box, bool on, int depth) {
  if (!box || isPlaceholder(box) || depth > kMaxOpenBoxes + 1) return;
  if (on) {
    // A marked box ends the pass for its whole subtree, which also keeps the recursion below from
    // going again over what the holder loop has marked.
    if (box->flags & BOX_HIGHLIGHTED) return;
    box->flags |= BOX_HIGHLIGHTED;
    // The boxes of the innermost link that holds the focused box light up
    // with it.
    const int focused = focusedBox_ ? focusedBox_->id : -1;
    const LinkEntry* holder = nullptr;
    for (size_t i = 0; i < links_.size() && focused >= 0; ++i) {
      const LinkEntry& entry = links_[i];
      if (!entry.isBoxLink() || entry.firstBoxId > focused || focused >= entry.endBoxId) continue;
      const bool innerFollows = i + 1 < links_.size() && links_[i + 1].firstBoxId != -1 &&
                                links_[i + 1].firstBoxId <= focused;
      if (!innerFollows) {
        holder = &entry;
        break;
      }
    }
    if (holder)
      for (int id = holder->firstBoxId; id < holder->endBoxId; ++id) {
        TextBox* member = findBox(id);
        if (!member || (member->flags & BOX_HIGHLIGHTED)) continue;
        std::vector<TextBox*> pending{member};
        while (!pending.empty()) {
          TextBox* next = pending.back();
          pending.pop_back();
          if (!(next->flags & BOX_HIGHLIGHTED)) {
            next->flags |= BOX_HIGHLIGHTED;
            repaintBox(next);
          }
          for (TextBox& child : next->children) pending.push_back(&child);
        }
      }
  } else {
    box->flags &= ~BOX_HIGHLIGHTED;
    repaintBox(box);
  }
  for (TextBox& child : box->children) highlightTree(&child, on, depth + 1);
}

void FXKTextLayout::unhighlightFocused() {
  if (!focusedBox_) return;
  // Clearing starts at the parent because moveFocus also marks siblings that belong to the same
  // link. It relies on focusedBox_ still being the old box, so that pointer may change only after
  // this call.
  TextBox* around = focusedBox_->parent ? focusedBox_->parent : focusedBox_;
  highlightTree(around, false);
  repaintBox(around);
}

void FXKTextLayout::setFocusBox(TextBox* box) {
  if (focusEntry_) {
    repaintBox(focusEntry_->box);
    focusEntry_ = nullptr;
  }
  if (box == focusedBox_) return;
  if (focusedBox_) {
    unhighlightFocused();
    repaintBox(focusedBox_);
  }
  // savedFocus_ keeps the box, so FOCUS_SAVED can bring it back later.
  if (!box) {
    focusedBox_ = nullptr;
    return;
  }
  if (isPlaceholder(box)) return;
  // focusedBox_ has to be set before highlightTree runs, which reads its id to find the link to
  // light up.
  focusedBox_ = savedFocus_ = box;
  highlightTree(box, true);
  repaintBox(box);
}

// Takes the marks off the whole tree, but focusedBox_ and savedFocus_ stay, so moveFocus still
// starts from that box.
void FXKTextLayout::clearFocus() {
  std::vector<TextBox*> pending{&rootBox_};
  while (!pending.empty()) {
    TextBox* box = pending.back();
    pending.pop_back();
    box->flags &= ~BOX_HIGHLIGHTED;
    for (TextBox& child : box->children) pending.push_back(&child);
  }
  // An inline link's mark goes too: it shows where the keys act.
  focusEntry_ = nullptr;
  repaintBox(&rootBox_);
}

// --- Tab order --------------------------------------------------------------

bool FXKTextLayout::moveEntryFocus(int code, LinkEntry* candidate) {
  const int count = static_cast<int>(links_.size());
  // With an inline link focused, the candidate passed in gives way to that link's neighbour in
  // links_. A box link as the neighbour gives false, which leaves the move to moveFocus.
  if (focusEntry_) {
    repaintBox(focusEntry_->box);
    int current = 0;
    while (current < count && links_[current].start != focusEntry_->start) ++current;
    const int next = current + (code == FOCUS_NEXT ? 1 : -1);
    if (next >= count || next <= 0 || links_[next].isBoxLink()) return false;
    candidate = &links_[next];
  }
  if (!candidate) return false;
  focusEntry_ = candidate;
  // The box loses its highlight but stays in focusedBox_, because moveFocus goes on counting its
  // steps from it.
  if (focusedBox_) {
    unhighlightFocused();
    repaintBox(focusedBox_);
  }
  repaintBox(candidate->box);
  return true;
}

// Null comes back both when an inline link takes the focus and when the focus runs off the list,
// so a caller cannot tell the two apart by the result alone.
TextBox* FXKTextLayout::moveFocus(int code) {
  const int count = static_cast<int>(links_.size());
  if (count < 2) return focusedBox_;
  if (code == FOCUS_SAVED) {
    TextBox* saved = savedFocus_;
    setFocusBox(saved);
    return saved;
  }
  const int step = code == FOCUS_NEXT ? 1 : -1;
  int id = 0;
  if (focusedBox_) {
    id = focusedBox_->id;
  } else {
    const LinkEntry& from = code == FOCUS_NEXT ? links_[1] : links_.back();
    id = findBox(from.firstBoxId) ? from.firstBoxId : 0;
  }
  int current = -1;
  for (int i = 1; i < count; ++i)
    if (links_[i].firstBoxId == id) current = i;

  if (current < 0) {
    // No box link to start from: the inline links take the focus in turn.
    LinkEntry* old = focusEntry_;
    int next;
    if (!focusEntry_) {
      next = code == FOCUS_PREVIOUS ? count - 1 : 1;
    } else {
      int at = 0;
      while (at < count && links_[at].start != focusEntry_->start) ++at;
      next = at + step;
    }
    focusEntry_ = (next <= 0 || next >= count) ? nullptr : &links_[next];
    if (old) repaintBox(old->box);
    if (focusEntry_) repaintBox(focusEntry_->box);
    return nullptr;
  }

  // FOCUS_NEXT without a focused box begins at entry 1 itself, not one step past it.
  int candidate = (code == FOCUS_NEXT && !focusedBox_) ? 1 : current + step;
  if (candidate >= count || candidate <= 0) {
    if (focusedBox_) setFocusBox(nullptr);
    return nullptr;
  }
  // Take entries 1 box, 2 inline, 3 inline, 4 box, with 1 focused. The first FOCUS_NEXT puts
  // focusEntry_ on 2 and the second on 3, both counted from box 1. On the third, moveEntryFocus
  // meets the box link 4 and gives false, and the loop below steps from 2 to 4.
  if (!links_[candidate].isBoxLink() && moveEntryFocus(code, &links_[candidate])) return nullptr;
  while (candidate > 0 && candidate < count && !links_[candidate].isBoxLink()) candidate += step;
  if (candidate <= 0 || candidate >= count) {
    if (focusedBox_) setFocusBox(nullptr);
    return nullptr;
  }

  const LinkEntry& entry = links_[candidate];
  TextBox* box = findBox(entry.firstBoxId);
  if (focusedBox_) {
    unhighlightFocused();
    repaintBox(focusedBox_);
  }
  setFocusBox(box);
  if (!box) return nullptr;
  // A link can span several siblings, and those within its id range are marked too. This comes
  // after setFocusBox, which clears the marks around the old box and would wipe these as well when
  // both share a parent.
  TextBox* around = box->parent ? box->parent : box;
  for (TextBox& child : around->children) {
    if (child.id < entry.firstBoxId || child.id >= entry.endBoxId || isPlaceholder(&child)) continue;
    highlightTree(&child, true);
    repaintBox(&child);
  }
  if (focusEntry_) {
    repaintBox(focusEntry_->box);
    focusEntry_ = nullptr;
  }
  return box;
}

// --- Arrow keys -----------------------------------------------------------

FXuint FXKTextLayout::rectRelation(const TextRect& a, const TextRect& c) {
  // Tells on which side of a the rectangle c lies. Equal rectangles or equal centres give 16,
  // outside the bits that focusInDirection tests with 15.
  const long long acx = a.x + a.w / 2, acy = a.y + a.h / 2;
  const long long ccx = c.x + c.w / 2, ccy = c.y + c.h / 2;
  if ((acx == ccx && acy == ccy) || (a.x == c.x && a.y == c.y && a.w == c.w && a.h == c.h)) return 16;
  const long long aRight = static_cast<long long>(a.x) + a.w, cRight = static_cast<long long>(c.x) + c.w;
  const long long aBottom = static_cast<long long>(a.y) + a.h, cBottom = static_cast<long long>(c.y) + c.h;
  FXuint relation = 0;
  // Centre and edge must both agree: with a from 100 to 150, c from 20 to 60 is on its left. If a
  // spans 0 to 100 and c 10 to 30, neither side applies.
  if (acx > ccx && a.x > c.x)
    relation = DIRECTION_LEFT;
  else if (aRight < cRight && acx < ccx)
    relation = DIRECTION_RIGHT;
  if (acy > ccy && a.y > c.y)
    relation |= DIRECTION_UP;
  else if (aBottom < cBottom && acy < ccy)
    relation |= DIRECTION_DOWN;
  return relation;
}

namespace {

struct Point {
  long long x, y;
};

// How two ranges [a1, a2) and [b1, b2) overlap: 3 equal, 2 one holds the
// other, 1 they overlap, 0 apart.
int overlapClass(long long a1, long long a2, long long b1, long long b2) {
  if (a1 == b1 && a2 == b2) return 3;
  // The ends are exclusive: 0 to 10 against 2 to 8 gives 2, against 5 to 20 gives 1 and against 10
  // to 20 gives 0.
  if ((a1 <= b1 && b2 <= a2) || (b1 <= a1 && a2 <= b2)) return 2;
  if (a1 < b2 && b1 < a2) return 1;
  return 0;
}

}  // namespace

TextBox* FXKTextLayout::findNearestEntry(TextBox* box, FXuint direction, int level) {
  if (!box || links_.size() < 2) return nullptr;
  TextRect current = rectOf(*box);
  TextRect entryRect;
  if (getEntryRect(findFocusEntry(box->id), entryRect)) join(current, entryRect);
  const long long cx = current.x + current.w / 2, cy = current.y + current.h / 2;
  const long long right = static_cast<long long>(current.x) + current.w;
  const long long bottom = static_cast<long long>(current.y) + current.h;
  Point from{cx, cy};
  // Distances run between the middles of facing edges: going right from an edge at 100 to a
  // candidate at x 130 is 30 along the axis, however wide the two are.
  if (direction == DIRECTION_LEFT) from = {current.x, cy};
  if (direction == DIRECTION_UP) from = {cx, current.y};
  if (direction == DIRECTION_RIGHT) from = {right, cy};
  if (direction == DIRECTION_DOWN) from = {cx, bottom};
  const bool vertical = direction == DIRECTION_UP || direction == DIRECTION_DOWN;

  // Each pass asks for less overlap across the direction of travel. A candidate well in line
  // therefore wins over a nearer one off to the side, which gets its turn only when a stricter
  // pass finds nothing.
  for (; level >= 0; --level) {
    const LinkEntry* best = nullptr;
    long long bestAxis = 0, bestSquare = 0;
    for (size_t i = 1; i < links_.size(); ++i) {
      TextRect candidate;
      if (!getEntryRect(&links_[i], candidate)) continue;
      if (!(direction & rectRelation(current, candidate))) continue;
      const long long kx = candidate.x + candidate.w / 2, ky = candidate.y + candidate.h / 2;
      const long long kRight = static_cast<long long>(candidate.x) + candidate.w;
      const long long kBottom = static_cast<long long>(candidate.y) + candidate.h;
      Point to{kx, ky};
      if (direction == DIRECTION_LEFT) to = {kRight, ky};
      if (direction == DIRECTION_UP) to = {kx, kBottom};
      if (direction == DIRECTION_RIGHT) to = {candidate.x, ky};
      if (direction == DIRECTION_DOWN) to = {kx, candidate.y};
      const long long axis = vertical ? std::llabs(from.y - to.y) : std::llabs(from.x - to.x);
      const long long square = (from.x - to.x) * (from.x - to.x) + (from.y - to.y) * (from.y - to.y);
      const int overlap = vertical ? overlapClass(current.x, right, candidate.x, kRight)
                                   : overlapClass(current.y, bottom, candidate.y, kBottom);
      if (overlap < level) continue;
      bool better = !best || axis < bestAxis;
      // On equal axis distance the earlier entry stays, with two exceptions: one with exactly the
      // same extent across takes over, and at level 0 the shorter straight distance decides.
      if (best && axis == bestAxis && (overlap == 3 || (level == 0 && square < bestSquare))) better = true;
      if (better) {
        best = &links_[i];
        bestAxis = axis;
        bestSquare = square;
      }
    }
    if (best) return findBox(best->firstBoxId);
  }
  return nullptr;
}

TextBox* FXKTextLayout::focusInDirection(FXuint direction, int count) {
  const int entries = static_cast<int>(links_.size());
  if (focusedBox_ && entries >= 2 && (direction & 15)) {
    const bool backwards = direction == DIRECTION_UP || direction == DIRECTION_LEFT;
    for (int i = 1; i < entries; ++i) {
      if (links_[i].firstBoxId != focusedBox_->id) continue;
      // The document's own entry (the first) is no neighbour.
      const int neighbour = backwards ? i - 1 : i + 1;
      if (neighbour < 1 || neighbour >= entries) continue;
      // The geometry search goes by the boxes of an entry, so an inline neighbour in list order is
      // reached through the Tab step instead. The result is null although the focus may have
      // moved.
      if (!links_[neighbour].isBoxLink()) {
        moveFocus(backwards ? FOCUS_PREVIOUS : FOCUS_NEXT);
        return nullptr;
      }
    }
  }
  if (count == 0) {
    TextBox* box = focusedBox_;
    setFocusBox(box);
    return box;
  }
  TextBox* box = focusedBox_;
  // Each step starts from the box the last one found, and only the final box gets the focus. Once
  // a step finds nothing the rest stay null, and setFocusBox then drops the focus.
  for (int i = 0; i < count; ++i) box = findNearestEntry(box, direction, 2);
  setFocusBox(box);
  return box;
}
