/*
 * Reads the options, builds a Game from the assets folder and has a Driver work it by the script,
 * with the reports going to standard output. Exit status 2 means bad arguments or a bad script
 * line; other exceptions give EXIT_FAILURE.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/assemble.h"
#include "app/window_label.h"
#include "drive/driver.h"
#include "platform/play_in_window.h"

constexpr int kBadInput = 2;

int main(int argc, char** argv) try {
  using namespace kablumers;

  std::string saveFolder;
  std::string script;
  std::uint64_t seed = 1;
  bool window = false;

  CLI::App app("Works the game by a script, without a display or a sound device.");
  app.add_option("--save-dir", saveFolder, "The save file's folder; without it nothing is kept");
  app.add_option("--seed", seed, "Of the random numbers")->capture_default_str();
  app.add_flag("--window", window, "Go on in the real window when the script ends");
  app.add_option("script", script, "A file of commands; otherwise standard input")
      ->check(CLI::ExistingFile);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help as well, with an exit code of 0, so only real mistakes in the
    // arguments become 2.
    return app.exit(error) == 0 ? EXIT_SUCCESS : kBadInput;
  }

  const auto content = assembleContent(findAssetsFolder());
  Game game(*content, saveFolder, seed);
  std::ifstream file(script);
  if (!script.empty() && !file) throw ScriptError(script + ": cannot be read");
  Driver(game, std::cout).run(script.empty() ? std::cin : file, script.empty() ? "stdin" : script);
  // The window goes on with the same Game, in the state the script left; a ScriptError skips this.
  if (window) playInWindow(game, kWindowLabel);
  return EXIT_SUCCESS;
} catch (const kablumers::ScriptError& error) {
  std::cerr << error.what() << '\n';
  return kBadInput;
} catch (const std::exception& error) {
  std::cerr << "kablumers-drive: " << error.what() << '\n';
  return EXIT_FAILURE;
}
