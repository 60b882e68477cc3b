// The drawings of each subject that SpriteArt draws its ids with, one file per subject.
// The bool ones answer whether they had a drawing for the id.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/client/art/ArtKit.h"

namespace app::client::art {

// WorldArt.cpp: the battle's scenery.
void Sky(Canvas& c, int n);
void Far(Canvas& c, int n);
void Ground(Canvas& c, int n);
void Portal(Canvas& c, int frame);

// HeroArt.cpp: heroes and companions.
void Hero(Canvas& c);
bool HeroArt(Canvas& c, std::string_view id);

// EnemyArt.cpp: enemies and bosses.
void Melee(Canvas& c, int n);
void Ranged(Canvas& c, int n);
void Boss(Canvas& c, int n);

// PetArt.cpp: pets.
void Pet(Canvas& c, int n);
void PetShot(Canvas& c, int n);

// SkillArt.cpp: skills and effects.
void Arrow(Canvas& c);
void Bolt(Canvas& c);
void Spark(Canvas& c, F4 core, F4 edge);
void Trail(Canvas& c);
void Puff(Canvas& c);
void Flash(Canvas& c);
void Wind(Canvas& c);
void SkillEmblem(Canvas& c, int n);
bool SkillArt(Canvas& c, std::string_view name);

// ItemArt.cpp: items and icons.
void Coin(Canvas& c);
void Gem(Canvas& c);
void Icon(Canvas& c, std::string_view name);
void PowerIcon(Canvas& c, std::string_view kind);
void BlessIcon(Canvas& c, std::string_view kind);
std::map<std::string, engine::Color, std::less<>>& RarityColors();
void RarityBack(Canvas& c, std::string_view id);
bool IsTreeArt(std::string_view id);
void TreeArt(Canvas& c, std::string_view id);
void MineArt(Canvas& c, std::string_view id);
bool GearArt(Canvas& c, std::string_view id);
bool RelicArt(Canvas& c, std::string_view id);
bool DungeonIcon(Canvas& c, std::string_view name);
bool BonusArt(Canvas& c, std::string_view id);

// GhostArt.cpp: the ghost event's battle and icons.
bool GhostArt(Canvas& c, std::string_view id);
// RankArt.cpp: the event leaderboard's portraits and the score event's looks.
bool RankArt(Canvas& c, std::string_view id);

// GhostRewardArt.cpp: the ghost event's rewards and its wheel.
bool GhostRewardArt(Canvas& c, std::string_view id);

// InterfaceArt.cpp: the interface.
F4 ButtonColor(std::string_view id);
void Button(Canvas& c, F4 base);
void Panel(Canvas& c);
void Row(Canvas& c, bool highlight);
void Bar(Canvas& c, F4 top, F4 bottom, bool back);
void Difficulty(Canvas& c, int n);
void Badge(Canvas& c);
void Banner(Canvas& c);
void LoadingBack(Canvas& c);

} // namespace app::client::art
