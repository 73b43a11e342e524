#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// One resource looked up in the text of an X resource database, as xrdb
// stores it in the root window's RESOURCE_MANAGER property, with the
// resource manager's rules: comments, tight (.) and loose (*) bindings, "?"
// for any one component, value escapes and continued lines, and which entry
// wins. Reads the text alone: no locale database is loaded, no server asked.
namespace paxte::x11 {

// The value of the best entry for the resource named `names` of classes
// `classes` (one of each per level, as many of both), or nothing when no
// entry matches. Of entries that match equally well, the later one counts.
std::optional<std::string> FindResource(std::string_view database,
                                        std::span<const std::string_view> names,
                                        std::span<const std::string_view> classes);

}  // namespace paxte::x11
