/*
 * Requests one picture under a relative path that serves both as its name in the store and as its
 * place below the data folder.
 */
#include "battle/units/DownloadBehaviour.h"

#include "battle/units/Texts.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "platform/FirebaseHelper.h"

namespace game {

void DownloadBehaviour::start() { startRoutine(download()); }

engine::Routine DownloadBehaviour::download() {
  const std::string path =
      engine::Files::combine(Texts::stageImageFolder, imageId + std::string(Texts::stageImageExtension));
  FirebaseHelper::downloadFile(path, engine::Files::combine(engine::Application::persistentDataPath(), path), nullptr);
  // This await makes the function a coroutine, which its Routine result needs.
  co_await engine::nextFrame();
}

}  // namespace game
