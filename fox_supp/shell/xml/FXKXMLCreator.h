// FXKXMLCreator: the base of the builders that turn elements of the menu
// file into widgets of a window. It knows the window's application (through
// which pictures are loaded), its verb processor and the window itself.
#ifndef VELMORA_FOX_SUPP_SHELL_XML_FXKXMLCREATOR_H
#define VELMORA_FOX_SUPP_SHELL_XML_FXKXMLCREATOR_H

#include "platform/fox/vfx.h"

class FXKVerbProcessor;

class FXKXMLCreator {
public:
  FXKXMLCreator(vfx::FXApp* app, FXKVerbProcessor* verbProcessor, FX::FXWindow* window)
      : app(app), verbProcessor(verbProcessor), window(window) {}
  virtual ~FXKXMLCreator();

  /// The icon of the PNG resource `name` through the application; null
  /// when it cannot be loaded.
  virtual FX::FXIcon* loadIcon(const char* name, vfx::FXuint options, vfx::FXColor colour);

  vfx::FXApp* getApp() const { return app; }
  FXKVerbProcessor* getVerbProcessor() const { return verbProcessor; }
  FX::FXWindow* getWindow() const { return window; }

protected:
  vfx::FXApp* app;                   /// the window's application
  FXKVerbProcessor* verbProcessor;   /// the window's verb processor (not counted)
  FX::FXWindow* window;              /// owner of the new panes

private:
  FXKXMLCreator(const FXKXMLCreator&) = delete;
  FXKXMLCreator& operator=(const FXKXMLCreator&) = delete;
};

#endif
