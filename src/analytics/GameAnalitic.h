// What the player does, reported to the analytics service: one static method per event,
// with the event's name, keys, value kinds and parameter order fixed here. The behaviour
// on the scene object starts the session, the social SDK and the log forwarding.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/Analytics.h"
#include "engine/Behaviour.h"

class GameAnalitic final : public engine::Behaviour {
public:
    enum class LogType { error, assert, warning, log, exception };

    // --- Events -------------------------------------------------------------------
    static void PlayerSate(std::string_view state);
    static void WaveComplete(int waveTime);
    static void BossState(std::string_view state, float timeToOver, double health);
    static void AdRewardComplete(std::string_view source);
    static void DungeonEvent(std::string_view state, std::string_view type, int level);
    static void OtherEvent(std::string_view eventName, std::string_view state);
    static void BPEvent(std::string_view eventName, std::string_view state);
    static void RockStarEvent(int rwIndex);
    static void ReceiveIdleRewrard(std::string_view type, int idleTime);
    static void SpendGems(int value, std::string_view source);
    static void GeneralQuestComplete(int index);
    static void DailyQuestComplete(int index);
    // `iteration` is the name of the tutorial step's iteration value.
    static void Totorial(std::string_view iteration, int index);
    static void GECoins(std::string_view state, std::string_view source, int count);
    static void GERoullette(std::string_view state, std::string_view source, int count);
    static void GERoulletteRewrad(int rewardID);
    static void GELeaderRewrad(int rewardID);
    static void GEQuest(std::string_view type, std::string_view source);
    static void GEPurchase(int productID);
    static void GEGame(std::string_view state, std::string_view result, int level, int score, int health, int weaponID);

    // The platform's log: messages of the exception kind become error reports while the
    // analytics object lives; every other kind is ignored.
    static void HandleLog(std::string_view condition, std::string_view stackTrace, LogType type);

    // Reports sent so far by event name ("error", "session_pause" and "session_resume"
    // included), for the run report.
    static const std::map<std::string, int, std::less<>>& EventCounts() { return _counts; }
    static void Reset();

    // --- Lifecycle ----------------------------------------------------------------
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

private:
    static void Send(std::string_view name, const engine::AnalyticsParams& params);
    static void Count(std::string_view name);

    static inline std::map<std::string, int, std::less<>> _counts;
    static inline bool _listening = false;
};
