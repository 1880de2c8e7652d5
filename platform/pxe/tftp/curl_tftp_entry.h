// The entry point of libplatform_pxe_tftp, the part of the PXE stand-in that
// uses libcurl. platform_pxe opens it on the first TFTP read only, so a run
// without a network boot never maps the transfer library.
#pragma once

#include "platform/pxe/sim/tftp_fetch.h"

namespace pxe_sim {

// The read itself, as tftpFetch describes it.
TftpResult curlTftpFetch(const std::string& address, uint16_t port, const std::string& file,
                         size_t limit, long timeoutMs);

}  // namespace pxe_sim

// The symbol platform_pxe looks up; both sides are built by this project with
// one compiler, so the C++ types pass across as they stand.
extern "C" void pxe_tftp_fetch(const std::string& address, uint16_t port, const std::string& file,
                               size_t limit, long timeoutMs, pxe_sim::TftpResult& result);

// The file name of the library, next to libplatform_pxe.so.
constexpr const char kPxeTftpLibrary[] = "libplatform_pxe_tftp.so";
constexpr const char kPxeTftpEntry[] = "pxe_tftp_fetch";
