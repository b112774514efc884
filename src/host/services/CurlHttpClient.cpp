/*
 * Runs HTTP transfers on libcurl's multi interface without a thread of its own. Send registers a
 * transfer and returns a reply that is still empty, and each Poll advances the transfers, fills in
 * the replies of those that ended and drops them. Nothing moves between polls, so Poll must be
 * called regularly. The caller shares the reply, which therefore outlives its transfer.
 */
#include "host/services/CurlHttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <strings.h>

#include <algorithm>
#include <utility>

#include "host/Owned.h"

namespace quarnix {
namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

// Ignores case, as URL schemes do, so "HTTPS:" counts too.
bool IsHttps(const std::string& url) { return strncasecmp(url.c_str(), "https:", 6) == 0; }

}  // namespace

class CurlHttpClient::Session {
 public:
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
  }
  ~Session() {
    // Members are destroyed after this body, so the multi handle is let go by hand to precede the
    // global cleanup.
    multi_.reset();
    curl_global_cleanup();
  }

  CURLM* Multi() const { return multi_.get(); }

 private:
  Owned<CURLM, curl_multi_cleanup> multi_;
};

class CurlHttpClient::Transfer {
 public:
  Transfer(CURLM* multi, HttpRequest request) : multi_(multi), request_(std::move(request)) {
    // An address cut short at a zero byte would be another address; without any, the transfer fails.
    if (request_.url.find('\0') == std::string::npos) Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(request_.url) ? "https" : "http,https");
    Set(CURLOPT_DEFAULT_PROTOCOL, "https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Curl takes 0 as no limit at all, so the shortest timeout is 1 ms: 2.5 seconds gives 2500,
    // and 0.0004 gives 1 and not 0.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeoutSeconds * 1000)));
    // Or a transfer that ends during a slow name lookup would hold up the frame until the lookup is over.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (request_.jsonBody) {
      headers_.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
      Set(CURLOPT_HTTPHEADER, headers_.get());
      // Curl does not copy the body, so it must stay in request_ until the transfer ends.
      Set(CURLOPT_POSTFIELDS, request_.jsonBody->data());
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.jsonBody->size()));
    }
    curl_multi_add_handle(multi_, easy_.get());
  }
  // The easy handle must leave the multi handle before easy_ cleans it up, which happens right
  // after this body.
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

  bool Uses(const CURL* easy) const { return easy == easy_.get(); }
  std::shared_ptr<const HttpReply> Reply() const { return reply_; }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    reply_->done = true;
    reply_->status = static_cast<int>(status);
    if (result != CURLE_OK) {
      // Receive refuses bytes only when the limit would be passed, and curl reports that refusal
      // as a write error.
      reply_->tooLarge = result == CURLE_WRITE_ERROR;
      reply_->error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
      return;
    }
    // A status such as 404 is still a completed transfer, so the reply gets both the body and an
    // error.
    reply_->body = std::move(body_);
    if (status >= kFirstErrorStatus) reply_->error = fmt::format("HTTP status {}", status);
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Checked before appending, so the body never passes the limit: with 8 bytes held and a limit
    // of 10, a chunk of 3 ends the transfer.
    if (transfer.body_.size() + count > transfer.request_.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  HttpRequest request_;
  std::string body_;
  std::shared_ptr<HttpReply> reply_ = std::make_shared<HttpReply>();
  Owned<curl_slist, curl_slist_free_all> headers_;
  // Declared last to be destroyed first, while the headers and the request that it points to still
  // exist.
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

CurlHttpClient::CurlHttpClient() = default;
// Transfers are destroyed before the session, being declared after it, so each can still detach
// from a live multi handle.
CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<const HttpReply> CurlHttpClient::Send(HttpRequest request) {
  if (!session_) session_ = std::make_unique<Session>();
  return transfers_.emplace_back(std::make_unique<Transfer>(session_->Multi(), std::move(request)))->Reply();
}

void CurlHttpClient::Poll() {
  // Before the first request there is no session to poll.
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(session_->Multi(), &running);

  int unread = 0;
  while (const CURLMsg* message = curl_multi_info_read(session_->Multi(), &unread)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto finished =
        std::ranges::find_if(transfers_, [&](const auto& t) { return t->Uses(message->easy_handle); });
    (*finished)->Finish(message->data.result);
    // Erasing removes the easy handle, after which curl's message is no longer valid, so Finish
    // has to read the result first.
    transfers_.erase(finished);
  }
}

bool CurlHttpClient::IsNetworkReachable() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const Owned<ifaddrs, freeifaddrs> interfaces(first);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    const bool hasAddress =
        link->ifa_addr && (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6);
    // A running interface with an IP address is enough, loopback aside; no server is contacted, so
    // a request may still fail.
    if (hasAddress && (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

}  // namespace quarnix
