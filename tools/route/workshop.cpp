/*
 * Carries out the finder's commands on stage files, plans and the shared game content. A single
 * stage is loaded, assessed against its stored plan and passed to report, which prints the
 * findings, writes the keys and draws the maps. Errands are proven directly instead of assessed,
 * and the table spreads its assessments over several threads.
 */
#include "route/workshop.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <ostream>
#include <set>
#include <utility>

#include "engine/files.h"
#include "flow/flow.h"
#include "flow/stages/stage_reader.h"
#include "foundation/foundation.h"
#include "play/play.h"
#include "route/report/findings.h"
#include "route/report/lessons.h"
#include "route/report/stage_map.h"

namespace kablumers::route {

Workshop::Workshop(Folders folders, int effort) : folders_(std::move(folders)), effort_(effort) {
  content_.loadAssets(folders_.assets);
  addFoundation(content_);
  addPlay(content_);
  addFlow(content_);
}

bool Workshop::check(const std::string& name, std::ostream& out) const {
  const std::optional<StageId> id = StageId::named(name);
  if (!id) return checkErrand(name, out);
  const Stage stage = loadStage(folders_.stages, *id);
  return report(Assessment(content_, stage, planOf(name), effort_), out);
}

// Without a comfortable shortcut the stored plan stays as it is and the stage is merely reported
// on, as check would do.
bool Workshop::adopt(const std::string& name, std::ostream& out) const {
  const std::optional<StageId> id = StageId::named(name);
  if (!id) throw std::runtime_error(name + " is not the name of a stage, like normal-07");
  const Stage stage = loadStage(folders_.stages, *id);
  Assessment assessment(content_, stage, planOf(name), effort_);
  // The search's route was played perfectly; a solution must be playable by a person.
  if (assessment.comfortableShortcut) {
    // Cleared so that report does not draw the perfect route as a second map beside the adopted
    // one.
    assessment.shortcut.reset();
    // The shortcut becomes the proof before anything is written, so the plan file here and the
    // keys and map in report all come from the same route.
    assessment.proof = std::exchange(assessment.comfortableShortcut, {});
    replaceFile(solutionFile(name, ".plan"), printPlan(assessment.proof->played));
  }
  return report(assessment, out);
}

bool Workshop::checkErrand(const std::string& name, std::ostream& out) const {
  const Plan plan = planOf(name);
  const auto entersOther = [&](const Leg& leg) {
    return leg.deed == Deed::stage && leg.stage != plan.front().stage;
  };
  // The empty test must come first, since the other two look at the plan's front. A later leg may
  // enter the same stage again, but not another.
  if (plan.empty() || plan.front().deed != Deed::stage || std::ranges::any_of(plan, entersOther)) {
    throw std::runtime_error(name +
                             " is neither a stage, like normal-07, nor a plan that begins "
                             "with \"stage MODE N\" and keeps to that stage");
  }
  const Stage stage = loadStage(folders_.stages, plan.front().stage);
  const Proof proof = prove(content_, stage, plan);
  out << name << ": " << (proof.holds() ? "proven" : "fails at " + proof.failure) << "\n";
  for (const std::string& note : proof.notes) out << "  note  " << note << "\n";
  // A failed errand writes no keys, so a file from an earlier success stays in place. The map is
  // drawn either way.
  if (proof.holds()) replaceFile(solutionFile(name, ".keys"), printKeyScript(proof.keys, stage.id));
  draw(name, stage, proof, out);
  return proof.holds();
}

bool Workshop::report(const Assessment& assessment, std::ostream& out) const {
  const Stage& stage = assessment.stage;
  const std::string name = stage.id.name();
  const bool sound = printFindings(out, assessment);
  // Keys depend on the stage being solved, not on the findings being sound, so a stage can get its
  // keys and still make the command return false.
  if (assessment.solved()) {
    replaceFile(solutionFile(name, ".keys"), printKeyScript(assessment.proof->keys, stage.id));
  }
  // A stage without a proof is still drawn, with an empty one.
  draw(name, stage, assessment.proof.value_or(Proof()), out);
  if (assessment.shortcut) draw(name + "-search", stage, *assessment.shortcut, out);
  return sound;
}

void Workshop::draw(const std::string& name, const Stage& stage, const Proof& proof,
                    std::ostream& out) const {
  const std::string file = folders_.pictures + "/" + name + ".png";
  drawRoute(stage, proof).save(file);
  out << "  map   " << file << "\n";
}

void Workshop::sheet(const std::vector<std::string>& prefixes, const std::string& file) const {
  drawSheet(stagesBeginning(prefixes)).save(file);
}

void Workshop::table(const std::vector<std::string>& prefixes, int jobs, std::ostream& out) const {
  const std::vector<Stage> stages = stagesBeginning(prefixes);
  // What a stage meets first, no stage before it had; the test stage shows all and teaches none.
  std::vector<std::string> lessons;
  std::set<std::string_view> seen;
  for (const Stage& stage : stages) {
    std::set<std::string_view> shown = lessonsOf(stage);
    // The order of the stages matters here, so this runs before the threads start. For a stage
    // numbered 0 its own set is passed twice, which leaves seen untouched for the stages after it.
    lessons.push_back(describeLessons(shown, stage.id.number == 0 ? shown : seen));
  }
  // Sized in advance so that each worker writes only to its own index, without a lock, and the
  // rows print in stage order whichever finishes first.
  std::vector<std::string> rows(stages.size());
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(jobs);
  for (std::future<void>& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The atomic increment hands out each index once. With 3 stages and 2 jobs, the workers take
      // 0 and 1, the first to finish takes 2, and then 3 and 4 end the loops.
      for (std::size_t i = next++; i < stages.size(); i = next++) {
        const Assessment assessment(content_, stages[i], planOf(stages[i].id.name()), effort_);
        rows[i] = tableRow(assessment, lessons[i]);
      }
    });
  }
  // Waits for each worker and rethrows what it threw, in which case no table is printed. The
  // futures are declared after the data the workers use, so even then they are destroyed first,
  // and that blocks until the threads end.
  for (std::future<void>& worker : workers) worker.get();
  out << tableHead();
  for (const std::string& row : rows) out << row;
}

std::vector<Stage> Workshop::stagesBeginning(const std::vector<std::string>& prefixes) const {
  std::vector<Stage> stages;
  for (const StageId id : stagesIn(folders_.stages)) {
    const auto begins = [&](const std::string& prefix) { return id.name().starts_with(prefix); };
    // The prefix normal-0 takes in normal-07 but not normal-12. Stages that do not match are never
    // loaded.
    if (prefixes.empty() || std::ranges::any_of(prefixes, begins)) {
      stages.push_back(loadStage(folders_.stages, id));
    }
  }
  // Callers can therefore count on at least one stage.
  if (stages.empty()) throw std::runtime_error("no stage has such a name");
  return stages;
}

std::string Workshop::solutionFile(const std::string& name, const char* extension) const {
  return folders_.solutions + "/" + name + extension;
}

Plan Workshop::planOf(const std::string& name) const {
  const std::string file = solutionFile(name, ".plan");
  // A stage without a plan file is assessed with an empty plan, whereas checkErrand rejects an
  // empty one.
  return std::filesystem::exists(file) ? parsePlan(readFile(file), file) : Plan();
}

}  // namespace kablumers::route
