// A game with the summon manager of the main scene and nothing else, started by hand.
#pragma once

#include "GameFixture.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "placements/RewardAdService.h"
#include "summon/SummonBase.h"
#include "summon/SummonManager.h"

class SummonFixture : public GameFixture {
protected:
    using SummonType = EnumData::SummonType;

    // Builds the manager and runs its start (the save, if any, is already in GameData).
    SummonManager& Start() {
        engine::Object& root = Scene();
        ads = root.CreateChild("Ads")->AddComponent<RewardAdService>();
        engine::Object* obj = root.CreateChild("Summon");
        obj->SetActive(false);
        mgr = obj->AddComponent<SummonManager>();
        mgr->_ads = ads;
        obj->SetActive(true);
        Step(1.0 / 60.0);
        return *mgr;
    }
    static SummonInfo& Info(SummonType t, int i) {
        return GameData::summonData[static_cast<size_t>(Idx(t))].info[static_cast<size_t>(i)];
    }
    static int KindCount(SummonType t) { return GameData::summonData[static_cast<size_t>(Idx(t))].count; }
    // Adds copies of one item as a reward would.
    static void Grant(SummonType t, int index, int copies) { EventManager::SummonItems(t, index, false, copies); }

    RewardAdService* ads = nullptr;
    SummonManager* mgr = nullptr;
};
