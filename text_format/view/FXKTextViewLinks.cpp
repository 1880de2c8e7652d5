// The view's links: the urls it handles itself and the order in which a
// link's text is offered to the others.
#include <algorithm>

#include "core/common/module_resources.h"
#include "fox_supp/verb_processor/sync/FXKVerbProcessor.h"
#include "text_format/view/FXKTextView.h"

namespace {

const vfx::FXWString kStringScheme(u"string:");
const vfx::FXWString kHelpScheme(u"help:");

}  // namespace

bool FXKTextView::activateLink(const vfx::FXWString& link) {
  vfx::FXWString url = link;
  if (url.startsWith(kStringScheme)) {
    const vfx::FXWString key = url.tempSubString(kStringScheme.length());
    const char16_t* text = ResourceLoader::GetXmlString(vfx::WideToChar(key).c_str());
    if (text) url = vfx::FXWString(text);
  }
  if (!url.startsWith(kHelpScheme)) return false;
  // "help:" and a number: that help topic; anything shorter or not a
  // number counts as handled and does nothing.
  if (url.length() < 6) return true;
  const vfx::FXWString number = url.tempSubString(kHelpScheme.length());
  FXint end = 0;
  const FXuint topic = number.getUnsignedValue(0, &end);
  if (end == 0) return true;
  vfx::FXApp* app = vfx::FXApp::of(getApp());
  if (!app) return true;
  vfx::FXAppBase::showHelpParams params;
  params.window = getShell();
  params.topic = vfx::FXWString(std::to_string(topic).c_str());
  app->showHelp(params);
  return true;
}

long FXKTextView::runLink(const vfx::FXWString& link, const std::shared_ptr<Verbs::FXKVerbProcessor>& linkVerbs,
                          bool activateFirst) {
  // What the link holds is copied first: a callout may close the dialog
  // (deleting this view) or give the view new text (replacing the link).
  const vfx::FXWString url = link;
  const std::shared_ptr<Verbs::FXKVerbProcessor> verbs = linkVerbs;
  const std::shared_ptr<bool> alive = alive_;
  if (activateFirst && activateLink(url)) return 1;
  if (!*alive) return 1;
  if (verbs) return verbs->execute(vfx::WideToChar(url), nullptr);
  vfx::FXWString data = url;
  if (target && target->handle(this, FXSEL(vfx::SEL_COMMAND, message), &data)) return 1;
  if (!*alive) return 1;
  return handle(this, FXSEL(vfx::SEL_COMMAND, ID_ANCHOR), &data);
}

long FXKTextView::onCmdAnchor(FX::FXObject*, FXSelector, void* ptr) {
  const vfx::FXWString* given = static_cast<const vfx::FXWString*>(ptr);
  if (!given || given->isEmpty()) return 1;
  const vfx::FXWString name = *given;
  const std::shared_ptr<bool> alive = alive_;
  if (activateLink(name) || !*alive) return 1;
  if (layout_->executeVerb(name) || !*alive) return 1;
  const LinkEntry* anchor = layout_->findAnchor(name);
  if (!anchor) return 1;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  layout_->positionPoint(anchor->start, x1, y1, 0);
  if (const TextBox* box = layout_->enabledLinkBoxAt(x1, y1)) {
    x1 = std::min(x1, box->x);
    y1 = std::min(y1, box->y);
    x2 = std::max(box->x + box->w, x1);
    y2 = std::max(box->y + box->h, y1);
  } else {
    const int last = anchor->end > anchor->start ? anchor->end - 1 : anchor->start;
    if (!layout_->positionPoint(last, x2, y2, 0x3)) x2 = x1, y2 = y1;
  }
  makeRectVisible(x1, y1, x2, y2, true);
  return 1;
}
