/*
 * Looks for a running event system among those that Scenes finds, and has an enabler activate the
 * owner of its own one when that search gives null.
 */
#include "framework/panels/EventSystem.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"

namespace framework {
namespace {

const DataTypes<EventSystem, EventSystemEnabler> kDataTypes;

} // namespace

EventSystem* EventSystem::Current() {
    const auto all = Use<Scenes>().FindAll<EventSystem>();
    const auto running = std::ranges::find_if(all, &EventSystem::IsRunning);
    return running == all.end() ? nullptr : *running;
}

void EventSystem::OnEnable() {
    Use<Widgets>();
}

void EventSystemEnabler::Describe(Fields& fields) {
    fields.Required("evenSystem", _evenSystem);
}

void EventSystemEnabler::Start() {
    // Current passes over systems that are not running, so the enabler's own inactive one does not
    // count here.
    if (!EventSystem::Current())
        _evenSystem->Owner().SetActive(true);
}

} // namespace framework
