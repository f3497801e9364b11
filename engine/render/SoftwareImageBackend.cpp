/*
 * Opens its image renderer at the given size during construction.
 */
#include "engine/render/SoftwareImageBackend.h"

namespace engine {

SoftwareImageBackend::SoftwareImageBackend(int width, int height) { OpenImage(width, height); }

} // namespace engine
