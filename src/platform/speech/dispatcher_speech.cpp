#include "platform/speech/dispatcher_speech.h"

#include <libspeechd.h>

#include <cstdlib>
#include <string_view>

namespace folio {

namespace {

constexpr const char* kClientName = "folio";
constexpr const char* kConnectionName = "screen";

class DispatcherSpeech final : public Speech {
 public:
  explicit DispatcherSpeech(SPDConnection* connection) : connection_(connection) {}
  ~DispatcherSpeech() override {
    spd_cancel(connection_);
    spd_close(connection_);
  }
  DispatcherSpeech(const DispatcherSpeech&) = delete;
  DispatcherSpeech& operator=(const DispatcherSpeech&) = delete;

  // The service answers at once and speaks on its own time; a message it
  // refuses is one the reader does not hear, nothing more.
  void Say(std::string_view utf8) override {
    const std::string text(utf8);
    spd_say(connection_, SPD_TEXT, text.c_str());
  }
  void SayCharacter(std::string_view utf8) override {
    // The protocol names the blank, which it would otherwise take for none.
    const std::string character = utf8 == " " ? "space" : std::string(utf8);
    spd_char(connection_, SPD_TEXT, character.c_str());
  }
  void Cancel() override { spd_cancel(connection_); }

 private:
  SPDConnection* connection_;
};

}  // namespace

std::unique_ptr<Speech> OpenDispatcherSpeech(std::string& error) {
  char* why = nullptr;
  SPDConnection* connection = spd_open2(kClientName, kConnectionName, nullptr, SPD_MODE_SINGLE,
                                        nullptr, /*autospawn=*/1, &why);
  if (connection == nullptr) {
    error = why != nullptr ? why : "speech-dispatcher cannot be reached";
    std::free(why);
    // Its messages may run over lines: the notice is one.
    for (char& c : error) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    while (!error.empty() && error.back() == ' ') error.pop_back();
    return nullptr;
  }
  std::free(why);
  return std::make_unique<DispatcherSpeech>(connection);
}

}  // namespace folio
