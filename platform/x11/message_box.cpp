#include "platform/x11/message_box.h"

#include <stdexcept>

namespace paxte::x11 {

void RunMessageBox(const MessageBoxHost&, const std::string&, const std::string&) {
  throw std::runtime_error("no box yet");
}

}  // namespace paxte::x11
