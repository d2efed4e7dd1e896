/*
 * Turns parsed source lines into plain definitions by carrying out their small macro language. The
 * work takes two passes over the files: first the top-level recipes of all files are gathered and
 * removed, then the remaining lines are expanded, so a recipe may be used before the place where
 * it is written. Expansion recurses through nested lines, substituting variables in a line just
 * before its keyword is acted on. A context passed by value carries the variables, so it doubles
 * as the scope. Faults are thrown by `fail` and gain their place from the innermost `atLine`.
 */
#include "pictures/recipes.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "pictures/expression.h"
#include "pictures/scope.h"

namespace kablumers::bake {
namespace {

// Bounds nested uses, so that a recipe that uses itself ends in an error and not in endless
// recursion.
constexpr int kDeepestUse = 32;

using Words = std::vector<std::string>;
using Variables = std::map<std::string, std::string>;

// Names reads `line.where` of a stored definition to report a duplicate, so the line needs this
// wrapper.
struct Recipe {
  Line line;
};

// The scope of a block. A copy goes to each nested block, so what is set inside does not leak out.
struct Context {
  std::string folder;
  Variables variables;
  std::string usedAt;
  int depth = 0;
};

/// Takes the name that follows a "$" off the front of `rest`.
std::string takeName(std::string& rest) {
  const bool braced = rest.starts_with('{');
  const auto end = std::find_if(rest.begin() + braced, rest.end(),
                                [](unsigned char letter) { return !std::isalnum(letter); });
  // The name must be copied out before the erase below, which invalidates `end`. From "{size}px"
  // this takes "size", and the 2 extra characters erased are the braces, leaving "px".
  std::string name(rest.begin() + braced, end);
  rest.erase(0, name.size() + (braced ? 2 : 0));
  return name;
}

/// Takes a bracketed text off the front of `rest`.
std::string takeBracket(std::string& rest) {
  std::size_t length = 0;
  // `length == 0` lets the loop start although the depth is still 0. "(a+(b))c" is cut after the
  // seventh character, where the depth returns to 0.
  for (int depth = 0; length < rest.size() && (length == 0 || depth > 0); ++length) {
    depth += (rest[length] == '(') - (rest[length] == ')');
  }
  std::string bracket = rest.substr(0, length);
  rest.erase(0, length);
  return bracket;
}

// Replaces each "$" form from left to right. Finished text moves to `done` and is not scanned
// again, so a "$" inside a variable's value stays as it is.
std::string substitute(std::string rest, const Variables& variables) {
  if (rest.find('$') == std::string::npos) return rest;
  std::ostringstream done;
  for (std::size_t sign; (sign = rest.find('$')) != std::string::npos;) {
    done << rest.substr(0, sign);
    rest.erase(0, sign + 1);
    if (rest.starts_with('$')) {
      done << '$';
      rest.erase(0, 1);
    } else if (rest.starts_with('(')) {
      // Variables inside the bracket are filled in first: with n as 3, "$(2*$n)" hands "(2*3)" to
      // `evaluate`.
      done << evaluate(substitute(takeBracket(rest), variables));
    } else {
      const std::string name = takeName(rest);
      if (!variables.contains(name)) fail("unknown variable '$" + name + "'");
      done << variables.at(name);
    }
  }
  return done.str() + rest;
}

/// Gives each parameter of `recipe NAME PARAMETER[=DEFAULT]...` its value from `use NAME VALUE...`.
Variables bind(const Words& heading, const Words& use) {
  Words names;
  Variables values;
  // Words 0 and 1 are the keyword and the recipe's name, so parameters start at 2.
  for (std::size_t i = 2; i < heading.size(); ++i) {
    const std::size_t equals = heading[i].find('=');
    names.push_back(heading[i].substr(0, equals));
    if (equals != std::string::npos) values[names.back()] = heading[i].substr(equals + 1);
  }
  for (std::size_t i = 2, next = 0; i < use.size(); ++i) {
    const std::size_t equals = use[i].find('=');
    // A word with "=" counts as a named value only if a parameter has that name; otherwise it is
    // an ordinary value that happens to contain "=".
    if (equals != std::string::npos && std::ranges::count(names, use[i].substr(0, equals)) > 0) {
      values[use[i].substr(0, equals)] = use[i].substr(equals + 1);
    } else {
      // Named values do not advance `next`. For `recipe box w h=2`, the line `use box h=5 3` gives
      // h 5 and w 3.
      if (next == names.size()) fail("too many values for '" + use[1] + "'");
      values[names[next++]] = use[i];
    }
  }
  for (const std::string& name : names) {
    if (!values.contains(name)) fail("no value for '" + name + "'");
  }
  return values;
}

/// The items of `for NAME in ITEM...`, with ranges spelled out.
Words loopItems(const Words& words) {
  if (words.size() < 4 || words[2] != "in") fail("expected: for NAME in ITEM...");
  Words items;
  for (std::size_t i = 3; i < words.size(); ++i) {
    // Quoted text may contain dots of its own, and an item with commas is left whole for `loop` to
    // share out among several names.
    if (words[i].find("..") == std::string::npos ||
        words[i].find_first_of("\",") != std::string::npos) {
      items.push_back(words[i]);
      continue;
    }
    for (const int number : numberList({words[i]})) items.push_back(std::to_string(number));
  }
  return items;
}

// Compares the words as text, so 1 and 01 differ. An operand that substitutes to nothing is
// dropped by `split`, which leaves three words and fails.
bool holds(const Words& words) {
  if (words.size() != 4 || (words[2] != "==" && words[2] != "!=")) {
    fail("expected: if A == B, or if A != B");
  }
  return (words[1] == words[3]) == (words[2] == "==");
}

class Expander {
 public:
  // Must run for all files before the first `expand`. Recipes are stored with their variables
  // still unfilled, under the folder of their file, and a second one of the same name there fails.
  void collect(SourceFile& file) {
    const auto isRecipe = [](const Line& line) { return line.keyword() == "recipe"; };
    for (const Line& line : file.lines) {
      if (isRecipe(line))
        atLine(line, [&] { recipes_.add(file.folder + "/" + nameIn(line), {line}); });
    }
    std::erase_if(file.lines, isRecipe);
  }

  void expand(const std::vector<Line>& lines, Context context, std::vector<Line>& out) {
    for (const Line& written : lines) {
      // The place is filled in before the text, so that a fault during substitution can already be
      // reported with it.
      Line line{written.where, context.usedAt, "", {}};
      atLine(line, [&] {
        line.text = substitute(written.text, context.variables);
        expandLine(line, written.children, context, out);
      });
    }
  }

 private:
  static std::string nameIn(const Line& line) {
    const Words words = split(line.text);
    if (words.size() < 2) fail("a name is missing");
    return words[1];
  }

  void expandLine(const Line& line, const std::vector<Line>& body, Context& context,
                  std::vector<Line>& out) {
    const std::string keyword = line.keyword();
    if (keyword == "use") {
      use(line, context, out);
    } else if (keyword == "for") {
      loop(split(line.text), body, context, out);
    } else if (keyword == "if") {
      // The body is expanded with a copy of the context, so a `set` inside an `if` ends with that
      // block.
      if (holds(split(line.text))) expand(body, context, out);
    } else if (keyword == "set") {
      const Words words = split(line.text);
      if (words.size() != 3) fail("expected: set NAME VALUE");
      // Changes the context that `expand` holds for this block, so later lines of the same block
      // see the value.
      context.variables[words[1]] = words[2];
    } else {
      out.push_back(line);
      // The reference into `out` stays valid, because this call adds to the new line's children
      // and not to `out` itself.
      expand(body, context, out.back().children);
    }
  }

  // Takes the context by value: the parameters and the raised depth hold for this use alone. The
  // body also sees the caller's variables, and looks up names from the caller's folder.
  void use(const Line& line, Context context, std::vector<Line>& out) {
    const Line& recipe = recipes_.find(nameIn(line), context.folder).line;
    if (++context.depth > kDeepestUse) fail("a recipe uses itself");
    // Kept from the outermost use, so nested recipes report the line that set them off.
    if (context.usedAt.empty()) context.usedAt = line.where;
    for (const auto& [name, value] : bind(split(recipe.text), split(line.text))) {
      context.variables[name] = value;
    }
    expand(recipe.children, context, out);
  }

  void loop(const Words& words, const std::vector<Line>& body, Context context,
            std::vector<Line>& out) {
    for (const std::string& item : loopItems(words)) {
      const Words names = split(words[1], ',');
      // With one name the item stays whole: `for p in 1,2` sets p to "1,2", while `for x,y in 1,2`
      // sets x to 1 and y to 2.
      const Words values = names.size() == 1 ? Words{item} : split(item, ',');
      if (values.size() != names.size()) fail("'" + item + "' does not match '" + words[1] + "'");
      for (std::size_t i = 0; i < names.size(); ++i) context.variables[names[i]] = values[i];
      expand(body, context, out);
    }
  }

  Names<Recipe> recipes_{"recipe"};
};

}  // namespace

void expandRecipes(std::vector<SourceFile>& files) {
  Expander expander;
  for (SourceFile& file : files) expander.collect(file);
  for (SourceFile& file : files) {
    // Expansion reads `file.lines` throughout, so the result is built apart and moved in
    // afterwards.
    std::vector<Line> expanded;
    expander.expand(file.lines, {file.folder}, expanded);
    file.lines = std::move(expanded);
  }
}

}  // namespace kablumers::bake
