#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "support/folio_test_support.h"

namespace folio::testing {

// A session bus of a test's own: dbus-daemon on a socket in a temporary
// folder, with no services to start, ended with the object.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  bool Ready() const { return !address_.empty(); }
  // As DBUS_SESSION_BUS_ADDRESS gives it.
  const std::string& Address() const { return address_; }

 private:
  TempDir folder_;
  pid_t pid_ = 0;
  std::string address_;
};

// A program (`binary` with `args`) on `bus` that says "ready" on its
// standard output once it can be talked to; ended with the object.
class BusService {
 public:
  BusService(const PrivateBus& bus, const std::filesystem::path& binary,
             const std::vector<std::string>& args);
  ~BusService();
  BusService(const BusService&) = delete;
  BusService& operator=(const BusService&) = delete;

  bool Ready() const { return ready_; }

 private:
  pid_t pid_ = 0;
  bool ready_ = false;
};

}  // namespace folio::testing
