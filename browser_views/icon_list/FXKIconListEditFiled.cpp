#include "browser_views/icon_list/FXKIconListEditFiled.h"

// The field has no messages of its own: FXText's map serves.
FXIMPLEMENT(FXKIconListEditFiled, FX::FXText, nullptr, 0)

FXKIconListEditFiled::FXKIconListEditFiled(FX::FXComposite* parent, FX::FXObject* target, FXSelector selector,
                                           vfx::FXuint options)
    : FX::FXText(parent, target, selector, options) {}

FXKIconListEditFiled::~FXKIconListEditFiled() = default;
