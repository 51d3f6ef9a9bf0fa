#pragma once

#include "multiplayer/Remote.h"

// What the running game shows.
remote::View CurrentView();
