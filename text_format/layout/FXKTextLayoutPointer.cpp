// What lies under the pointer: the hover, the link, the tooltip and the
// enabled-link box at a point; and the wrappers of the verb processor.
#include "fox_supp/verb_processor/sync/FXKVerbProcessor.h"
#include "text_format/document/FXKTextLayout.h"

namespace {

// All the bits have to be set, and a missing style counts as having none, so results of styleAt
// and inheritedStyle can be passed without a test.
bool hasAll(const TextState* state, FXuint bits) { return state && (state->flags & bits) == bits; }

}  // namespace

void FXKTextLayout::endHover() {
  if (!hoveredBox_) return;
  hoveredId_ = -1;
  // The hover is cleared before the repaint, so the box is no longer the hovered one when
  // repaintBox runs.
  TextBox* box = hoveredBox_;
  hoveredBox_ = nullptr;
  repaintBox(box);
}

// Returns whether a link lies under the pointer. An x of -1 stands for no position and clears
// focus and hover. A link on a box is tried before a link in the text.
bool FXKTextLayout::hoverAt(int x, int y) {
  if (x == -1) {
    setFocusBox(nullptr);
    focusedBox_ = nullptr;
    hoveredId_ = -1;
    endHover();
    return false;
  }
  TextBox* box = boxAt(&rootBox_, x, y);
  if (box != &rootBox_) {
    if (box->flags & BOX_DISABLED) {
      setFocusBox(nullptr);
      endHover();
      return false;
    }
    const TextState* state = box->inheritedStyle();
    if (hasAll(state, TEXT_LINK | TEXT_FLAT_LINK)) {
      // The outermost box of the same link lights up.
      TextBox* top = box;
      // Climbs only while the parent is a link with the same target and stops below the root; the
      // guard limits the number of steps.
      for (int guard = 0; guard <= kMaxOpenBoxes && top->parent && top->parent != &rootBox_; ++guard) {
        const TextState* above = top->parent->inheritedStyle();
        if (!hasAll(above, TEXT_LINK) || above->linkTarget != state->linkTarget) break;
        top = top->parent;
      }
      setFocusBox(top);
      endHover();
      return true;
    }
  }
  setFocusBox(nullptr);
  focusedBox_ = box;
  const TextState* style = styleAt(x, y);
  if (hasAll(style, TEXT_LINK)) {
    if (style->flags & TEXT_FLATEX_LINK) {
      // Repainted when the pointer comes to another link, not on every move.
      if (hoveredId_ != style->hoverId || hoveredBox_ != box) {
        // endHover resets both the id and the box, so it has to run before the new ones are
        // stored.
        endHover();
        hoveredId_ = style->hoverId;
        hoveredBox_ = box;
        repaintBox(box);
      }
    }
    return true;
  }
  // Set here as well, since endHover returns early when no box is hovered.
  hoveredId_ = -1;
  endHover();
  return false;
}

// The text under the point needs only the bits of `b` and wins over the box, which needs `a` and
// `b`. For a box the answer is the style of the outermost ancestor below the root with the same
// link target and tooltip.
const TextState* FXKTextLayout::linkOrTooltipAt(int x, int y, FXuint a, FXuint b) {
  TextBox* box = boxAt(&rootBox_, x, y);
  if (box != &rootBox_ && (box->flags & BOX_DISABLED)) return nullptr;
  const TextState* style = styleAt(x, y);
  if (hasAll(style, b)) return style;
  if (!box || box == &rootBox_) return nullptr;
  const TextState* state = box->inheritedStyle();
  if (!hasAll(state, b | a)) return nullptr;
  const TextState* answer = state;
  for (TextBox* top = box; top->parent && top->parent != &rootBox_; top = top->parent) {
    const TextState* above = top->parent->inheritedStyle();
    if (!hasAll(above, b) || above->linkTarget != state->linkTarget || above->tooltip != state->tooltip) break;
    answer = above;
  }
  return answer;
}

const TextState* FXKTextLayout::linkAt(int x, int y) { return linkOrTooltipAt(x, y, TEXT_FLAT_LINK, TEXT_LINK); }

ValueRecord* FXKTextLayout::tooltipAt(int x, int y) {
  const TextState* state = linkOrTooltipAt(x, y, TEXT_TOOLTIP, TEXT_TOOLTIP);
  return state ? state->tooltip : nullptr;
}

// Gives the outermost focusable box below the root. If only the text is focusable, the box around
// it is returned, which can be the root itself.
TextBox* FXKTextLayout::enabledLinkBoxAt(int x, int y) {
  TextBox* box = boxAt(&rootBox_, x, y);
  if (box != &rootBox_ && hasAll(box->inheritedStyle(), TEXT_FOCUSABLE)) {
    while (box->parent && box->parent != &rootBox_ && hasAll(box->parent->inheritedStyle(), TEXT_FOCUSABLE))
      box = box->parent;
    return box;
  }
  return hasAll(styleAt(x, y), TEXT_FOCUSABLE) ? box : nullptr;
}

FX::FXObject* FXKTextLayout::getVerbTarget() { return verbs_ ? verbs_->getTarget() : nullptr; }

long FXKTextLayout::executeVerb(const vfx::FXWString& name) {
  // Without a verb processor the result is 0, as in getVerbId.
  if (!verbs_) return 0;
  vfx::FXWString argument;
  return verbs_->execute(vfx::WideToChar(name), &argument);
}

unsigned FXKTextLayout::getVerbId(const vfx::FXWString& name) {
  return verbs_ ? verbs_->getVerbId(vfx::WideToChar(name)) : 0;
}
