// Opens web addresses in the desktop's browser through xdg-open, started directly (no
// shell, so nothing in an address is ever interpreted as a command).
#pragma once

#include <string_view>
#include <vector>

#include "engine/Services.h"

namespace app::client {

class XdgUrlOpener final : public engine::IUrlOpener {
public:
    ~XdgUrlOpener() override;
    // Only http and https addresses open.
    bool Open(std::string_view url) override;
    // Collects finished openers so none is left a zombie.
    void Reap();
    // The argument list the opener runs for an address.
    static std::vector<std::string> Command(std::string_view url);

private:
    std::vector<int> _children;
};

} // namespace app::client
