#pragma once

#include "playtest/Steering.h"

namespace playtest {

/// Plays as an attentive child might. It makes up its mind about four times a second, and never knows what the hunter
/// is after or which item is a friend. Hiding, it keeps out of the fans, fetches keys and frees friends; hunting, it
/// tries the nearest thing that it has not yet tried, and leaves for later one that it gets no nearer to.
class CarefulPlayer {
public:
    explicit CarefulPlayer(Session& session);

    /// Runs one frame of a match.
    void Step();

private:
    // Each gives the place to make for, or nothing to stand still.
    std::optional<Vector3> Hide();
    std::optional<Vector3> Seek();
    std::optional<Vector3> Errand();
    std::optional<Vector3> Retreat() const;

    Vector3 Position() const { return Flat(_world.Steered()->Position()); }
    Vector3 HunterPosition() const { return Flat(_world.Hunter()->View()->Transform().Position()); }
    std::optional<Vector3> Nearest(const Places& places) const;
    bool IsHunterComing() const;
    bool IsWatched(Vector3 place, EDetectionCameraType by, float margin) const;
    bool IsSafe(const Route& route, float metres) const;
    Vector3 RoundDecoys(Vector3 place) const;

    Session& _session;
    World _world;
    RandomGenerator _random;
    std::optional<Vector3> _destination;
    Vector3 _hunterWasAt = kZero;
    double _fleesUntil = 0;
    double _nextDecision = 0;
    double _lastMoved = 0;
    double _lastProgress = 0;
    struct Headway {
        Vector3 target;
        float closest; // The shortest walk to it so far.
        double since; // When that was.
    };
    std::optional<Headway> _headway; // Towards what it hunts.
    std::vector<std::pair<Vector3, double>> _putAside; // What it has given up on for now, and until when.
};

} // namespace playtest
