// Filling, applying and storing the save record.
#include "core/SaveData.h"

#include "engine/Json.h"
#include "engine/Prefs.h"
#include "engine/Services.h"

SaveData SaveData::FromGameData() {
    SaveData s;
    s.sCurrency = GameData::currency;
    s.sLevel = GameData::level;
    s.sQuestData = GameData::questData;
    s.sPwData = GameData::pwData();
    s.sSummonData = GameData::summonData;
    s.sAdSummon = GameData::adSummon();
    s.sDateValue = GameData::dateValue;
    s.sBoost = GameData::boost;
    s.sSettings = GameData::settings;
    s.sBlessings = GameData::blessings;
    s.sFirstPurchase = GameData::firstPurchase;
    s.sFreePurchases = GameData::freePurchase;
    s.sRoulette = GameData::roulette;
    s.sDungeData = GameData::dungeData;
    s.sFlyBox = GameData::flyBox;
    s.sBpData = GameData::bpData;
    s.sHeroes = GameData::heroes();
    s.sCollectionData = GameData::collectionData;
    s.sEventData = GameData::gameEventData;
    s.sIdleRwData = GameData::idleRwData;
    s.sRelicData = GameData::relicData;
    s.sMineData = GameData::mineData;
    s.sResearchData = GameData::researchData;
    s.sMastery = GameData::mastery;
    s.sTutorial = GameData::tutorData;
    s.sGEData = GameData::gEData();
    return s;
}

void SaveData::ApplyToGameData() const {
    GameData::currency = sCurrency;
    GameData::level = sLevel;
    GameData::questData = sQuestData;
    GameData::SetPwData(sPwData);
    GameData::summonData = sSummonData;
    GameData::SetAdSummon(sAdSummon);
    GameData::dateValue = sDateValue;
    GameData::boost = sBoost;
    GameData::settings = sSettings;
    GameData::blessings = sBlessings;
    GameData::firstPurchase = sFirstPurchase;
    GameData::freePurchase = sFreePurchases;
    GameData::roulette = sRoulette;
    GameData::dungeData = sDungeData;
    GameData::flyBox = sFlyBox;
    GameData::bpData = sBpData;
    GameData::SetHeroes(sHeroes);
    GameData::collectionData = sCollectionData;
    GameData::gameEventData = sEventData;
    GameData::idleRwData = sIdleRwData;
    GameData::relicData = sRelicData;
    GameData::mineData = sMineData;
    GameData::researchData = sResearchData;
    GameData::mastery = sMastery;
    GameData::tutorData = sTutorial;
    GameData::SetGEData(sGEData);
}

std::string SaveData::ToJson() const { return engine::json::Write(*this); }

bool SaveData::Save(std::string_view saveName) {
    if (GameData::withoutSave) return true;
    const std::string text = FromGameData().ToJson();
    if (!engine::Services::prefs().Set(saveName, text)) return false;
    ++savesWritten;
    return true;
}
