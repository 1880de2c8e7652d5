// The [pxe] section of a scenario: whether the machine boots from the
// network, and how its card's boot ROM answers. Without the section, or with
// present = false, the PC has no PXE firmware.
//
//   [pxe]
//   present = true
//   client_mac = 00:1a:2b:3c:4d:5e      ; the reply's hardware address
//   server = 127.0.0.1                  ; the reply's siaddr
//   gateway = 0.0.0.0                   ; the reply's giaddr
//   option60 = 505845436C69656E74       ; vendor class, hex ("PXEClient")
//   option43 = 0104E0000001FF           ; vendor options, hex
//   reply_file = reply.bin              ; a raw reply instead (beside the scenario)
//   reply_size = 552                    ; the size GET_CACHED_INFO reports
//   cached_info = answers               ; answers, refused or status_fails
//   structure_address = 0x9C000         ; where "!PXE" lies
//   decoy_address = 0x9B000             ; a "!PXE" with a bad checksum
//   entry = 9D00:0000                   ; the entry point it names
//   tftp_port_map = 69:6969 1758:6969   ; block's server port -> port used
//   tftp_timeout_ms = 3000
//
// The TFTP server itself is not the host's: point the port map at one that
// listens on 127.0.0.1.
#pragma once

#include <optional>
#include <string>

#include "platform/pxe/control/pxe_control.h"

namespace host {

// None when the scenario has no network boot. Throws ScenarioError naming
// the key for a bad value or an unreadable reply file.
std::optional<pxe_sim::FirmwareSetup> loadPxeScenario(const std::string& path);

}  // namespace host
