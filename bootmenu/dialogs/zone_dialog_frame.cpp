/*
 * Supplies the building blocks from which the password and secret question dialogs are put
 * together, and the handling of the secret in their field. A dialog's constructor calls
 * buildBannerAndBody first, passes the returned body to buildTextAndField, and then fills its own
 * bar with addButton. Later, fieldText reads the secret and wipeField destroys it. The widgets
 * belong to their parent windows, so the pointers handed back are not for the caller to delete.
 */
#include "bootmenu/dialogs/zone_dialog_frame.h"

#include <cstring>

#include "core/common/message_catalogue.h"

namespace ZoneDialogFrame {

namespace {
constexpr vfx::FXColor kBlackIsClear = 0xFF000000;
vfx::FXWString catalogueText(vfx::FXuint id) { return vfx::FXWString(Common::translateMessage(id)); }
}  // namespace

// An application that is not a vfx::FXApp, or a null one, makes the cast give null, and the
// options come back unchanged.
vfx::FXuint dialogOptions(FX::FXApp* app, vfx::FXuint options) {
  auto* layer = dynamic_cast<vfx::FXApp*>(app);
  return (layer && layer->hasHelp()) ? (options | DIALOG_HASHELP) : options;
}

FX::FXVerticalFrame* buildBannerAndBody(FX::FXDialogBox* dialog) {
  auto* layer = dynamic_cast<vfx::FXApp*>(dialog->getApp());
  FX::FXIcon* banner = layer ? layer->loadIcon(BANNER_PICTURE, 0, kBlackIsClear) : nullptr;
  // The label is made even when the banner is null. It comes before the body because FOX places
  // children in order of creation: the banner takes the top and the body fills what is left.
  new FX::FXLabel(dialog, FXString(), banner, FX::LAYOUT_TOP | FX::LAYOUT_FILL_X | FX::JUSTIFY_LEFT, 0, 0, 0, 0, 0, 0,
                  0, 0);
  return new FX::FXVerticalFrame(dialog, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
}

FX::FXTextField* buildTextAndField(FX::FXDialogBox* dialog, FX::FXComposite* body, const vfx::FXWString& text, const vfx::FXWString& label,
                                   const vfx::FXWString& fieldHelp) {
  auto* prompt = new FX::FXLabel(body, text.toFXString(), nullptr,
                                 FX::LAYOUT_FILL_X | FX::JUSTIFY_LEFT | FX::LABEL_NORMAL, 0, 0, 0, 0, 2, 2, 2, 2);
  (void)prompt;
  // With two columns the children fill a row from left to right, so the label must be created
  // before the field to stand on its left.
  auto* matrix = new FX::FXMatrix(body, 2, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  new FX::FXLabel(matrix, vfx::fxhotkeylabel(label), nullptr, FX::LAYOUT_CENTER_Y | FX::JUSTIFY_LEFT, 0, 0, 0, 0, 2, 2,
                  2, 2);
  // TEXTFIELD_ENTER_ONLY matters here: without it FOX also sends the command when an edited field
  // loses the focus, and tabbing towards Cancel would accept the dialog.
  auto* field = new FX::FXTextField(matrix, 0, dialog, FX::FXDialogBox::ID_ACCEPT,
                                    FX::TEXTFIELD_PASSWD | FX::TEXTFIELD_NORMAL | FX::TEXTFIELD_ENTER_ONLY | FX::LAYOUT_FILL_X |
                                        FX::LAYOUT_FILL_COLUMN,
                                    0, 0, 0, 0, 2, 2, 2, 2);
  field->setHelpText(fieldHelp.toFXString());
  return field;
}

FX::FXButton* addButton(FX::FXComposite* bar, FX::FXObject* target, vfx::FXuint id, vfx::FXuint messageId,
                        vfx::FXuint helpId, bool isDefault, vfx::FXint sidePad) {
  vfx::FXuint options = FX::BUTTON_NORMAL | FX::LAYOUT_CENTER_Y;
  if (isDefault) options |= FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL;
  auto* button = new FX::FXButton(bar, vfx::fxhotkeylabel(catalogueText(messageId)), nullptr, target, id, options, 0,
                                  0, 0, 0, sidePad, sidePad, 2, 2);
  if (helpId) button->setHelpText(catalogueText(helpId).toFXString());
  return button;
}

namespace {
// FOX's strings are copied deeply: every copy of a secret is written over
// before it goes.
void wipeCopy(FXString& text) {
  if (text.length() > 0) std::memset(const_cast<char*>(text.text()), 0, static_cast<size_t>(text.length()));
}
}  // namespace

// A null field gives an empty string. The narrow copy is wiped here, but the wide one that is
// returned becomes the caller's to wipe.
vfx::FXWString fieldText(FX::FXTextField* field) {
  if (!field) return vfx::FXWString();
  FXString text = field->getText();
  vfx::FXWString wide(text);
  wipeCopy(text);
  return wide;
}

void wipeField(FX::FXTextField* field) {
  if (!field) return;
  // This is read for its length alone, yet it is one more copy of the secret, so it is wiped too.
  // A field holding 8 characters is next set to 8 asterisks and then to nothing.
  FXString text = field->getText();
  const FXint length = text.length();
  wipeCopy(text);
  // Same length first: the field's own buffer is written over in place
  // before it is given up.
  if (length > 0) field->setText(FXString('*', length));
  field->setText(FXString());
}

}  // namespace ZoneDialogFrame
