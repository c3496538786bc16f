#pragma once
// The unit, weapon, pick-up and model templates of the battle, built from descriptors under
// Templates/ in the resources root. One descriptor names its class, the template paths it is
// registered under, its tag and layer, colliders, centre point, weapons and plain-shape look;
// the class's own builder adds the components and links what the class needs. A descriptor that
// does not fit fails start-up with a line naming its file and JSON pointer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::TemplateDescriptors {

/// The descriptor files read at start-up, in order.
std::vector<std::string> shippedFiles();
/// Reads one descriptor file (a JSON array) and registers each template; the first fault as
/// "file /pointer: reason", nothing registered then.
std::optional<std::string> registerFile(std::string_view fileName, std::string_view text);
/// Reads and registers every shipped file from the resources root; the first fault, logged.
std::optional<std::string> registerShipped(const std::string& assetsRoot);
/// The class names a descriptor may give.
std::vector<std::string_view> classNames();

}  // namespace game::TemplateDescriptors
