// The browser model's context-menu entries.
#include "browser_views/images/FXKBuiltinImages.h"
#include "browser_views/model/FXKBrowser.h"
#include "core/common/message_catalogue.h"
#include "fox_supp/app/FXVelmoraApp.h"

namespace {

// The Properties caption ("Propert⎂ies\t\tDisplay the properties of the
// selected item.").
constexpr std::uint32_t MSG_PROPERTIES = 197;

}  // namespace

FX::FXIcon* FXKBrowser::propertiesIcon() {
  if (propertiesFrame_) return propertiesFrame_;
  vfx::FXApp* layer = vfx::FXApp::of(app_);
  if (!layer) return nullptr;
  if (!propertiesStrip_) {
    // The toolkit's application caches pictures by address and keeps them;
    // any other keeps nothing, so the model keeps the one it loaded.
    propertiesStrip_ = layer->loadIcon(properties_res.data, properties_res.size, 0, FXRGBA(0, 0, 0, 255), 0);
    ownsPropertiesStrip_ = propertiesStrip_ && !dynamic_cast<FXVelmoraApp*>(layer);
  }
  propertiesFrame_ = vfx::fxiconframe(layer, propertiesStrip_, 0, 3);
  return propertiesFrame_;
}

bool FXKBrowser::fillContextMenu(FX::FXMenuPane* pane, FXKBrowserItem* item) {
  if (!pane || !properties_ || !properties_->isCommandAvailable(ID_PROPERTIES)) return false;
  const char16_t* caption = Common::translateMessage(MSG_PROPERTIES);
  auto* entry = new FX::FXMenuCommand(pane, vfx::fxhotkeylabel(vfx::FXWString(caption ? caption : u"")),
                                      propertiesIcon(), properties_, ID_PROPERTIES, vfx::MENU_ENTRY);
  vfx::fxsetviewcontrol(entry, true);
  entry->setUserData(item);
  if (pane->id()) entry->create();
  return true;
}
