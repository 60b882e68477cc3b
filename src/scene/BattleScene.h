// Authoring of the main scene's battle part, the way an editor would lay it out: the
// scrolling grounds, the hero, the enemy pool, projectiles, effects, the level display, the
// call-boss button, the defeat panel and the transition, with their references and
// subscriptions.
#pragma once

#include <vector>

struct BattleField;
struct GroundLook;
class BattleStats;
class BetweenLevelScreen;
class CameraManager;
class Controll;
class EnemyBase;
class EnemySpawner;
class GameAnalitic;
class GameModeManager;
class GroundMover;
class LocProgressInfo;
class LostManager;
class Player;
class RewardAdService;
class TextGenerator;
namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine

namespace scene {

struct BattleRefs {
    EnemySpawner* spawner = nullptr;
    Player* player = nullptr;
    EnemyBase* enemyBase = nullptr; // set its _coinPositon to the coin counter before the first frame
    LocProgressInfo* locInfo = nullptr;
    engine::ui::Button* callBoss = nullptr;
    GameModeManager* modes = nullptr;
    LostManager* lostManager = nullptr;
    engine::Object* lostPanel = nullptr;
    CameraManager* camera = nullptr;
    Controll* input = nullptr;
    BetweenLevelScreen* transition = nullptr;
    TextGenerator* damageText = nullptr;
    BattleStats* stats = nullptr;
    std::vector<GroundMover*> grounds;
    engine::Object* world = nullptr; // the shaking field: grounds, hero, enemies, projectiles
};

// `battleView` is the 540-wide battle area at the top of the canvas (about 520 tall);
// `levelInfo` holds the level display (about 300 by 70). Reads the authored battle data;
// throws engine::AssetError when it is broken.
BattleRefs BuildBattle(engine::Object& battleView, engine::Object& levelInfo);

// Reads and checks every authored battle folder now (enemies of every location and
// dungeon, projectiles, hero, grounds, field), so broken data stops the start.
void CheckBattleData();

// The analytics object (session, social SDK, log forwarding) and the placement service, on a
// managers object of the scene.
GameAnalitic* AddAnalytics(engine::Object& managers);
RewardAdService* AddPlacements(engine::Object& managers);

// One scrolling ground of `look` under `grounds`, hidden until a mode shows it.
GroundMover* BuildGround(engine::Object* grounds, const GroundLook& look, const BattleField& field, Player* hero);

// Number of consecutive standard location folders "Enemy/Level_0", "Enemy/Level_1", ...
int StandardLocationCount();

} // namespace scene
