#pragma once

#include <httplib.h>

#include <thread>

#include "host/services/CurlHttpClient.h"

namespace quarnix {

/// Serves on a free loopback port for as long as it lives.
class Listening {
 public:
  explicit Listening(httplib::Server& server)
      : server_(server),
        port_(server.bind_to_any_port("127.0.0.1")),
        thread_([&server] { server.listen_after_bind(); }) {
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~Listening() { server_.stop(); }

  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server& server_;
  int port_;
  std::jthread thread_;
};

inline HttpReply Await(HttpClient& client, const std::shared_ptr<const HttpReply>& reply) {
  for (; !reply->done; std::this_thread::sleep_for(std::chrono::milliseconds(1))) client.Poll();
  return *reply;
}

inline HttpReply Fetch(HttpRequest request) {
  CurlHttpClient client;
  return Await(client, client.Send(std::move(request)));
}

}  // namespace quarnix
