// Battle effects: a burst hides after its lifetime, a looping one shows until paused and then
// for one lifetime more, and a frozen game holds them where they are.
#include "battle/ParticleEffect.h"

#include "GameFixture.h"
#include "engine/Time.h"

namespace {

class ParticleEffectTest : public GameFixture {
protected:
    ParticleEffect* Effect(bool loop) {
        engine::Object* o = Scene().CreateChild("Fx");
        auto* fx = o->AddComponent<ParticleEffect>();
        fx->duration = 0.5f;
        fx->loop = loop;
        return fx;
    }
};

TEST_F(ParticleEffectTest, ABurstHidesAfterItsLifetime) {
    ParticleEffect* fx = Effect(false);
    fx->Play();
    Step(0.4);
    EXPECT_TRUE(fx->object()->activeSelf());
    EXPECT_NEAR(fx->elapsed(), 0.4f, 0.02f);
    Step(0.15);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->object()->activeSelf());
    fx->Play(); // and plays again from the start
    Step(0.3);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_NEAR(fx->elapsed(), 0.3f, 0.02f);
}

TEST_F(ParticleEffectTest, ALoopingEffectShowsUntilPausedAndThenForOneLifetime) {
    ParticleEffect* fx = Effect(true);
    fx->Play();
    Step(5);
    EXPECT_TRUE(fx->isPlaying());
    fx->Pause();
    Step(0.4);
    EXPECT_TRUE(fx->isPlaying());
    Step(0.15);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->object()->activeSelf());
}

TEST_F(ParticleEffectTest, AFrozenGameHoldsTheLifetime) {
    ParticleEffect* fx = Effect(false);
    fx->Play();
    Step(0.25);
    engine::Time::timeScale = 0;
    Step(3);
    EXPECT_TRUE(fx->isPlaying());
    engine::Time::timeScale = 1;
    Step(0.3);
    EXPECT_FALSE(fx->isPlaying());
}

} // namespace
