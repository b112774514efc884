/*
 * Renders a recipe to a WAV file, with exit code 2 for wrong arguments and 1 when reading,
 * performing or writing throws a standard exception.
 */
#include <exception>
#include <iostream>

#include "synth/Performer.h"

int main(int argc, char** argv) {
  using namespace quarnix::synth;
  if (argc != 3) {
    std::cerr << "Usage: quarnix-synth RECIPE.json SOUND.wav\n";
    return 2;
  }
  try {
    WriteWav(std::visit([](const auto& recipe) { return Perform(recipe); }, ReadRecipe(argv[1])), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
