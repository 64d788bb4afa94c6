// An upward include, for the test of the layer check.
#pragma once

#include "play/game.h"
