#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

namespace quarnix {

class Playtest;

/// Takes the `shot` steps in place of Playtest::Shot.
using ScriptCamera = std::function<void(Playtest&, std::string_view name)>;

/// Takes the steps of a script, one to a line; docs/playtest.md lists them. What they print goes to `out`.
/// At the first step that fails it throws FatalError with the line, the reason, the texts on screen and the
/// end of the log.
void RunScript(Playtest& playtest, std::istream& script, std::ostream& out, const ScriptCamera& camera = {});

}  // namespace quarnix
