#pragma once
// URLs the current engine accepted for opening, in call order (nothing is started under test).
#include <string>
#include <vector>

namespace engine::testing {

class UrlRecorder {
 public:
  const std::vector<std::string>& opened() const;
  void clear();
};

}  // namespace engine::testing
