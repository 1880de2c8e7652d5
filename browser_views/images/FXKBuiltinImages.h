// The views' built-in pictures: complete PNG streams compiled into the
// program, each with its size, since the loaders decode only bytes of a
// known size.
//
// Strips hold three square frames stacked from the top (normal,
// highlighted, disabled or pressed); the others are single pictures. They
// are drawn by resources/tools/draw_builtin_images.cpp.
//
//   picture                  size      colour type    frames
//   exitbutton_res           24 x 72   RGBA           3
//   turnoffbutton_res        24 x 72   RGB            3 (black corners)
//   properties_res           16 x 48   RGBA           3
//   categoryhighlight_res    270 x 56  RGBA           1
//   groupboxheader_res       111 x 21  RGBA           1
//   groupboxup_res           19 x 57   RGBA           3
//   groupboxdown_res         19 x 57   RGBA           3
//   groupboxbody_res         4 x 5     RGBA (opaque)  1
//   icongroupface_res        15 x 15   indexed        1
//   icongroupdown_res        15 x 45   RGBA           3
//   icongroupup_res          15 x 45   RGBA           3
//   arrangeitems_res         16 x 48   RGBA           3 (the list's menu pictures)
//   columnselection_res      16 x 48   RGBA           3
//   refreshring_res          16 x 48   RGBA           3
#ifndef VELMORA_BROWSER_VIEWS_IMAGES_FXKBUILTINIMAGES_H
#define VELMORA_BROWSER_VIEWS_IMAGES_FXKBUILTINIMAGES_H

#include <cstddef>

/// One built-in picture: its PNG bytes and their number.
struct FXKBuiltinImage {
  const unsigned char* data;
  std::size_t size;
};

extern const FXKBuiltinImage exitbutton_res;
extern const FXKBuiltinImage turnoffbutton_res;
extern const FXKBuiltinImage properties_res;
extern const FXKBuiltinImage categoryhighlight_res;
extern const FXKBuiltinImage groupboxheader_res;
extern const FXKBuiltinImage groupboxup_res;
extern const FXKBuiltinImage groupboxdown_res;
extern const FXKBuiltinImage groupboxbody_res;
extern const FXKBuiltinImage icongroupface_res;
extern const FXKBuiltinImage icongroupdown_res;
extern const FXKBuiltinImage icongroupup_res;
extern const FXKBuiltinImage arrangeitems_res;
extern const FXKBuiltinImage columnselection_res;
extern const FXKBuiltinImage refreshring_res;

#endif
