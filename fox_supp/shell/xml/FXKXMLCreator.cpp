/*
 * Loads icons through the application, answering null without one or without a name.
 */
#include "fox_supp/shell/xml/FXKXMLCreator.h"

FXKXMLCreator::~FXKXMLCreator() = default;

FX::FXIcon* FXKXMLCreator::loadIcon(const char* name, vfx::FXuint options, vfx::FXColor colour) {
  return app && name && *name ? app->loadIcon(name, options, colour) : nullptr;
}
