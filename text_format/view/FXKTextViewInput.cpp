// The view's input: the pointer, the keys, the context menu and the
// clipboard.
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "text_format/view/FXKTextView.h"

namespace {

FX::FXString menuLabel(std::uint32_t id) { return vfx::fxhotkeylabel(vfx::FXWString(Common::translateMessage(id))); }

}  // namespace

void FXKTextView::fillContextMenu(FX::FXMenuPane* pane) {
  if (layout_->hasSelection()) new FX::FXMenuCommand(pane, menuLabel(Common::Msg::MenuCopy), nullptr, this, ID_COPY);
  new FX::FXMenuCommand(pane, menuLabel(Common::Msg::MenuCopyAll), nullptr, this, ID_COPY_ALL);
  new FX::FXMenuCommand(pane, menuLabel(Common::Msg::MenuSelectAll), nullptr, this, ID_SELECT_ALL);
}
