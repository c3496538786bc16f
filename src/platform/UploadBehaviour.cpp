#include "platform/UploadBehaviour.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/io/Files.h"
#include "platform/FirebaseHelper.h"
#include "platform/Texts.h"

namespace game {

void UploadBehaviour::start() { startRoutine(coroutineUpload()); }

engine::Routine UploadBehaviour::coroutineUpload() {
  if (!engine::Files::directoryExists(folderPath)) {
    engine::log::warning(std::string(Texts::uploadLogPrefix) + std::string(Texts::uploadNoFolder) + folderPath);
    co_return;
  }
  for (const std::string& name : engine::Files::listFiles(folderPath)) {
    auto done = std::make_shared<bool>(false);
    FirebaseHelper::uploadToFirebaseStorage(engine::Files::combine(folderPath, name),
                                            std::string(Texts::cloudFolderPrefix) + name, [done] { *done = true; });
    // Made before the wait, not inside it: GCC 12 destroys a lambda temporary of a co_await twice.
    auto uploaded = engine::until([done] { return *done; });
    co_await uploaded;
  }
}

}  // namespace game
