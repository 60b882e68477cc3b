// The system clipboard's text: the desktop's in the window, one in memory headless and in
// tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    // The text on the clipboard; none when it holds no text or cannot be read.
    virtual std::optional<std::string> GetText() = 0;
    // False when the clipboard would not take it.
    virtual bool SetText(std::string_view text) = 0;
};

class MemoryClipboard final : public IClipboard {
public:
    std::optional<std::string> GetText() override { return text; }
    bool SetText(std::string_view t) override {
        text = std::string(t);
        return true;
    }
    std::optional<std::string> text;
};

} // namespace engine
