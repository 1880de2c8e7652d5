// The GUI library layer: FOX 1.6 with what the toolkit needs beyond it, in
// namespace vfx. Include this (or one of the headers it lists) instead of
// any FOX header.
#ifndef VFX_VFX_H
#define VFX_VFX_H

#include "platform/fox/fxbase.h"
#include "platform/fox/fxselectors.h"
#include "platform/fox/fxkeycodes.h"
#include "platform/fox/fxmetaclass.h"
#include "platform/fox/FXWString.h"
#include "platform/fox/fxhotkey.h"
#include "platform/fox/fxcutstring.h"
#include "platform/fox/FXStockColor.h"
#include "platform/fox/FXFontDesc.h"
#include "platform/fox/FXTheme.h"
#include "platform/fox/FXWindowSettings.h"
#include "platform/fox/FXAppBase.h"
#include "platform/fox/FXApp.h"
#include "platform/fox/FXDialogBox.h"
#include "platform/fox/FXComboBox.h"
#include "platform/fox/FXPNGImage.h"
#include "platform/fox/FXPNGIcon.h"
#include "platform/fox/fxpngdecode.h"
#include "platform/fox/fxpicture.h"
#include "platform/fox/fxscreenshot.h"
#include "platform/fox/fxtooltip.h"
#include "platform/fox/fxpaint24.h"
#include "platform/fox/fxclock.h"
#include "platform/fox/fxblend.h"
#include "platform/fox/fxtransparent.h"
#include "platform/fox/fxtoolbarbackground.h"
#include "platform/fox/fxaliases.h"
#include "platform/fox/fxfontcodes.h"
#include "platform/fox/FXFont.h"
#include "platform/fox/FXMainWindow.h"
#include "platform/fox/FXWindowColors.h"
#include "platform/fox/fxmenuentry.h"

#endif
