/*
 * Bakes all the art into a folder or writes one contact sheet, depending on which output option is
 * given. Both ways read the sources into a Library first and then draw from it. Standard
 * exceptions from any step end in the handler at the bottom, which prints the message and returns
 * 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pictures/atlas.h"
#include "pictures/contact_sheet.h"
#include "pictures/png_file.h"

int main(int argc, char** argv) try {
  using namespace kablumers::bake;

  std::string art = KABLUMERS_ART_FOLDER;
  std::string assets, sheet;
  std::string background = "404858";
  std::vector<std::string> patterns;
  SheetStyle style{.zoom = 4, .width = 1400};

  CLI::App app("Bakes the game's pictures and fonts, or shows some of them on a contact sheet.");
  app.add_option("--art", art, "The folder of .art sources")->capture_default_str();
  // Exactly one option of this group has to be given, which is why testing `sheet` alone is enough
  // to choose the path below.
  CLI::App* output = app.add_option_group("output")->require_option(1);
  output->add_option("--assets", assets, "Bake everything into this folder");
  CLI::Option* sheetOption =
      output->add_option("--sheet", sheet, "Write a contact sheet to this PNG file");
  app.add_option("--zoom", style.zoom, "The sheet's enlargement")->capture_default_str();
  app.add_option("--width", style.width, "The sheet's width")->capture_default_str();
  app.add_option("--background", background, "The sheet's colour, RRGGBB")->capture_default_str();
  sheetOption->needs(
      app.add_option("patterns", patterns, "Names or .art files to show; * and ? are wild"));
  // This macro returns from main itself, both on bad arguments and after --help.
  CLI11_PARSE(app, argc, argv);

  Library library(readSources(art));
  if (sheet.empty()) {
    writeAtlas(bakeAtlas(library), assets);
  } else {
    // With an empty palette, only hex digits and "clear" are understood.
    style.background = parseColour(background, {});
    writePng(contactSheet(library, patterns, style), sheet);
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
