// Button arguments to analytics calls.
#include "analytics/AnaliticEventHandler.h"

#include <string>
#include <vector>

#include "analytics/GameAnalitic.h"

// Cuts the text at its commas and forwards the first two pieces to GameAnalitic, so "shop,open,3"
// reports "shop" with state "open" and drops the rest.
void AnaliticEventHandler::OnClicOtherEvent(std::string_view data) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        const size_t comma = data.find(',', from);
        parts.push_back(data.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    // A trailing comma still gives an empty second piece, so "shop," passes and is reported
    // without a state.
    if (parts.size() < 2) return;
    GameAnalitic::OtherEvent(parts[0], parts[1]);
}

void AnaliticEventHandler::OnCklickBPEvent(std::string_view eventName) { GameAnalitic::BPEvent(eventName, ""); }
