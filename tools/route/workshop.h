#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/content.h"
#include "route/report/assessment.h"

namespace kablumers::route {

/// The finder's commands. It reads the stage files afresh each time, not the built copies.
class Workshop {
 public:
  struct Folders {
    std::string assets;  ///< Baked.
    std::string stages;
    std::string solutions;
    std::string pictures;  ///< Where the maps are written.
  };

  Workshop(Folders folders, int effort);

  /// Assesses a stage and its plan, draws its map, and writes the keys if the plan solves it. A
  /// name that is no stage's is that of an errand: a plan that enters its stage itself and need not
  /// clear it. False if there is a fault.
  bool check(const std::string& name, std::ostream& out) const;
  /// Makes the best route known the stage's plan, if a player who is not perfect can play it too,
  /// then checks it.
  bool adopt(const std::string& name, std::ostream& out) const;

  /// These take the stages whose names begin with any of the prefixes, or all if there are none.
  void sheet(const std::vector<std::string>& prefixes, const std::string& file) const;
  void table(const std::vector<std::string>& prefixes, int jobs, std::ostream& out) const;

 private:
  bool checkErrand(const std::string& name, std::ostream& out) const;
  bool report(const Assessment& assessment, std::ostream& out) const;
  void draw(const std::string& name, const Stage& stage, const Proof& proof,
            std::ostream& out) const;
  std::vector<Stage> stagesBeginning(const std::vector<std::string>& prefixes) const;
  std::string solutionFile(const std::string& name, const char* extension) const;
  /// Empty if there is no such file.
  Plan planOf(const std::string& name) const;

  Folders folders_;
  int effort_;
  Content content_;
};

}  // namespace kablumers::route
