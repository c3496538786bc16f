#pragma once
// Downloads into local files: a file, a text file, an audio clip and a texture. Each operation is a
// routine the caller runs on a scene object of its own; it makes one GET request and no retries.
// Only a complete 2xx answer counts: any other ending (error status, connection error, a body cut
// short or over the engine's cap) logs, answers false or null and leaves the local file as it was.
// The file is written atomically, and only inside the data folder (LocalFileHelper::writablePath).
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AudioClip;
class Routine;
class Texture;
namespace web {
class Request;
}
}  // namespace engine

namespace game::WebDownloader {

/// Called once with the request, just before it is sent; the caller may keep it to read progress.
using Progress = std::function<void(const std::shared_ptr<engine::web::Request>&)>;

/// onComplete(true) once the answer is saved (an empty answer writes nothing); false otherwise.
engine::Routine download(std::string url, std::string filePath, std::function<void(bool)> onComplete,
                         Progress onProgress = {});
/// onComplete(the text) once it is saved; none otherwise.
engine::Routine downloadTextFile(std::string url, std::string filePath,
                                 std::function<void(const std::optional<std::string>&)> onComplete,
                                 Progress onProgress = {});
/// onComplete(the clip) once the bytes are saved; null otherwise.
engine::Routine downloadAudio(std::string url, std::string filePath,
                              std::function<void(std::shared_ptr<engine::AudioClip>)> onComplete,
                              Progress onProgress = {});
/// onComplete(the texture): a PNG is saved as it came; an image of another format is passed on
/// without writing. Null when the download or the image fails.
engine::Routine downloadTexture(std::string url, std::string filePath,
                                std::function<void(std::shared_ptr<engine::Texture>)> onComplete);

}  // namespace game::WebDownloader
