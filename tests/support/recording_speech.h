#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/speech.h"

namespace folio {

// Speech that keeps, in order, what it was asked to say and when it was cut
// short, for tests: "say TEXT", "character C" and "cancel".
class RecordingSpeech : public Speech {
 public:
  void Say(std::string_view utf8) override { heard_.push_back("say " + std::string(utf8)); }
  void SayCharacter(std::string_view utf8) override {
    heard_.push_back("character " + std::string(utf8));
  }
  void Cancel() override { heard_.push_back("cancel"); }

  const std::vector<std::string>& Heard() const { return heard_; }
  // Forgets what was heard so far.
  void Clear() { heard_.clear(); }

 private:
  std::vector<std::string> heard_;
};

}  // namespace folio
