#pragma once

namespace paxte::x11 {

// SIGTERM (logout, shutdown, kill), SIGINT and SIGHUP (the terminal it was
// started from closes; some session managers) become a close request: the
// handler only writes a byte to a pipe, which the event loop polls beside the
// X connection. One set per process; the old handlers come back on
// destruction.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // Readable once a signal has arrived.
  int Fd() const { return read_; }
  // Empties the pipe; true when a signal had arrived.
  bool Take();

 private:
  int read_ = -1;
  int write_ = -1;
};

}  // namespace paxte::x11
