/*
 * Registers the scene component and data types under their names, and brings the shared services
 * to their starting state.
 */
#include "sdk/core/scene/module.h"

#include "sdk/core/effects/pelko_outline.h"
#include "sdk/core/scene/data_bank/module.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"
#include "sdk/core/scene/loading/loading_manager.h"
#include "sdk/core/scene/pool/pelko_pool.h"
#include "sdk/core/scene/pool/pool_manager.h"
#include "sdk/core/scene/pool/poolable_particle.h"
#include "sdk/core/scene/state_machine/module.h"
#include "sdk/core/windows/module.h"

namespace sdk {

// The data bank, windows and state machine register their own types through the calls at the end.
void RegisterSceneBlockTypes() {
  engine::RegisterType<PoolManager>("PoolManager");
  engine::RegisterType<PoolableGameObject>("PoolableGameObject");
  engine::RegisterType<LevelInfo>("LevelInfo");
  engine::RegisterType<LevelCollection>("LevelCollection");
  engine::RegisterType<LoadingManager>("LoadingManager");
  engine::RegisterType<PoolableParticle>("PoolableParticle");
  engine::RegisterType<PelkoOutline>("PelkoOutline");
  RegisterDataBankTypes();
  RegisterWindowTypes();
  GameState::RegisterStateMachineTypes();
}

void StartSceneBlocks() {
  // Pools register themselves as their managers are created, so this must come before any scene.
  // Clearing later would forget live pools, and the next spawn would make a second one.
  PelkoPool::Init();
  EventProvider<>::Initialise();
  Blackboard::LoadAll();
  LoadingManager::CreateAtStartUp();
}

}  // namespace sdk
