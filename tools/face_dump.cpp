// Writes the faces the launcher shows, composed by its own code from the
// built-in pictures: the reference images of the window tests and the
// pictures of the README.
//
//   face_dump main [song=N] [mode=N] [rank=N] [edition=N] [about]
//                  [status=ready|none|rec] [lists=DIR] OUT.ppm
//   face_dump songs edition=N OUT.ppm
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "tools/faces.h"
#include "tools/image_files.h"

namespace {

using paxte::PaxteError;
using paxte::tools::MainChoice;

// Printed on stderr when there are too few arguments, and again after every error message.
constexpr const char* kUsage =
    "usage: face_dump main [song=N] [mode=N] [rank=N] [edition=N] [about]\n"
    "                      [status=ready|none|rec] [lists=DIR] OUT.ppm\n"
    "       face_dump songs edition=N OUT.ppm\n";

// from_chars must consume the whole text: "12x" stops at the x and is refused, and an empty text
// or a value outside the int32 range is refused too.
std::int32_t Number(std::string_view key, std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw PaxteError("\"" + std::string(key) + "=" + std::string(text) + "\" is not a number.");
  }
  return value;
}

// The command line names a choice by its stored number; one outside the
// choices is refused here, before it could reach a table.
template <class Choice>
Choice ChoiceNumber(std::string_view key, std::string_view text, std::int32_t last) {
  // For example, rank=6 with last 5 is refused before the cast, so no enum value outside 1..last
  // is ever made.
  const std::int32_t n = Number(key, text);
  if (n < 1 || n > last) {
    throw PaxteError("\"" + std::string(key) + "=" + std::string(text) + "\": the " +
                     std::string(key) + " is 1 to " + std::to_string(last) + ".");
  }
  return static_cast<Choice>(n);
}

paxte::ChartStatus Status(std::string_view text) {
  if (text == "ready") return paxte::ChartStatus::Ready;
  if (text == "none") return paxte::ChartStatus::None;
  if (text == "rec") return paxte::ChartStatus::NotReady;
  throw PaxteError("\"status=" + std::string(text) + "\": the status is ready, none or rec.");
}

// Arguments are applied in order, so a repeated key keeps its last value: "song=3 song=7" leaves
// song 7.
void Apply(MainChoice& c, std::string_view arg) {
  if (arg == "about") {
    c.about = true;
    return;
  }
  // Only the first '=' splits the argument, so "lists=a=b" names the folder "a=b".
  const std::size_t eq = arg.find('=');
  if (eq == std::string_view::npos) throw PaxteError("Unknown argument \"" + std::string(arg) + "\".");
  const std::string_view key = arg.substr(0, eq);
  const std::string_view value = arg.substr(eq + 1);
  if (key == "song") c.song = Number(key, value);
  else if (key == "mode") c.mode = ChoiceNumber<paxte::Mode>(key, value, 3);
  else if (key == "rank") c.rank = ChoiceNumber<paxte::Rank>(key, value, 5);
  else if (key == "edition") c.edition = ChoiceNumber<paxte::Edition>(key, value, 3);
  else if (key == "status") c.status = Status(value);
  else if (key == "lists") c.listsDir = std::string(value);
  else throw PaxteError("Unknown argument \"" + std::string(arg) + "\".");
}

paxte::Bitmap Compose(std::string_view what, const std::vector<std::string_view>& args) {
  MainChoice choice;
  for (const std::string_view arg : args) Apply(choice, arg);
  if (what == "main") return paxte::tools::ComposeMainChoice(choice);
  if (what == "songs") {
    // The song screen allows exactly one argument, and it may not be lists, status or about.
    if (args.size() != 1 || choice.listsDir || choice.status || choice.about) {
      throw PaxteError("The song screen takes only edition=N.");
    }
    // ComposeSongScreen checks the edition again itself, so an edition that never went through
    // ChoiceNumber is refused there as well.
    return paxte::tools::ComposeSongScreen(choice.edition);
  }
  throw PaxteError("Unknown face \"" + std::string(what) + "\": main or songs.");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    // The arguments are everything between the face name and the last argument, which is always
    // taken as the output file; "face_dump main out.ppm" passes none, so every default applies.
    const std::vector<std::string_view> args(argv + 2, argv + argc - 1);
    paxte::tools::WriteImage(argv[argc - 1], Compose(argv[1], args));
    return 0;
  } catch (const std::exception& e) {
    // Any failure, whether a PaxteError from parsing or composing or any other std::exception,
    // ends with exit code 1 and the usage text; code 2 is kept for too few arguments.
    std::fprintf(stderr, "face_dump: %s\n%s", e.what(), kUsage);
    return 1;
  }
}
