/*
 * Keeps the process-wide default preview factory in one atomic pointer, so threads can read and
 * replace it without a lock.
 */
#include "browser_views/model/FXKPreviewFactory.h"

#include <atomic>

namespace {
std::atomic<FXKPreviewFactory> defaultFactory{&makeNoPreview};
}

FX::FXWindow* makeNoPreview(FX::FXComposite*, FXKBrowser*) { return nullptr; }

FXKPreviewFactory getDefaultPreviewFactory() { return defaultFactory.load(); }

void setDefaultPreviewFactory(FXKPreviewFactory factory) { defaultFactory.store(factory ? factory : &makeNoPreview); }
