#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace quarnix {

class Playtest;

/// The labels on the screen that a player cannot read whole, each with what is wrong with it.
std::vector<std::string> LabelFaults();

/// Takes the tours of that name, or all of them, each on a new game, and puts their pictures into the folder.
/// Prints a JSON line for each picture. Returns how many label faults they show.
int TakeGallery(const std::function<std::unique_ptr<Playtest>()>& newGame,
                const std::filesystem::path& folder, std::vector<std::string> tours, std::ostream& out);

}  // namespace quarnix
