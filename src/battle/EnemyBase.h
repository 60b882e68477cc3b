// The pool of enemy objects of the current location (or dungeon): ten ordinary enemies made
// from the location's authored kinds, and its bosses, all kept hidden until they fight.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/EnemyData.h"
#include "battle/StandartEnemyHandler.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Vec2.h"

class Enemy;
class TextGenerator;

class EnemyBase final : public engine::Behaviour {
public:
    static constexpr int kPoolSize = 10;

    std::vector<Enemy*> _enemies;
    std::vector<Enemy*> _bosses;
    int _levelCount = 1;                     // standard locations authored ("Enemy/Level_0" ...)
    StandartEnemyHandler _sHandler;          // the handler template
    engine::Vec2 _coinPositon;               // the coin counter
    engine::Object* _container = nullptr;    // where enemies live; this object when null
    engine::Object* _bulletParent = nullptr; // where their projectiles live; the container when null
    TextGenerator* _damageText = nullptr;    // damage numbers of every enemy
    // Raised after the pool was rebuilt: enemies held from before are gone.
    engine::Event<> poolChanged;

    ~EnemyBase() override;

    void CreateBase();
    void Randomize();
    void SetRandom();
    void DestroyEnemies();

    // Reading either builds the pool first if it is not built.
    const std::vector<Enemy*>& enemies();
    Enemy* boss();
    bool built() const { return _built; }
    // What seeking projectiles aim at: the boss when it is shown, else the last shown enemy
    // of the pool; or a uniformly random shown enemy. Null when nobody is shown.
    Enemy* ShownBossOrLast();
    Enemy* RandomShown();

    // The authored folder for the current game mode and level.
    std::string FolderName() const;
    // The standard location the level belongs to: (L / ChangeLocLevel()) mod _levelCount.
    int LocationIndex() const;
    // Loads and checks one folder the way CreateBase reads it; throws engine::AssetError.
    static std::vector<EnemyData> LoadFolder(const std::string& folder);

private:
    Enemy* Build(const EnemyData& data);
    Enemy* Instance(Enemy& templ);
    engine::Object* container();
    engine::Object* bulletParent();

    bool _built = false;
    std::map<std::string, std::vector<EnemyData>> _cache;
};
