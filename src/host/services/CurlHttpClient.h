#pragma once

#include <memory>
#include <vector>

#include "engine/ports/Http.h"

namespace quarnix {

/// HTTP and HTTPS through libcurl. Certificates are checked, and a redirect never leads from https to http.
class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<const HttpReply> Send(HttpRequest request) override;
  void Poll() override;
  bool IsNetworkReachable() const override;

 private:
  class Session;
  class Transfer;

  /// Made by the first request: most launches make none.
  std::unique_ptr<Session> session_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace quarnix
