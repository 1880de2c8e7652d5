// For tests only: the run's PxeClient is made once and kept, so a test that
// sets up another firmware drops it here and the next GetPxeClient scans
// again.
#pragma once

void ForgetPxeClientForTesting();
