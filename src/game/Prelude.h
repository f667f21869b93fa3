#pragma once

#include "framework/Prelude.h"

namespace game {
using namespace framework;
}
