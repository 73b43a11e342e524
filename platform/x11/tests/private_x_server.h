#pragma once

#include <sys/types.h>

#include <string>

struct _XDisplay;

namespace paxte::x11 {

// An Xvfb of 1280 x 1024 of the test's own, on a display it picks itself (so a display held
// by anyone else is never taken for it), ended with the object. Throws
// std::runtime_error when it cannot be started.
class PrivateXServer {
 public:
  PrivateXServer();
  ~PrivateXServer();
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  // ":N".
  const std::string& Name() const { return name_; }

  // A connection to it, or null. A server that has just told its number, on
  // a machine busy with others starting and ending, may refuse the first
  // tries for a moment, so it is tried again for a few seconds.
  _XDisplay* Open() const;

 private:
  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace paxte::x11
