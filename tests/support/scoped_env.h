#pragma once

#include <optional>
#include <string>

namespace folio::testing {

// Sets an environment variable for the runs of one test, which folio
// inherits, and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const std::optional<std::string>& value);
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace folio::testing
