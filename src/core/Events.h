#pragma once
// The whole catalogue of bus events.
#include "core/AppEvents.h"
#include "core/BattleEvents.h"
#include "core/UnitEvents.h"
#include "core/LobbyEvents.h"
#include "core/QuestEvents.h"
