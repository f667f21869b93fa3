/*
 * Subscribes the checker to the logger's messages and ties that subscription to _listening, which
 * Dispose ends.
 */
#include "framework/persistence/CrashChecker.h"

#include "engine/core/Engine.h"

namespace framework {

void CrashChecker::Initialize() {
    const Observable<LogMessage> messages = Engine::Current().GetLogger().OnMessage();
    messages.Subscribe([this](const LogMessage& message) { OnLogMessageReceived(message); }).AddTo(_listening);
}

} // namespace framework
