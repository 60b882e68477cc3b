// The developer's currency grants of the command line (--grant coins=1000): parsed from
// NAME=AMOUNT, and applied once the main scene's managers have started, through the same
// hub call as any reward so that every change event fires.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"

namespace devtools {

struct CurrencyGrant {
    EnumData::CurrencyType type = EnumData::CurrencyType::coins;
    double amount = 0;
};

class DevGrants final : public engine::Behaviour {
public:
    std::vector<CurrencyGrant> _grants;
    // Shared by every load of the main scene, so a reloaded scene does not grant again.
    std::shared_ptr<bool> _applied;

    void Start() override;

    // NAME=AMOUNT with NAME a currency type member as written in the code. AMOUNT is a finite
    // number; whole for every currency but coins, and within the 32-bit range for those. On
    // failure `error` says why and lists the names.
    static bool Parse(std::string_view text, CurrencyGrant& out, std::string& error);
    // "coins, gems, ..." in value order.
    static std::string Names();
    // Grants through EventManager::AddCurrency. A negative amount spends, but never more
    // than is held: a developer's spending does not leave a balance below zero.
    static void Apply(const CurrencyGrant& grant);
    // The amount of a currency the game holds (0 for rouleteKey, which is not kept).
    static double Held(EnumData::CurrencyType type);
};

} // namespace devtools
