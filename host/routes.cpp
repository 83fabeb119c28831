/*
 * Passes one router and one guard to each feature's register function in turn, so a single call
 * sets up them all.
 */
#include "routes.h"

#include "bindings_api.h"
#include "game_bindings_api.h"
#include "input_stream.h"
#include "settings_api.h"
#include "store.h"
#include "system_words.h"

void registerRoutes(Router& router, const Guard& guard) {
  registerSC(router, guard);
  registerGameBindings(router, guard);
  registerStore(router, guard);
  registerSettings(router, guard);
  registerInputStream(router, guard);
  registerSystem(router, guard);
}
