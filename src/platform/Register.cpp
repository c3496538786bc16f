/*
 * Registers one scene whose builder calls KelvaneSDK::createStartupObject() first, then makes the
 * object that carries the KelvaneSDKDemo panel with its hasTestWeb flag on.
 */
#include "platform/Register.h"

#include <string>

#include "engine/core/Scene.h"
#include "platform/sdk/DemoTexts.h"
#include "platform/sdk/KelvaneSDK.h"
#include "platform/sdk/KelvaneSDKDemo.h"

namespace game {

void registerSdkTestPanel() {
  engine::SceneManager::registerScene(std::string(DemoTexts::sceneName), [](engine::Scene&) {
    KelvaneSDK::createStartupObject();
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::create(std::string(DemoTexts::objectName));
    obj->addComponent<KelvaneSDKDemo>().hasTestWeb = true;
  });
}

}  // namespace game
