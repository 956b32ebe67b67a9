#include "hosts/speech/dispatcher_speech.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "support/folio_test_support.h"
#include "support/scoped_env.h"

namespace folio::testing {
namespace {

// A speech service on a socket of the test's own that takes the connection
// and then stops answering, as one whose sound output has hung does. With
// `greets`, it first answers the client's name, so that the connection opens.
class HungService {
 public:
  HungService(const std::filesystem::path& socket_path, bool greets) : greets_(greets) {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(::listen(listener_, 1), 0);
    server_ = std::thread([this] { Serve(); });
  }
  ~HungService() {
    // Ends the server's reads; the client's side is left to folio.
    ::shutdown(listener_, SHUT_RDWR);
    if (client_ >= 0) ::shutdown(client_, SHUT_RDWR);
    server_.join();
    ::close(listener_);
    if (client_ >= 0) ::close(client_);
  }
  // Whether the client has sent a request past its name (the one the
  // service then leaves unanswered), waiting a generous while for it.
  bool SentARequest() {
    for (int i = 0; i < 600 && !sent_a_request_; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return sent_a_request_;
  }

 private:
  void Serve() {
    client_ = ::accept(listener_, nullptr, nullptr);
    if (client_ < 0) return;
    std::string heard;
    char buffer[256];
    bool greeted = false;
    while (true) {
      const ssize_t got = ::read(client_, buffer, sizeof(buffer));
      if (got <= 0) return;
      heard.append(buffer, static_cast<std::size_t>(got));
      if (greets_ && !greeted && heard.find("CLIENT_NAME") != std::string::npos &&
          heard.find('\n') != std::string::npos) {
        greeted = true;
        const char reply[] = "208 OK CLIENT NAME SET\r\n";
        EXPECT_EQ(::write(client_, reply, sizeof(reply) - 1), ssize_t{sizeof(reply) - 1});
      }
      if (heard.find("CANCEL") != std::string::npos) sent_a_request_ = true;
    }
  }

  bool greets_;
  int listener_ = -1;
  int client_ = -1;
  std::atomic<bool> sent_a_request_ = false;
  std::thread server_;
};

// Before, a service that stopped answering held the viewer inside the speech
// library: the window froze at its first screen. These tests hang if it does.
TEST(DispatcherSpeech, AServiceThatNeverAnswersIsToldOfAndHoldsNothingUp) {
  TempDir dir;
  const ScopedEnv address("SPEECHD_ADDRESS", "unix_socket:" + (dir.Path() / "s").string());
  HungService service(dir.Path() / "s", /*greets=*/false);
  std::string error;
  EXPECT_EQ(OpenDispatcherSpeech(error), nullptr);
  EXPECT_EQ(error, "speech-dispatcher does not answer");
}

TEST(DispatcherSpeech, SpeechToAServiceThatStopsAnsweringNeverWaits) {
  TempDir dir;
  const ScopedEnv address("SPEECHD_ADDRESS", "unix_socket:" + (dir.Path() / "s").string());
  HungService service(dir.Path() / "s", /*greets=*/true);
  std::string error;
  std::unique_ptr<Speech> speech = OpenDispatcherSpeech(error);
  ASSERT_NE(speech, nullptr) << error;
  for (int i = 0; i < 200; ++i) {
    speech->Cancel();
    speech->Say("The folio Book");
    speech->SayCharacter(" ");
  }
  // The first cancel reached the service, which never answers it.
  EXPECT_TRUE(service.SentARequest());
  speech.reset();
}

}  // namespace
}  // namespace folio::testing
