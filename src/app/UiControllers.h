/*
 * Declares the two functions that add popup and screen controllers to a container.
 */
#pragma once

#include "engine/di/Container.h"

namespace app {

void RegisterPopupControllers(engine::ContainerBuilder& builder);
void RegisterScreenControllers(engine::ContainerBuilder& builder);

} // namespace app
