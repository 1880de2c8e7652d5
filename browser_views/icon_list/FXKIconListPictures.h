// The pictures of the icon list's background menu: "Arrange Items By",
// "Column Selection..." and "Refresh", each the first frame of its built-in
// strip, made once per application and kept while the program runs.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLISTPICTURES_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLISTPICTURES_H

#include "platform/fox/vfx.h"

namespace IconListPictures {

/// Null when the application is not the layer's or the picture cannot be
/// decoded. Created when `app` is.
FX::FXIcon* arrangeIcon(FX::FXApp* app);
FX::FXIcon* columnsIcon(FX::FXApp* app);
FX::FXIcon* refreshIcon(FX::FXApp* app);

}  // namespace IconListPictures

#endif
