// PxeClient: the boot menu's way to the network card's PXE firmware. It finds
// the firmware's "!PXE" structure in conventional memory, calls its real-mode
// entry point, keeps the DHCP reply of the boot and reads files from the boot
// server by TFTP.
//
//   PxeClient& pxe = GetPxeClient();
//   if (pxe.readFile("bootwiz.cfg", buffer, 65535, nullptr) == PxeReadOk) ...
//
// There is one client for the whole run, made by whichever caller needs it
// first; the structure is searched for once and the reply fetched once.
// Conventional memory is taken per call and always given back before the
// call returns. GUI thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bootmenu/pxe_dhcp_options.h"

struct PxeSettings;

// Results of PxeClient::readFile.
enum PxeReadResult : int {
  PxeReadOk = 0,
  PxeReadNoPxe = 1,     // no firmware: a boot from a local medium
  PxeReadNoReply = 2,   // the firmware has no cached reply to give
  PxeReadFailed = 3,    // the request or the transfer failed
};

// Longest file name the firmware's field holds with its terminator.
constexpr size_t kPxeMaxFileName = 127;

class PxeClient {
 public:
  // Scans 10000h-9FFFCh in steps of 4 for the structure.
  PxeClient();
  PxeClient(const PxeClient&) = delete;
  PxeClient& operator=(const PxeClient&) = delete;

  bool hasFirmware() const { return entrySegment_ != 0; }

  // Calls the firmware with `opcode` and the parameter block at
  // segment:offset; answers its AX, or 1 without a firmware.
  uint16_t call(uint16_t opcode, uint16_t segment, uint16_t offset);

  // The boot server's DHCP reply (kDhcpReplyKeptSize bytes), or null without
  // a firmware or when the firmware refuses it.
  const uint8_t* getCachedInfo();
  // How many bytes of the reply the firmware delivered (at most 552); every
  // read of its options stays within them.
  size_t cachedInfoSize() const { return replySize_; }

  // Reads the whole file `name` into `destination`, at most `size` bytes,
  // from the server the settings name, or without settings from the reply's
  // server, gateway and multicast values. Only the received bytes are
  // written; on any failure the destination is left as it was. A name of
  // 128 bytes or more does not fit the firmware's field and fails. When
  // `received` is given it gets the file's size as the firmware reports it,
  // at most `size`.
  int readFile(const char* name, void* destination, uint32_t size, const PxeSettings* settings,
               uint32_t* received = nullptr);

 private:
  uint16_t entryOffset_ = 0;
  uint16_t entrySegment_ = 0;
  uint8_t reply_[kDhcpReplyKeptSize] = {};
  size_t replySize_ = 0;
};

// The run's client, made on first use and never destroyed.
PxeClient& GetPxeClient();
