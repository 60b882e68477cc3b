// Building, expanding and shuffling the enemy pool.
#include "battle/EnemyBase.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "battle/BattlePrefabs.h"
#include "battle/Enemy.h"
#include "battle/IBullet.h"
#include "core/GameData.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Services.h"

using GameMode = EnumData::GameMode;

EnemyBase::~EnemyBase() = default;

engine::Object* EnemyBase::container() { return _container ? _container : object(); }
engine::Object* EnemyBase::bulletParent() { return _bulletParent ? _bulletParent : container(); }

// With 10 levels per location and 2 locations, level 23 gives 23 / 10 = 2 and 2 mod 2 = 0, the
// first location again. Both divisors are held at 1 or more so that neither division can be by
// zero.
int EnemyBase::LocationIndex() const {
    // A damaged save may hold a negative level; it plays the first location.
    const int level = std::max(0, GameData::level.level);
    const int per = std::max(1, DataCalculation::ChangeLocLevel());
    const int count = std::max(1, _levelCount);
    return (level / per) % count;
}

std::string EnemyBase::FolderName() const {
    switch (GameData::gameMode) {
    case GameMode::bossRush:
        return "Enemy/BossRush";
    case GameMode::goldRush:
        return "Enemy/GoldRush";
    case GameMode::lairRaid: {
        // Lairs 0 to 4 read Level_0, 5 to 9 Level_1, and everything from 10 up Level_2. Without a
        // third dungeon entry the lair counts as 0.
        const int lair = GameData::dungeData.size() > 2 ? GameData::dungeData[2].level : 0;
        return "Enemy/LairRaid/Level_" + std::to_string(std::clamp(lair / 5, 0, 2));
    }
    default:
        return "Enemy/Level_" + std::to_string(LocationIndex());
    }
}

// The entries are checked as they are loaded, so bad authored data shows up here and not in the
// middle of a fight.
std::vector<EnemyData> EnemyBase::LoadFolder(const std::string& folder) {
    auto items = engine::LoadCatalog<EnemyData>(engine::Services::assets(), folder);
    for (const auto& item : items) BattlePrefabs::CheckEnemy(folder, item._enemy);
    return items;
}

Enemy* EnemyBase::Build(const EnemyData& data) {
    engine::Object* obj = BattlePrefabs::EnemyObject(data._enemy, container());
    Enemy* enemy = obj->GetComponent<Enemy>();
    enemy->isBoss = data._isBoss;
    enemy->handler = _sHandler.Copy();
    enemy->coinPosition = _coinPositon;
    enemy->_damagetext = _damageText;
    if (!data._enemy.bullet.empty())
        if (const ProjectileData* p = BattlePrefabs::FindProjectile(data._enemy.bullet))
            enemy->_bullet = BattlePrefabs::Projectile(*p, bulletParent());
    // Bind comes after the bullet is set because it decides from _bullet whether the enemy is
    // ranged.
    enemy->Bind();
    return enemy;
}

// The clone starts with the template's bullet pointer. It must get a bullet of its own, or null,
// because Randomize destroys the templates together with their bullets.
Enemy* EnemyBase::Instance(Enemy& templ) {
    engine::Object* copy = templ.object()->Clone(container());
    copy->SetActive(false);
    Enemy* enemy = copy->GetComponent<Enemy>();
    enemy->handler = _sHandler.Copy();
    enemy->coinPosition = _coinPositon;
    enemy->_bullet = templ._bullet ? templ._bullet->Clone(bulletParent()) : nullptr;
    enemy->Bind();
    return enemy;
}

// The old pool is destroyed first, so pointers to its enemies must be dropped when poolChanged
// comes. If loading throws, nothing is cached and _built stays false, so the next read of the pool
// tries again.
void EnemyBase::CreateBase() {
    DestroyEnemies();
    const std::string folder = FolderName();
    auto it = _cache.find(folder);
    if (it == _cache.end()) it = _cache.emplace(folder, LoadFolder(folder)).first;
    const std::vector<EnemyData>& entries = it->second;
    for (const EnemyData& data : entries) {
        Enemy* enemy = Build(data);
        (data._isBoss ? _bosses : _enemies).push_back(enemy);
    }
    // Set before the event is raised, so a listener that calls enemies() or boss() gets this pool
    // and does not start another build.
    _built = true;
    // A folder with a single entry is not multiplied: the object built from it is used directly.
    if (entries.size() > 1) Randomize();
    poolChanged.Raise();
}

// Turns the built kinds into kPoolSize clones. With three kinds the first gets four places and the
// others three each. Bosses are not touched.
void EnemyBase::Randomize() {
    std::vector<Enemy*> templates = std::move(_enemies);
    _enemies.clear();
    if (templates.empty()) return;
    // Cycling through the kinds in order: with three, 0 1 2 0 1 2 0 1 2 0.
    for (int i = 0; i < kPoolSize; ++i)
        _enemies.push_back(Instance(*templates[static_cast<size_t>(i) % templates.size()]));
    // The templates go only after the last clone is made, since Instance copies from their live
    // objects.
    for (Enemy* t : templates) t->DestroyEnemy();
    SetRandom();
}

// Each place is swapped with a strictly later one, so nobody can stay put. From A B C, the first
// swap gives B A C or C B A, and the second makes them B C A or C A B. An empty pool or a pool of
// one is left as it is.
void EnemyBase::SetRandom() {
    // Every entry leaves its place.
    const int n = static_cast<int>(_enemies.size());
    for (int i = 1; i < n; ++i)
        std::swap(_enemies[static_cast<size_t>(i - 1)], _enemies[static_cast<size_t>(engine::Random::Range(i, n))]);
}

void EnemyBase::DestroyEnemies() {
    for (Enemy* e : _enemies) e->DestroyEnemy();
    for (Enemy* b : _bosses) b->DestroyEnemy();
    _enemies.clear();
    _bosses.clear();
    _built = false;
}

// The reference is to the live pool, and a rebuild or a shuffle changes what it holds, so don't
// keep it across either.
const std::vector<Enemy*>& EnemyBase::enemies() {
    if (!_built) CreateBase();
    return _enemies;
}

// Only the first boss of the folder is used here, even if several are authored.
Enemy* EnemyBase::boss() {
    if (!_built) CreateBase();
    return _bosses.empty() ? nullptr : _bosses.front();
}

Enemy* EnemyBase::ShownBossOrLast() {
    if (Enemy* b = boss(); b && b->shown()) return b;
    const auto& pool = enemies();
    for (auto it = pool.rbegin(); it != pool.rend(); ++it)
        if ((*it)->shown()) return *it;
    return nullptr;
}

// The shown enemies are gathered first so that each has the same chance, however few of the pool
// are on the field.
Enemy* EnemyBase::RandomShown() {
    std::vector<Enemy*> shown;
    for (Enemy* e : enemies())
        if (e->shown()) shown.push_back(e);
    if (shown.empty()) return nullptr;
    return shown[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shown.size())))];
}
