#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <unistd.h>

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

/// A loopback port that refuses every connection. It is bound but never listens, so no other program can take
/// it and answer in its place while this lives.
class RefusingPort {
 public:
  RefusingPort() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      throw std::runtime_error("cannot hold a loopback port");
    port_ = ntohs(address.sin_port);
  }
  RefusingPort(const RefusingPort&) = delete;
  ~RefusingPort() { close(socket_); }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  int socket_;
  int port_ = 0;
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
