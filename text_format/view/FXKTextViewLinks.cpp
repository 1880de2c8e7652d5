// The view's links: the urls it handles itself and the order in which a
// link's text is offered to the others.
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

long FXKTextView::runLink(const vfx::FXWString& link, const std::shared_ptr<Verbs::FXKVerbProcessor>& linkVerbs) {
  // What the link holds is copied first: a callout may close the dialog
  // (deleting this view) or give the view new text (replacing the link).
  const vfx::FXWString url = link;
  const std::shared_ptr<Verbs::FXKVerbProcessor> verbs = linkVerbs;
  const std::shared_ptr<bool> alive = alive_;
  if (activateLink(url)) return 1;
  if (!*alive) return 1;
  if (verbs) return verbs->execute(vfx::WideToChar(url), nullptr);
  vfx::FXWString data = url;
  if (target && target->handle(this, FXSEL(vfx::SEL_COMMAND, message), &data)) return 1;
  if (!*alive) return 1;
  return handle(this, FXSEL(vfx::SEL_COMMAND, ID_ANCHOR), &data);
}
