/*
 * Reads the command line of the stage tool and passes the work to a Workshop. The check and adopt
 * commands run name by name through forEach, while table and sheet take the whole list at once.
 * The exit status is 1 if a stage fails or an exception gets as far as main.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "route/workshop.h"

namespace {

using kablumers::route::Workshop;
using Command = bool (Workshop::*)(const std::string&, std::ostream&) const;

/// Goes on after a faulty file, so that one run reports on every stage.
bool forEach(const std::vector<std::string>& names, const Workshop& workshop, Command command) {
  bool sound = true;
  for (const std::string& name : names) {
    try {
      // The command stands on the right of &=, so it runs even when an earlier stage has failed.
      sound &= (workshop.*command)(name, std::cout);
    } catch (const std::runtime_error& error) {
      std::cout << error.what() << "\n";
      sound = false;
    }
    // Shows each stage's report before work on the next one begins.
    std::cout.flush();
  }
  return sound;
}

}  // namespace

int main(int argc, char** argv) try {
  Workshop::Folders folders{.assets = KABLUMERS_BUILD "/assets",
                            .stages = KABLUMERS_SOURCE "/assets/stages",
                            .solutions = KABLUMERS_SOURCE "/tests/solutions",
                            .pictures = KABLUMERS_BUILD "/maps"};
  std::vector<std::string> names;
  std::string sheetFile = folders.pictures + "/sheet.png";
  int effort = 1;
  int jobs = 2;

  CLI::App app("Proves Kablumers stages and looks for shortcuts; see docs/stages.md.");
  // Subcommands inherit fallthrough when they are added, so it must be set before them; it lets
  // --effort follow the subcommand's name.
  app.require_subcommand(1)->fallthrough();
  app.add_option("-e,--effort", effort, "How long to search; 0 proves the plan only")
      ->check(CLI::Range(0, 1000));
  CLI::App* check = app.add_subcommand("check", "Check stages, prove their plans, write the keys");
  CLI::App* adopt = app.add_subcommand("adopt", "Take the search's route as the plan, if better");
  CLI::App* sheet = app.add_subcommand("sheet", "Draw stages side by side");
  CLI::App* table = app.add_subcommand("table", "Print the Markdown table of stages");
  // All four subcommands fill the same vector, which works because exactly one of them can be
  // given.
  for (CLI::App* each : {check, adopt})
    each->add_option("names", names, "normal-07 ...")->required();
  for (CLI::App* each : {sheet, table}) each->add_option("prefixes", names, "normal-1 gem ...");
  sheet->add_option("-o,--output", sheetFile, "The PNG file");
  table->add_option("-j,--jobs", jobs, "Stages at a time")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  const Workshop workshop(folders, effort);
  if (*check || *adopt) {
    return forEach(names, workshop, *check ? &Workshop::check : &Workshop::adopt) ? 0 : 1;
  }
  if (*table) {
    workshop.table(names, jobs, std::cout);
  } else {
    // Only sheet is left here, since parsing fails without a subcommand.
    workshop.sheet(names, sheetFile);
    std::cout << sheetFile << "\n";
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << "\n";
  return 1;
}
