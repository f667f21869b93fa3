#pragma once

#include "services/Prelude.h"

namespace ui {
using namespace services;
} // namespace ui
