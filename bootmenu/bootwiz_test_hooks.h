// For tests only: the run's bootwiz.cfg text and the builder's once-per-run
// flag are kept for the whole run, so a test that plays another run forgets
// them here.
#pragma once

void ForgetBootwizConfigForTesting();
void ResetKernelCommandLineRunForTesting();
