/*
 * Builds plain scripts from tour templates, plays each on a new game and checks the labels
 * whenever a picture is taken. VariantsOf says how often a tour is played and with which words,
 * and StepsOf writes the script for one set of them. The script runner calls the camera back at
 * its picture steps, so pictures and fault counts arise during the play and not after it.
 */
#include "playtest/gallery/Gallery.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/widgets/Inspection.h"
#include "host/BuildFolders.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"

namespace quarnix {
namespace {

namespace fs = std::filesystem;

/// In design pixels.
constexpr float kSmallestText = 28;
// Both end in a space, so a step whose first word only begins like these is left alone.
constexpr std::string_view kUse = "use ", kWith = "with ";

fs::path GalleryFolder() { return fs::path(SourceFolder()) / "tools/playtest/gallery"; }

using Words = std::vector<std::string>;

/// The lines of a script below the gallery's folder.
std::vector<std::string> LinesOf(const fs::path& name) {
  // Tours and shared steps are named without an extension, both in scripts and on the command
  // line.
  const fs::path path = (GalleryFolder() / name).replace_extension(".play");
  std::ifstream file(path);
  if (!file) Fatal("cannot read {}", path.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

/// The words of each `with` line. A tour without any is taken once.
std::vector<Words> VariantsOf(const fs::path& name) {
  std::vector<Words> variants;
  for (const std::string& line : LinesOf(name)) {
    if (!line.starts_with(kWith)) continue;
    std::istringstream words(line.substr(kWith.size()));
    // Splits at white space, so a word cannot hold a blank: "with 3 boss" gives the words 3 and
    // boss.
    variants.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
  }
  // One empty set of words, so that the caller's loop still runs once.
  if (variants.empty()) variants.emplace_back();
  return variants;
}

/// A plain script: the words stand in for $1, $2 and so on, and the shared steps for each `use` line.
std::string StepsOf(const fs::path& name, const Words& words) {
  std::string steps;
  for (std::string& line : LinesOf(name)) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string blank = fmt::format("${}", i + 1);
      // Going on behind the inserted word keeps a word that itself contains the blank from being
      // replaced without end. With the words 3 and boss, "tap $2" becomes "tap boss".
      for (std::size_t at = 0; (at = line.find(blank, at)) != line.npos; at += words[i].size())
        line.replace(at, blank.size(), words[i]);
    }
    // Checked after the words are filled in, so a blank may also name the shared steps. Those get
    // the same words and may use others in turn; a script that uses itself would not end.
    if (line.starts_with(kUse)) {
      steps += StepsOf(fs::path("shared") / line.substr(kUse.size()), words);
    } else if (!line.starts_with(kWith)) {
      // The `with` lines are dropped, as they are no steps. In shared steps they have no effect,
      // since VariantsOf reads only the tour.
      steps += line + '\n';
    }
  }
  return steps;
}

/// In design pixels, after shrinking to fit and with the scale of all that holds it.
float SizeOf(Label& label) { return std::round(label.ShownSize() * label.Object().Scale().y); }

std::vector<std::string> AllTours() {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(GalleryFolder() / "tours"))
    names.push_back(file.path().stem());
  // A folder is listed in no certain order, and sorting keeps the output the same from one machine
  // to another.
  std::ranges::sort(names);
  return names;
}

}  // namespace

std::vector<std::string> LabelFaults() {
  std::vector<std::string> faults;
  for (const VisibleLabel& label : VisibleLabels()) {
    // A covered label is not there to be read, so its size and place do not matter.
    if (label.covered) continue;
    if (label.overflows) faults.push_back(label.text + ": overflows");
    if (label.offScreen) faults.push_back(label.text + ": cut by the screen's edge");
    // Size 40 under a scale of 0.5 shows as 20 and is a fault, while 27.6 rounds to 28 and passes.
    // One label can have several faults at once.
    if (const float size = SizeOf(*label.label); size < kSmallestText)
      faults.push_back(fmt::format("{}: only {} px", label.text, size));
  }
  return faults;
}

int TakeGallery(const std::function<std::unique_ptr<Playtest>()>& newGame, const fs::path& folder,
                std::vector<std::string> tours, std::ostream& out) {
  int faultCount = 0;
  const auto camera = [&](Playtest& game, std::string_view name) {
    const fs::path file = folder / fmt::format("{}.png", name);
    game.Shot(file);
    nlohmann::json line{{"file", file.string()}};
    if (const std::vector<std::string> faults = LabelFaults(); !faults.empty()) {
      line["labelFaults"] = faults;
      // Counts per picture, so a label at fault in two pictures counts twice.
      faultCount += int(faults.size());
    }
    out << line << std::endl;
  };

  if (tours.empty()) tours = AllTours();
  for (const std::string& name : tours) {
    const fs::path tour = fs::path("tours") / name;
    for (const Words& words : VariantsOf(tour)) {
      std::istringstream script(StepsOf(tour, words));
      try {
        // A new game for each variant, so no tour starts from what another left behind.
        RunScript(*newGame(), script, out, camera);
      } catch (const FatalError& error) {
        // Raised again with the tour's name, which the runner does not know. The tours after it
        // are not taken.
        Fatal("the tour \"{}\" stopped at {}", name, error.what());
      }
    }
  }
  return faultCount;
}

}  // namespace quarnix
