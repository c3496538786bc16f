#pragma once
// The lobby's start-up steps. Two queuers put the daily login reward and the rating request on the
// popup queue 0.5 s after the lobby starts; the registrars hand their steps (the page tutorials and
// the enhancement guide) to StartupMetaMediator, which 1 s after the start drops those that do not
// apply, orders the rest and queues them. Each runs once per lobby start.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/AsyncRunner.h"
#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/EnumNames.h"

namespace game {

enum class StartupStepId : std::int32_t {
  TutorialPageBuild = 0,
  EnhancementGuide = 1,
  TutorialPageRelic = 2,
  TutorialPageHero = 3,
};

class StartupMetaMediator : public SingletonBehaviour<StartupMetaMediator> {
 public:
  static constexpr float processDelay = 1.f;
  using Entry = std::pair<StartupStepId, std::shared_ptr<AsyncRunner>>;

  /// The registered steps in registration order, one per id.
  std::vector<Entry> mapRunner;
  /// The steps to queue.
  std::vector<std::shared_ptr<AsyncRunner>> orderedRunners;

  /// Adds the step under its id; a second registration under an id is refused (the first stays).
  bool registerStartup(StartupStepId id, std::shared_ptr<AsyncRunner> runner);
  void processRegistrations();
  void validatePredicates();
  void buildOrderedList();
  void enqueueAll();
  bool contains(StartupStepId id) const;

 protected:
  void start() override;

 private:
  bool processed_ = false;
};

/// The scene component of one start-up step.
class StartupRegistrar : public engine::Behaviour {
 public:
  /// Registers when the component starts.
  bool registerOnAwake = true;

  virtual std::shared_ptr<AsyncRunner> getRunner() = 0;
  virtual StartupStepId getId() const = 0;
  void registerStep();

 protected:
  void start() override;
};

/// The build-page tutorial: shown at once, it holds the queue until the next building is equipped.
class MetaTutorialPageBuild : public StartupRegistrar, public IEventListener<OnEquippedBuilding> {
 public:
  std::function<void()> pendingComplete;

  std::shared_ptr<AsyncRunner> getRunner() override;
  StartupStepId getId() const override { return StartupStepId::TutorialPageBuild; }
  void onEvent(OnEquippedBuilding event) override;

 protected:
  void onEnable() override;
  void onDisable() override;
};

/// The enhancement guide after a lost game.
class MetaEnhancementGuide : public StartupRegistrar {
 public:
  std::shared_ptr<AsyncRunner> getRunner() override;
  StartupStepId getId() const override { return StartupStepId::EnhancementGuide; }
};

class MetaTutorialPageRelic : public StartupRegistrar {
 public:
  std::shared_ptr<AsyncRunner> getRunner() override;
  StartupStepId getId() const override { return StartupStepId::TutorialPageRelic; }
};

class MetaTutorialPageHero : public StartupRegistrar {
 public:
  std::shared_ptr<AsyncRunner> getRunner() override;
  StartupStepId getId() const override { return StartupStepId::TutorialPageHero; }
};

/// From the second app session on: queues the daily login reward when one is available.
class StartupPopupQueuingMeta : public engine::Behaviour {
 public:
  static constexpr float queueDelay = 0.5f;

 protected:
  void start() override;

 private:
  engine::Routine coroutineQueingPopups();
};

/// After a won game: queues the rating popup when a rating may be asked today.
class ShowingRatingMeta : public engine::Behaviour {
 public:
  static constexpr float queueDelay = 0.5f;

 protected:
  void start() override;

 private:
  engine::Routine coroutineQueingPopups();
};

namespace StartupMeta {
/// Adds the mediator, the registrars (build, guide, relic, hero) and the two queuers to root.
void addComponents(engine::SceneObject& root);
}  // namespace StartupMeta

}  // namespace game

ENGINE_ENUM_NAMES(game::StartupStepId, TutorialPageBuild, EnhancementGuide, TutorialPageRelic, TutorialPageHero);
