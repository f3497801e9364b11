#include "game/squad/CharacterState.h"

// The names are constants in the header; this unit keeps the class's pair complete and
// checks at build time that the tables hold what the rigs expect.
namespace game {

static_assert(CharacterState::Dances.size() == 6);
static_assert(CharacterState::Attack.front() == "attack");

} // namespace game
