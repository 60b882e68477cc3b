// The desktop's clipboard through SDL (the window must be up).
#pragma once

#include "engine/Clipboard.h"

namespace app::client {

class SdlClipboard final : public engine::IClipboard {
public:
    std::optional<std::string> GetText() override;
    bool SetText(std::string_view text) override;
};

} // namespace app::client
