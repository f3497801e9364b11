/*
 * Stores and finds the play context in the scene under the type PlayContext, so Set and Of must
 * name that same type.
 */
#include "game/framework/PlayContext.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace game {

PlayContext *PlayContext::Of(const engine::Component &from) { return Of(from.GetScene()); }

PlayContext *PlayContext::Of(const engine::Scene &scene) { return scene.GetContext<PlayContext>(); }

void PlayContext::Set(engine::Scene &scene, PlayContext *context) { scene.SetContext<PlayContext>(context); }

} // namespace game
