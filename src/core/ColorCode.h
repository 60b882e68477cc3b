// An authored colour of the "Colors" folder, used by the colour markers of texts.
//
// File format: an object, or an array of objects, of the form
//   {"_id": "gold", "_color": {"r": 255, "g": 200, "b": 61}}
// with each channel an integer 0..255 (checked when the folder is loaded).
#pragma once

#include <cstdint>
#include <string>

struct ColorChannels {
    int32_t r = 0;
    int32_t g = 0;
    int32_t b = 0;
    template <class V> void Visit(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
    }
};

class ColorCode {
public:
    ColorChannels _color;
    std::string _id;

    // Red, green and blue as six upper-case hexadecimal digits, red first ("FFC83D").
    // A channel outside 0..255 is clamped into it.
    std::string colorCode() const {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string out;
        out.reserve(6);
        for (int32_t c : {_color.r, _color.g, _color.b}) {
            c = c < 0 ? 0 : (c > 255 ? 255 : c);
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
        return out;
    }

    template <class V> void Visit(V& v) {
        v("_color", _color);
        v("_id", _id);
    }
};
