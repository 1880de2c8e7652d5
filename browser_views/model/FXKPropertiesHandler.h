// FXKPropertiesHandler: the object a browser model asks whether its
// Properties entry is available, and which receives the entry's command.
#ifndef VELMORA_BROWSER_VIEWS_MODEL_FXKPROPERTIESHANDLER_H
#define VELMORA_BROWSER_VIEWS_MODEL_FXKPROPERTIESHANDLER_H

#include "platform/fox/vfx.h"

class FXKPropertiesHandler : public FX::FXObject {
public:
  ~FXKPropertiesHandler() override = default;
  /// Whether the command `id` can be offered now.
  virtual bool isCommandAvailable(vfx::FXuint id) = 0;
};

#endif
