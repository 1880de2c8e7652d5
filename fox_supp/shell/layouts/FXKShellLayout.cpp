/*
 * Defines the destructor and the empty hook that layouts inherit.
 */
#include "fox_supp/shell/layouts/FXKShellLayout.h"

FXKShellLayout::~FXKShellLayout() = default;

void FXKShellLayout::hook() {}
