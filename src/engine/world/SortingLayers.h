#pragma once
// Named sorting layers, in draw order. "Default" always exists.
#include <string>
#include <string_view>
#include <vector>

namespace engine::SortingLayers {

/// Defines the layers (in draw order) at start-up; "Default" is kept where listed, else first.
void define(const std::vector<std::string>& namesInDrawOrder);
/// Draw index of a name; an unknown name gives Default's index and a warning.
int indexOf(std::string_view name);
bool exists(std::string_view name);
const std::vector<std::string>& names();

}  // namespace engine::SortingLayers
