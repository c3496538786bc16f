#pragma once
// The cloud file store's facade. The game ships without a cloud store: every operation is empty,
// nothing is downloaded or uploaded and no completion is ever called.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace game {

class FirebaseHelper {
 public:
  using Done = std::function<void()>;
  using BytesDone = std::function<void(const std::vector<std::uint8_t>&)>;

  /// Called once at app start.
  static void init() {}
  static void downloadFile(std::string_view /*shortFirebasePath*/, std::string_view /*savePath*/, const Done& /*onComplete*/) {}
  static void downloadFileInByte(std::string_view /*shortFirebasePath*/, const BytesDone& /*onComplete*/) {}
  static void uploadToFirebaseStorage(std::string_view /*filePath*/, std::string_view /*destination*/, const Done& /*onComplete*/) {}
  static constexpr bool firebaseAvailable() { return false; }
};

}  // namespace game
