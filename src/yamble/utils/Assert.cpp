/*
 * Builds the line for a failed assertion and sends it to the run's log, or to stderr when no run
 * exists.
 */
#include "yamble/utils/Assert.h"

#include <iostream>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Yamble::Core {

void Assert::Report(std::string_view err, const Engine::SceneObject* go) {
    std::string line = "assertion failed: ";
    line.append(err);
    // Adds the object's path in brackets.
    if (go) line.append(" (").append(go->Path()).append(")");
    if (Engine::Runtime::Exists())
        Engine::Runtime::Current().log.Error(line);
    else
        std::cerr << line << '\n';
}

}  // namespace Yamble::Core
