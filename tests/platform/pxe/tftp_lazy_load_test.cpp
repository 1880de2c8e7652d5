// The transfer library is mapped only once a process reads by TFTP: a host
// run without a network boot does not carry libcurl and its TLS libraries.
#include <gtest/gtest.h>

#include <string>

#include "platform/pxe/sim/tftp_fetch.h"
#include "tests/fixtures/process_maps.h"
#include "tests/fixtures/tftp/tftp_server.h"

namespace {

using velmora_test::mapped;

// One process, so one test: what the first read maps stays mapped.
TEST(TftpLazyLoad, LibcurlIsMappedOnlyFromTheFirstRead) {
  velmora_test::TftpServer server;
  server.putFile("boot.cfg", "menu=main\n");
  EXPECT_FALSE(mapped("libcurl")) << "libcurl is mapped before any read";
  EXPECT_FALSE(mapped("libplatform_pxe_tftp.so"));

  pxe_sim::TftpResult result = pxe_sim::tftpFetch("127.0.0.1", server.port(), "boot.cfg", 4096, 1500);
  EXPECT_EQ(result.outcome, pxe_sim::TftpOutcome::Received) << result.detail;
  EXPECT_EQ(std::string(result.bytes.begin(), result.bytes.end()), "menu=main\n");
  EXPECT_TRUE(mapped("libplatform_pxe_tftp.so"));
  EXPECT_TRUE(mapped("libcurl"));

  // A second read uses the library already open.
  result = pxe_sim::tftpFetch("127.0.0.1", server.port(), "absent.cfg", 4096, 1500);
  EXPECT_EQ(result.outcome, pxe_sim::TftpOutcome::Missing) << result.detail;
}

}  // namespace
