// The Linux program's handler for an error that nothing catches, linked in
// place of the C++ runtime's own: that one names the error's type through the
// runtime's demangler, which would otherwise be the largest piece of the
// runtime in the program. This one says what the error says, and aborts.
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

[[noreturn]] void EndOnUnhandledError() noexcept {
  try {
    if (const std::exception_ptr error = std::current_exception()) std::rethrow_exception(error);
    std::fputs("paxte: ended without an error to report\n", stderr);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "paxte: ended by an unhandled error: %s\n", error.what());
  } catch (...) {
    std::fputs("paxte: ended by an unhandled error of no known kind\n", stderr);
  }
  std::abort();
}

}  // namespace

// The handler that std::terminate calls until std::set_terminate changes it:
// the runtime's variable, defined here so that its own definition, and the
// demangler that comes with it, stay out of the link.
namespace __cxxabiv1 {
extern std::terminate_handler __terminate_handler;
std::terminate_handler __terminate_handler = EndOnUnhandledError;
}  // namespace __cxxabiv1
