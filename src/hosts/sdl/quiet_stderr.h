#pragma once

namespace folio {

// Standard error sent to /dev/null for the lifetime of the object. Sound
// libraries print their own complaints when there is no sound card; folio
// runs silent then and says nothing.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace folio
