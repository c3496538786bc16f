/*
 * Turns a level's image id into a sprite on the UI image, trying three sources in order: built-in
 * pictures, a stored file, then a download. The download saves to the very path showFile reads, so
 * its callback takes the same route as a stored file. Until a texture arrives, the image keeps
 * what it showed.
 */
#include "battle/units/BackgroundImageLoader.h"

#include <string_view>

#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/config/LevelAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"
#include "platform/FirebaseHelper.h"
#include "platform/LocalFileHelper.h"
#include "ui/LayoutFitters.h"

namespace game {

void BackgroundImageLoader::load(const LevelAsset& levelAsset) {
  const std::string_view id = levelAsset.imageId;
  if (id.starts_with(Texts::stageImageBuiltInMarker)) {
    showTexture(ResourceLoader::getBackgroundImageGirl(id.substr(Texts::stageImageBuiltInMarker.size())));
    return;
  }
  const std::string fileName = std::string(id) + std::string(Texts::stageImageExtension);
  // Relative to the data folder: the stored-file check and showFile take it in this form, while
  // the download needs the full savePath.
  const std::string shortPath = engine::Files::combine(Texts::stageImageFolder, fileName);
  if (LocalFileHelper::doesFileExist(shortPath)) {
    engine::log::info(std::string(Texts::stageImageStored) + std::string(id));
    showFile(shortPath);
    return;
  }
  engine::log::info(std::string(Texts::stageImageMissing) + std::string(id));
  LocalFileHelper::ensureFolderExists(Texts::stageImageFolder);
  const std::string remotePath =
      std::string(Texts::stageImageRemotePrefix) + std::string(id) + std::string(Texts::stageImageExtension);
  const std::string savePath = engine::Files::combine(engine::Application::persistentDataPath(), shortPath);
  engine::trace::emit(Texts::traceStageImageDownload, {{"remote", remotePath}, {"save", savePath}});
  // The download may finish after load has returned, so the callback holds the loader weakly and
  // captures its own copy of shortPath.
  FirebaseHelper::downloadFile(remotePath, savePath,
                               engine::bindWeak(engine::Ref<BackgroundImageLoader>(*this),
                                                [shortPath](BackgroundImageLoader& self) { self.showFile(shortPath); }));
}

void BackgroundImageLoader::showFile(const std::string& shortPath) {
  const auto bytes =
      engine::Files::readAllBytes(engine::Files::combine(engine::Application::persistentDataPath(), shortPath));
  if (!bytes) return;
  if (std::shared_ptr<engine::Texture> texture = engine::Texture::fromEncoded(*bytes, shortPath))
    showTexture(std::move(texture));
}

void BackgroundImageLoader::showTexture(std::shared_ptr<const engine::Texture> texture) {
  // Covers a built-in picture that was not found as well; the current sprite and its fit stay as
  // they are.
  if (!texture) return;
  // A sprite over the whole texture with its pivot at the centre; a sprite only reads its texture.
  if (engine::Image* target = image.get())
    target->setSprite(engine::Sprite::create(std::const_pointer_cast<engine::Texture>(std::move(texture))));
  // Fitted after the sprite is set, so that the fitter can work from the new picture.
  if (ImageSizeFitter* fitter = sizeFitter.get()) fitter->fit();
}

}  // namespace game
