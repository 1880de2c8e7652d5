// The option walk over whatever a DHCP reply may hold: every read stays
// within the received bytes, for any size the firmware reports.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bootmenu/pxe_dhcp_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The input is the reply as received; a copy of exactly that size lets the
  // sanitiser see any read past its end.
  std::vector<uint8_t> reply(data, data + size);
  const uint8_t* bytes = reply.empty() ? nullptr : reply.data();
  for (uint8_t code : {uint8_t{43}, uint8_t{60}, uint8_t{53}, data && size ? data[0] : uint8_t{1}}) {
    if (std::optional<dhcp_option> option = findDhcpOption(bytes, reply.size(), code)) {
      volatile uint8_t sum = 0;
      for (size_t i = 0; i < option->length; ++i) sum = sum + option->data[i];
      (void)sum;
    }
  }
  pxe_multicast_values values = readPxeMulticastValues(bytes, reply.size());
  (void)values;
  return 0;
}
