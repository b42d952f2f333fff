// The window icon's pixels, decoded from the icon's PNGs when the program is built: the sizes a
// window manager takes for a title bar or a window list, each premultiplied ARGB32, row by row.
#pragma once

#include <cstdint>

struct WindowIconImage {
    int size; // width and height in pixels
    const uint32_t* pixels;
};

extern const WindowIconImage kWindowIconImages[];
extern const int kWindowIconImageCount;
