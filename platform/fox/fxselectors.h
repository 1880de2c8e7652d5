// Message types and command ids of the library beyond FOX's own.
//
// Message types (SEL_KEYPRESS ... SEL_LAST) and the command ids of FOX's
// classes (FXWindow::ID_HIDE, FXDialogBox::ID_ACCEPT, ...) are FOX's and are
// reached through the layer's re-exports; this header adds the message types
// FOX does not send and the commands FOX has no single id for.
#ifndef VFX_FXSELECTORS_H
#define VFX_FXSELECTORS_H

#include "platform/fox/fxbase.h"

namespace vfx {

/// Message types the layer adds after FOX's last one.
enum : FXuint {
  SEL_DISPLAYCHANGED = FX::SEL_LAST,  /// The screen's size or depth changed
  SEL_SETTINGCHANGED,                 /// A system setting (colours, fonts) changed
  SEL_PARENTSHOWN,                    /// To each child: its parent was shown (data non-null) or hidden (null)
  SEL_QUERYANIMATING,                 /// To a parent: does a child animate now? (answers 1 if so)
  SEL_ANIMATIONBEGIN,                 /// To a parent: a child begins an animation that resizes it
  SEL_ANIMATIONEND,                   /// To a parent: the child's animation is over
  SEL_VFX_LAST
};

/// Command ids that verb controls send to widgets. They are FOX's window
/// commands; the pair for the third state of a check control has no twin in
/// FOX, whose ID_UNKNOWN enters the third state and ID_UNCHECK leaves it.
enum : FXuint {
  ID_SETTHIRDSTATE = FX::FXWindow::ID_UNKNOWN,    /// Enter the undetermined state
  ID_CLEARTHIRDSTATE = FX::FXWindow::ID_UNCHECK   /// Leave it (unchecked)
};

}  // namespace vfx

#endif
