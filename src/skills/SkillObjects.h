// The authored skill objects ("SkillObjects"), by name: what catalogue skill items, heroes
// and relics call their skill by. Loaded through the asset interface on first use and
// checked strictly; a broken record or an unknown name is an engine::AssetError.
#pragma once

#include <string>
#include <vector>

#include "skills/SkillData.h"

class ISkill;
namespace engine {
class Object;
}

namespace SkillObjects {

// A new skill object of that name under `parent`, ready for SetBase and SetDamage; throws
// engine::AssetError for a name no record has.
ISkill* Create(engine::Object& parent, const std::string& name);
// Whether a record of that name exists (loads the records first).
bool Knows(const std::string& name);

// Every record, in file order; loads them on first use.
const std::vector<SkillObjectData>& All();
const SkillObjectData* Find(const std::string& name);
// Whether a member of this class can stand for a catalogue skill item: it must report the
// end of a use, and it must have a catalogue side.
bool CatalogueClass(const std::string& cls);
// Whether a member of this class shows its own figure on the field (its record's _sprite).
bool ShowsLook(const std::string& cls);
// Checks that every skill item of the summon catalogue names a record of a catalogue class,
// and gives the items the texts of their class. Throws engine::AssetError.
void BindCatalogue();
void Reset();

} // namespace SkillObjects
