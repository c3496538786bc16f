#pragma once
// BackgroundImageLoader: shows a stage's picture in a UI image. The picture is built in (its id
// starts with the built-in marker) or a file in the stage-picture folder of the app's data folder,
// which the cloud store is asked for when it is missing. It keeps no battle state: the lobby's
// travel rows use it too.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace game {

class ImageSizeFitter;
class LevelAsset;

class BackgroundImageLoader : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<ImageSizeFitter> sizeFitter;

  /// Shows the picture named by levelAsset.imageId. A picture that is missing or cannot be read
  /// changes nothing.
  void load(const LevelAsset& levelAsset);

 private:
  /// The file at shortPath under the data folder, decoded; nothing when it cannot be read.
  void showFile(const std::string& shortPath);
  void showTexture(std::shared_ptr<const engine::Texture> texture);
};

}  // namespace game
