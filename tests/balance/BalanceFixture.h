// A clean game for the balance formulas: statics reset, the repository's tables, and
// helpers to set the saved levels the formulas read.
#pragma once

#include "GameFixture.h"
#include "balance/DataCalculation.h"
#include "core/GameData.h"

class BalanceFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataCalculation::ResetTables();
        DataCalculation::ResetAuthoredItems();
    }
    void TearDown() override {
        DataCalculation::ResetTables();
        DataCalculation::ResetAuthoredItems();
        GameFixture::TearDown();
    }
    static void SetPowerUp(powerup::ItemType type, int level) { GameData::pwData().pwItemsLvl[Idx(type)] = level; }
    static void SetBlessing(EnumData::BlessingType type, int level, int overTime) {
        if (GameData::blessings.size() < 4) GameData::blessings.resize(4);
        GameData::blessings[Idx(type)] = BlessingData{level, overTime};
    }
    // Summon data for every kind with `items` entries each.
    static void OwnItems(int items) {
        GameData::summonData.assign(4, SummonData{});
        for (SummonData& kind : GameData::summonData) kind.info.resize(items);
        DataCalculation::OwnedChanged();
    }
    static void SetItemLevel(EnumData::SummonType type, int index, int level) {
        GameData::summonData[Idx(type)].info[index].level = level;
        DataCalculation::OwnedChanged();
    }
};
