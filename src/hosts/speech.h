#pragma once

#include <string_view>

namespace folio {

// The door to a speech synthesizer that reads the screen aloud. Nothing
// waits for the speech: what is said is queued behind what is still being
// said, until Cancel cuts all of it short.
class Speech {
 public:
  virtual ~Speech() = default;

  // Queues `utf8` to be spoken as text.
  virtual void Say(std::string_view utf8) = 0;
  // Queues one typed character, spoken by its name (a blank as "space").
  virtual void SayCharacter(std::string_view utf8) = 0;
  // Stops what is being said and drops what is queued.
  virtual void Cancel() = 0;
};

}  // namespace folio
