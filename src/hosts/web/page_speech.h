#pragma once

#include <string_view>

#include "hosts/speech.h"

namespace folio {

// Words handed to the page on one of its channels (page_calls.h): the live
// region that mirrors the screen, or the browser's speech synthesis.
class PageSpeech final : public Speech {
 public:
  explicit PageSpeech(int channel) : channel_(channel) {}

  void Say(std::string_view utf8) override;
  void SayCharacter(std::string_view utf8) override;
  void Cancel() override;

 private:
  void Tell(int kind, std::string_view utf8);

  int channel_;
};

}  // namespace folio
