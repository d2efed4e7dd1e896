/*
 * Keeps one slot per kind in a fixed array, so a lookup by kind is a plain index while one by name
 * walks the slots. A slot counts as taken once its make function is set, and each lookup tests
 * that before it gives the type out.
 */
#include "engine/object_registry.h"

#include <stdexcept>
#include <string>

namespace kablumers {

void ObjectRegistry::insert(ObjectType type) {
  ObjectType& slot = types_[indexOf(type.kind)];
  if (slot.make) throw std::logic_error(std::string(type.name) + " is registered twice");
  // Callers need not list an object's own kind; without it, is() would deny that kind.
  if (std::ranges::count(type.families, type.kind) == 0) type.families.push_back(type.kind);
  for (const Kind family : type.families) type.isA.set(indexOf(family));
  slot = std::move(type);
}

const ObjectType& ObjectRegistry::operator[](Kind kind) const {
  const ObjectType& type = types_[indexOf(kind)];
  if (!type.make) throw std::logic_error("no object has kind " + std::to_string(indexOf(kind)));
  return type;
}

const ObjectType* ObjectRegistry::find(std::string_view name) const {
  const auto* found = std::ranges::find(types_, name, &ObjectType::name);
  return found != types_.end() && found->make ? found : nullptr;
}

std::vector<const ObjectType*> ObjectRegistry::all() const {
  std::vector<const ObjectType*> types;
  for (const ObjectType& type : types_) {
    if (type.make) types.push_back(&type);
  }
  return types;
}

}  // namespace kablumers
