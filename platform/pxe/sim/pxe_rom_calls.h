// The two calls the simulated ROM answers. Each reads its parameter block
// from conventional memory at `block`, does the work, writes the block back
// with its status and describes the outcome in `call`.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pxe/control/pxe_control.h"

namespace pxe_sim {

void answerGetCachedInfo(const FirmwareSetup& setup, uint32_t block, PxeCall& call);

// Answers the multicast request it served by unicast, if the block named one.
std::optional<MulticastRequest> answerTftpReadFile(const FirmwareSetup& setup, uint32_t block,
                                                   PxeCall& call);

}  // namespace pxe_sim
