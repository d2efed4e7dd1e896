#pragma once

#include <map>
#include <string>

#include "pictures/source.h"

namespace kablumers::bake {

/// Definitions by name. A private name is stored as "FOLDER/NAME", a public one as it stands.
template <typename Definition>
class Names {
 public:
  explicit Names(std::string kind) : kind_(std::move(kind)) {}

  Definition& add(const std::string& key, Definition definition) {
    const auto [entry, isNew] = entries_.emplace(key, std::move(definition));
    if (!isNew) fail("'" + key + "' is already defined at " + entry->second.line.where);
    return entry->second;
  }

  /// Looks in the asker's folder, then in "shared", then among the public and qualified names.
  Definition& find(const std::string& name, const std::string& folder) {
    for (const std::string& key : {folder + "/" + name, "shared/" + name, name}) {
      if (const auto entry = entries_.find(key); entry != entries_.end()) return entry->second;
    }
    fail("unknown " + kind_ + " '" + name + "'");
  }

 private:
  std::string kind_;
  std::map<std::string, Definition> entries_;
};

}  // namespace kablumers::bake
