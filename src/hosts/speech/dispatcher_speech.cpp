#include "hosts/speech/dispatcher_speech.h"

#include <libspeechd.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>

namespace folio {

namespace {

constexpr const char* kClientName = "folio";
constexpr const char* kConnectionName = "screen";
// How long the reader's window waits for the service to take the connection
// (starting it when it is installed and not running takes a moment).
constexpr auto kOpenDeadline = std::chrono::seconds(3);
// The screen reader cancels before it speaks, so only a service that has
// stopped answering lets requests pile up: the oldest go first.
constexpr std::size_t kMostWaitingRequests = 64;

struct Request {
  enum class Kind { kSay, kCharacter, kCancel };
  Kind kind;
  std::string text;
};

// What the viewer's thread and the thread that talks to the service share.
// The library waits for every answer of the service, and a service that has
// hung never answers: so only the talking thread ever calls the library,
// and the viewer only leaves requests here.
struct Channel {
  enum class Opening { kPending, kOpen, kFailed };
  std::mutex mutex;
  std::condition_variable changed;
  Opening opening = Opening::kPending;
  std::string open_error;
  bool stopping = false;
  std::deque<Request> requests;
};

std::string OneLine(const char* why) {
  std::string line = why != nullptr ? why : "speech-dispatcher cannot be reached";
  // Its messages may run over lines: the notice is one.
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

void Carry(SPDConnection* connection, const Request& request) {
  // A message the service refuses is one the reader does not hear, nothing
  // more.
  switch (request.kind) {
    case Request::Kind::kSay:
      spd_say(connection, SPD_TEXT, request.text.c_str());
      break;
    case Request::Kind::kCharacter:
      spd_char(connection, SPD_TEXT, request.text.c_str());
      break;
    case Request::Kind::kCancel:
      spd_cancel(connection);
      break;
  }
}

void TalkToService(const std::shared_ptr<Channel>& channel) {
  // A service that goes away makes the library's writes fail; the signal
  // that would end folio then stays with this thread, which ignores it.
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);

  char* why = nullptr;
  SPDConnection* connection = spd_open2(kClientName, kConnectionName, nullptr, SPD_MODE_SINGLE,
                                        nullptr, /*autospawn=*/1, &why);
  std::unique_lock lock(channel->mutex);
  if (connection == nullptr) {
    channel->opening = Channel::Opening::kFailed;
    channel->open_error = OneLine(why);
    std::free(why);
    channel->changed.notify_all();
    return;
  }
  std::free(why);
  channel->opening = Channel::Opening::kOpen;
  channel->changed.notify_all();
  while (true) {
    channel->changed.wait(lock, [&] { return channel->stopping || !channel->requests.empty(); });
    if (channel->stopping) break;
    const Request request = std::move(channel->requests.front());
    channel->requests.pop_front();
    lock.unlock();
    Carry(connection, request);
    lock.lock();
  }
  lock.unlock();
  spd_cancel(connection);
  spd_close(connection);
}

class DispatcherSpeech final : public Speech {
 public:
  DispatcherSpeech(std::shared_ptr<Channel> channel, std::thread talker)
      : channel_(std::move(channel)), talker_(std::move(talker)) {}
  ~DispatcherSpeech() override {
    {
      const std::lock_guard lock(channel_->mutex);
      channel_->stopping = true;
      channel_->requests.clear();
    }
    channel_->changed.notify_all();
    // Never waited for: the talker may be waiting on a service that does
    // not answer. It holds the channel and closes the connection itself.
    talker_.detach();
  }
  DispatcherSpeech(const DispatcherSpeech&) = delete;
  DispatcherSpeech& operator=(const DispatcherSpeech&) = delete;

  void Say(std::string_view utf8) override {
    Leave({Request::Kind::kSay, std::string(utf8)}, false);
  }
  void SayCharacter(std::string_view utf8) override {
    // The protocol names the blank, which it would otherwise take for none.
    Leave({Request::Kind::kCharacter, utf8 == " " ? "space" : std::string(utf8)}, false);
  }
  void Cancel() override { Leave({Request::Kind::kCancel, {}}, true); }

 private:
  void Leave(Request request, bool drop_waiting) {
    {
      const std::lock_guard lock(channel_->mutex);
      if (drop_waiting) channel_->requests.clear();
      if (channel_->requests.size() >= kMostWaitingRequests) channel_->requests.pop_front();
      channel_->requests.push_back(std::move(request));
    }
    channel_->changed.notify_all();
  }

  std::shared_ptr<Channel> channel_;
  std::thread talker_;
};

}  // namespace

std::unique_ptr<Speech> OpenDispatcherSpeech(std::string& error) {
  auto channel = std::make_shared<Channel>();
  std::thread talker(TalkToService, channel);
  std::unique_lock lock(channel->mutex);
  const bool answered = channel->changed.wait_for(
      lock, kOpenDeadline, [&] { return channel->opening != Channel::Opening::kPending; });
  if (answered && channel->opening == Channel::Opening::kOpen) {
    lock.unlock();
    return std::make_unique<DispatcherSpeech>(std::move(channel), std::move(talker));
  }
  if (answered) {
    error = channel->open_error;
  } else {
    error = "speech-dispatcher does not answer";
    // Should it answer after all, the talker closes the connection at once.
    channel->stopping = true;
  }
  lock.unlock();
  talker.detach();
  return nullptr;
}

}  // namespace folio
