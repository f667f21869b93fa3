#include "engine/core/Engine.h"

int main() {
    engine::Engine engine;
    engine.Step();
}
