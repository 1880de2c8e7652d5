// The rich-text tests paint into the layer's recording device context: each
// call with its coordinates, the picture it draws and the colours and raster
// function in force.
#ifndef TESTS_TEXT_FORMAT_KIT_RECORDING_DC_H
#define TESTS_TEXT_FORMAT_KIT_RECORDING_DC_H

#include "tests/platform/fox/recording_dc.h"

namespace text_test {

using RecordingDC = vfx_test::RecordingDC;
using DrawCall = vfx_test::RecordingDC::Call;

}  // namespace text_test

#endif
