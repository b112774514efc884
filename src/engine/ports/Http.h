#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace quarnix {

struct HttpRequest {
  /// Only http and https addresses are followed.
  std::string url;
  /// With a body the request is a POST of "application/json"; without one it is a GET.
  std::optional<std::string> jsonBody = std::nullopt;
  /// The request fails when it takes longer than this, or when the reply's body is larger than this.
  double timeoutSeconds = 30;
  std::size_t maxReplyBytes = std::size_t{32} << 20;
};

struct HttpReply {
  bool done = false;
  /// 0 when no server answered.
  int status = 0;
  std::string body = {};
  /// Why the connection failed, or the error status in words. Empty on success.
  std::string error = {};
  /// Whether it failed since its body went past the request's `maxReplyBytes`.
  bool tooLarge = false;

  bool Succeeded() const { return done && error.empty(); }
};

/// Requests that never block a frame. A routine keeps the reply and waits until it is done, so nothing is
/// ever called back on an owner that has gone.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  /// The request runs to its end whether or not the reply is kept.
  virtual std::shared_ptr<const HttpReply> Send(HttpRequest request) = 0;
  /// Moves the requests on. Replies become done here and nowhere else.
  virtual void Poll() = 0;

  /// Whether the machine is connected to any network.
  virtual bool IsNetworkReachable() const = 0;
};

}  // namespace quarnix
