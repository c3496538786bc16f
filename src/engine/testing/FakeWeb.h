#pragma once
// The test side of the fake web transport (Fixture::web()): scripts answers and reads what the
// game sent. Acts on the fake transport of the current engine.
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/io/WebFakeTransport.h"

namespace engine::testing {

class FakeWeb {
 public:
  /// The engine's fake transport (installed afresh when another transport is in use).
  web::FakeTransport& transport();
  void respond(std::string pattern, int status, std::string body = {}, int afterFrames = 0) {
    transport().respond(std::move(pattern), status, std::move(body), afterFrames);
  }
  void failConnection(std::string pattern, int afterFrames = 0) {
    transport().failConnection(std::move(pattern), afterFrames);
  }
  void noAnswer(std::string pattern) { transport().noAnswer(std::move(pattern)); }
  const std::vector<web::RecordedRequest>& requests() { return transport().requests(); }
  int count(std::string_view pattern) { return transport().count(pattern); }
};

}  // namespace engine::testing
