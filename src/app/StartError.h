#pragma once

#include "backend/net/HostedServer.h"

// Why the game cannot start, in one line.
using StartError = backend::StartError;
