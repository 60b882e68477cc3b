// Schedules the two bonus boxes: a gem box when a boss arrives, a coin box when a wave is
// completed, each after a wait that counts only while boxes of its kind remain for the day.
#pragma once

#include <string>
#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"

class DateTimeManager;
class FlyingBox;
class FlyBoxBanner;

// One authored kind of box, as the "FlyBoxes" folder holds it: 0 the gem box, 1 the coin box.
struct FlyBoxAsset {
    int32_t _index = 0;
    std::string name, sprite, _adID;
    EnumData::CurrencyType _rwType = EnumData::CurrencyType::gems;
    int32_t _count = 0;
    int32_t spawndDelay = 0, spawnRepeat = 0, count = 0;
    float _speed = 0, _amplitude = 0;
    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("name", name);
        v("sprite", sprite);
        v("_adID", _adID);
        v("_rwType", _rwType);
        v("_count", _count);
        v("spawndDelay", spawndDelay);
        v("spawnRepeat", spawnRepeat);
        v("count", count);
        v("_speed", _speed);
        v("_amplitude", _amplitude);
    }
};

class FlyBoxManager final : public engine::Behaviour {
public:
    // Reads and checks both kinds; throws engine::AssetError naming the field.
    static std::vector<FlyBoxAsset> LoadData();

    struct SpawnData {
        FlyingBox* box = nullptr;
        FlyBoxBanner* banner = nullptr;
        int32_t spawndDelay = 300; // wait after a claim (or before the first flight)
        int32_t spawnRepeat = 120; // wait after a flight nobody claimed
        int32_t count = 2;         // claims per day
        int32_t waitTime = 0;
        bool isRepeat() const;
    };
    SpawnData _gemBox, _coinBox;
    DateTimeManager* _clock = nullptr;

    // Subscribes to the clock and the hub; call before the clock raises its first events.
    void Init();
    void OneSecond();
    void Spawn(SpawnData& box);
    void GemBoxSpawn();
    void CoinBoxSpawn();
    void RestoreBoxes();
    // The day's remaining claims of a kind (0 gems, 1 coins), created when absent.
    static int32_t& Allowance(int kind);

private:
    bool InFlight(const SpawnData& d) const;
    void Hide(SpawnData& d);
    bool _init = false;
    engine::Subscription _subs;
};
