#pragma once

namespace quarnix {

class Scene;

/// The tables and the save. Every scene starts with them, and the first pair stays for the life of the
/// application.
void BuildDataHolders(Scene& scene);

}  // namespace quarnix
