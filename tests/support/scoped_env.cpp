/*
 * Keeps the variable's old value, or nullopt if it was unset, and puts it back through Set, so an
 * unset variable ends up unset again.
 */
#include "support/scoped_env.h"

#include <cstdlib>

namespace folio::testing {

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
  if (const char* old = std::getenv(name)) old_ = old;
  Set(value);
}

ScopedEnv::~ScopedEnv() { Set(old_); }

void ScopedEnv::Set(const std::optional<std::string>& value) {
  if (value)
    ::setenv(name_, value->c_str(), 1);
  else
    ::unsetenv(name_);
}

}  // namespace folio::testing
