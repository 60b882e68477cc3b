// The rich-text colour tags of game texts: "<color=#RRGGBB>...</color>", nestable, split
// into runs of one colour. Anything that is not a well-formed tag is shown as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace app::client {

class RichText {
public:
    struct Run {
        std::string text;
        engine::Color color;
        bool operator==(const Run&) const = default;
    };
    // Runs in order; untagged text takes `base`. Empty runs are dropped, neighbours of one
    // colour merged.
    static std::vector<Run> Parse(std::string_view text, engine::Color base);
    // The text without its tags.
    static std::string Strip(std::string_view text);
    // "#RRGGBB" or "#RRGGBBAA" (also without '#'); false when malformed.
    static bool ParseHex(std::string_view hex, engine::Color& out);
};

} // namespace app::client
