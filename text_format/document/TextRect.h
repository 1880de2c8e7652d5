// A rectangle of a rich-text document or of its window, in 32-bit pixels.
#ifndef VELMORA_TEXT_FORMAT_TEXTRECT_H
#define VELMORA_TEXT_FORMAT_TEXTRECT_H

struct TextRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

#endif
