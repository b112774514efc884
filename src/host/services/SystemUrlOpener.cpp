/*
 * Starts an outside program for an accepted link and goes on without waiting for it. Children that
 * have ended are collected at the next call to Open.
 */
#include "host/services/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "engine/Log.h"

namespace quarnix {
namespace {

bool IsLink(std::string_view url) {
  constexpr std::array kSchemes{"https://", "http://", "market://", "mailto:"};
  return std::ranges::any_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); }) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

SystemUrlOpener::SystemUrlOpener(std::string program) : program_(std::move(program)) {}

void SystemUrlOpener::Open(std::string_view url) {
  // waitpid gives 0 while a child still runs; other results mean it can be forgotten. Without
  // this, ended children would stay behind as zombies.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  if (!IsLink(url)) {
    LogError("Refused to open something that is not a web, store or mail link");
    return;
  }

  // The argument list needs a writable, null-terminated string, which a string_view does not
  // promise.
  std::string link(url);
  const std::array<char*, 3> arguments{program_.data(), link.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program_.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    LogError("Cannot open a link with {}: {}", program_, std::strerror(error));
    return;
  }
  children_.push_back(child);
}

}  // namespace quarnix
