/*
 * Runs the HTTP client against small servers on the loopback address. A test registers its
 * handlers first, then a `Listening` object makes the server reachable and supplies the URLs.
 * Single requests go through `Fetch`, while requests that must overlap share one client through
 * `Send` and `Await`. Outcomes are read from the reply's body, status, error and `tooLarge` flag.
 */
#include "host/services/CurlHttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <future>

#include "host/Owned.h"
#include "support/LoopbackServer.h"

namespace quarnix {
namespace {

using namespace std::string_literals;
using httplib::Request;
using httplib::Response;

class CurlHttpClientTest : public testing::Test {
 protected:
  CurlHttpClientTest() {
    // libcurl takes proxies from the environment, so a proxy set on the machine would otherwise
    // receive these loopback requests.
    setenv("no_proxy", "127.0.0.1", 1);
    // The server closes each connection after one reply, so no server thread sits waiting for a
    // second request on an idle one.
    server.set_keep_alive_max_count(1);
  }

  httplib::Server server;
};

TEST_F(CurlHttpClientTest, RequestsAndRepliesCarryTheirExactBytes) {
  // The reply spells out the request as the server saw it, with the target still percent-encoded.
  // The `s` suffix keeps the zero byte, so a body handled as a C string would lose its last two
  // bytes. A GET has neither content type nor body, which leaves two adjacent spaces in front of
  // them.
  const auto echo = [](const Request& request, Response& response) {
    response.body = request.method + " " + request.target + " " + request.get_header_value("Content-Type") +
                    " " + request.body + "\0\xff"s;
  };
  server.Get("/echo", echo).Post("/echo", echo);
  server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/echo"); });
  const Listening host(server);

  EXPECT_EQ(Fetch({host.Url("/echo?appId=a%20b&os=2")}).body, "GET /echo?appId=a%20b&os=2  \0\xff"s);
  EXPECT_EQ(Fetch({host.Url("/moved")}).body, "GET /echo  \0\xff"s);
  // Giving a body is what turns the request into a POST with a JSON content type.
  const HttpReply posted = Fetch({host.Url("/echo"), R"({"name":"é"})"});
  EXPECT_EQ(posted.body, "POST /echo application/json {\"name\":\"é\"}\0\xff"s);
  EXPECT_EQ(posted.status, 200);
  EXPECT_TRUE(posted.Succeeded());
}

TEST_F(CurlHttpClientTest, EveryKindOfTroubleEndsAsAnErrorWithoutABody) {
  server.Get("/broken", [](const Request&, Response& response) { response.status = 500; });
  server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
  // Following this redirect would turn a web request into a read of a local file.
  server.Get("/file",
             [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
  server.Get("/garbage", [](const Request&, Response& response) { response.status = -7; });
  // Promises 100 bytes, sends 4 and then gives up, so the reply ends short of its declared length.
  server.Get("/cut", [](const Request&, Response& response) {
    response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write("half", 4);
      return false;
    });
  });
  // The provider never reports that it is done, so the client's size limit has to end this reply.
  // After 24 chunks the body has 98,304 bytes, and the 25th takes it past 100,000.
  server.Get("/endless", [](const Request&, Response& response) {
    response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
      return sink.write(std::string(4096, 'x').data(), 4096);
    });
  });
  const Listening host(server);
  const RefusingPort refusing;
  const std::string refused = refusing.Url("/");

  for (const std::string& url :
       {host.Url("/broken"), host.Url("/loop"), host.Url("/file"), host.Url("/garbage"), host.Url("/cut"),
        host.Url("/endless"), refused, "file:///etc/passwd"s, ""s}) {
    const HttpReply reply = Fetch({.url = url, .maxReplyBytes = 100'000});
    EXPECT_NE(reply.error, "") << url;
    EXPECT_EQ(reply.body, "") << url;
    // Only the endless reply may set the flag; callers can thus tell an oversized reply from other
    // failures.
    EXPECT_EQ(reply.tooLarge, url == host.Url("/endless")) << url;
  }
  // The status survives although the reply counts as an error and its body is dropped.
  EXPECT_EQ(Fetch({host.Url("/broken")}).status, 500);
  const HttpReply endless = Fetch({.url = host.Url("/endless"), .maxReplyBytes = 100'000});
  EXPECT_EQ(endless.error, "The reply is too large");
  EXPECT_TRUE(endless.tooLarge);
}

TEST_F(CurlHttpClientTest, AStalledRequestTimesOutAndHoldsUpNoOther) {
  // Both stalled requests wait on this one promise, hence the shared future in the handler.
  std::promise<void> release;
  server.Get("/stall",
             [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
  server.Get("/quick", [](const Request&, Response& response) { response.body = "here"; });
  const Listening host(server);

  CurlHttpClient client;
  const auto patient = client.Send({host.Url("/stall")});
  const auto hasty = client.Send({.url = host.Url("/stall"), .timeoutSeconds = 0.05});
  // This finishes while the patient request is still held, so requests of one client do not queue
  // behind each other.
  EXPECT_EQ(Await(client, client.Send({host.Url("/quick")})).body, "here");
  EXPECT_FALSE(Await(client, hasty).Succeeded());
  // The short timeout of one request must not end another one to the same address.
  EXPECT_FALSE(patient->done);
  // The checks above are EXPECTs, which let the test run on after a failure. The handlers are
  // therefore released before the locals are destroyed.
  release.set_value();
  EXPECT_TRUE(Await(client, patient).Succeeded());
}

TEST_F(CurlHttpClientTest, AServerWithAnUntrustedCertificateIsRefused) {
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  const Owned<X509, X509_free> certificate(X509_new());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject are the same, which makes the certificate self-signed. `name` points into
  // the certificate and is not freed separately.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from a minute ago until an hour from now, so the dates give no cause for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last because the signature covers the name, dates and key set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer impostor(certificate.get(), key.get());
  impostor.Get("/", [](const Request&, Response& response) { response.body = "trust me"; });
  const Listening host(impostor);
  const HttpReply reply = Fetch({host.Url("/", "https")});
  // Looking for the word keeps an unrelated failure, such as a refused connection, from passing
  // the test.
  EXPECT_NE(reply.error.find("certificate"), std::string::npos) << reply.error;
}

}  // namespace
}  // namespace quarnix
