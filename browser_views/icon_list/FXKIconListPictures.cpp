/*
 * Loads the menu pictures on first use and hands out the same icon on later calls. The three
 * public functions share one helper, which keeps a table per application; the icons stay owned by
 * that table, so callers must not delete them.
 */
#include "browser_views/icon_list/FXKIconListPictures.h"

#include <array>
#include <map>

#include "browser_views/images/FXKBuiltinImages.h"
#include "fox_supp/app/FXVelmoraApp.h"

namespace IconListPictures {

namespace {

enum Picture { ARRANGE, COLUMNS, REFRESH, PICTURES };

FX::FXIcon* picture(FX::FXApp* app, Picture which) {
  static std::map<FX::FXApp*, std::array<FX::FXIcon*, PICTURES>> made;
  vfx::FXApp* layer = vfx::FXApp::of(app);
  if (!layer) return nullptr;
  // A new table entry starts with null pointers. A picture that could not be made stays null and
  // is tried again on the next call.
  auto& icons = made[app];
  if (icons[which]) return icons[which];
  static const FXKBuiltinImage* const strips[PICTURES] = {&arrangeitems_res, &columnselection_res, &refreshring_res};
  FX::FXIcon* strip = layer->loadIcon(strips[which]->data, strips[which]->size, 0, FXRGBA(0, 0, 0, 255), 0);
  icons[which] = vfx::fxiconframe(layer, strip, 0, 3);
  // The toolkit's application keeps what it loaded; any other keeps nothing.
  if (!dynamic_cast<FXVelmoraApp*>(layer)) delete strip;
  // Before the application is initialized the icon is left uncreated, and later calls return it
  // from the table without creating it.
  if (icons[which] && layer->isInitialized()) icons[which]->create();
  return icons[which];
}

}  // namespace

FX::FXIcon* arrangeIcon(FX::FXApp* app) { return picture(app, ARRANGE); }
FX::FXIcon* columnsIcon(FX::FXApp* app) { return picture(app, COLUMNS); }
FX::FXIcon* refreshIcon(FX::FXApp* app) { return picture(app, REFRESH); }

}  // namespace IconListPictures
