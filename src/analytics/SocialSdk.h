// Local stand-in for the social SDK's app-event component: it initialises at once, and
// counts app activations. Nothing leaves the device.
#pragma once

#include <functional>

class SocialSdk {
public:
    using InitCallback = std::function<void(bool succeeded)>;
    using HideCallback = std::function<void(bool isGameShown)>;

    static bool IsInitialized() { return _initialized; }
    // Completes inside the call. The hide callback is kept for when the SDK covers the game.
    static void Init(InitCallback onInitComplete, HideCallback onHideUnity);
    static void ActivateApp();
    // The SDK covering (false) or uncovering (true) the game; the stand-in never does this by
    // itself.
    static void RaiseHide(bool isGameShown);

    static int activations() { return _activations; }
    // Makes the next initialisation fail, for tests of the failure path.
    static void FailNextInit() { _failNext = true; }
    static void Reset();

private:
    static inline bool _initialized = false;
    static inline bool _failNext = false;
    static inline int _activations = 0;
    static inline HideCallback _onHide;
};
