/*
 * Plays the game by steering towards one destination at a time. Step runs the whole: at intervals
 * like a person's reactions it asks Seek or Hide for a new destination, and between those
 * decisions it keeps steering to the last one. Hiding weighs being watched first, then a close
 * hunter, then errands, and last the need to move before standing still is heard. Distances to
 * walk are mostly measured along routes, not straight lines. Clocks kept between decisions stop
 * the player from dithering or waiting for ever.
 */
#include "playtest/CarefulPlayer.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "game/settings/HideModeSettingsDatabase.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "game/views/CircleTimerView.h"

namespace playtest {
namespace {

// Seconds.
constexpr float kQuickestReaction = 0.18f, kSlowestReaction = 0.32f;
// The first is how long before the noise limit to start moving, the second how long to wait for a
// static camera, the third how long one fright lasts.
constexpr float kFidgetBeforeNoise = 2, kPatienceAtACamera = 4, kFlight = 1.2f;
constexpr float kPatienceWhenHunting = 4, kPutAside = 15;
// Metres.
constexpr float kMargin = 0.7f, kLookAhead = 1.6f, kTooClose = 3.5f, kErrandClearance = 5, kRetreat = 4;
// Within this walk of the hunter, the player backs off once he comes nearer or no errand will do.
constexpr float kWary = 8;
constexpr float kDecoyClearance = 1.1f;
// Getting nearer by less than the first is no progress; targets closer together than the second
// count as one.
constexpr float kHeadway = 0.3f, kSamePlace = 1;

} // namespace

CarefulPlayer::CarefulPlayer(Session& session)
    : _session(session), _world(session),
      _random(Engine::Current().Options().seed * 977 + static_cast<std::uint64_t>(FrameCount())) {}

void CarefulPlayer::Step() {
    const bool canSteer = _world.Steered() && _world.Hunter() && _world.State() != EGameState::WaitingForChoiceMode &&
                          _world.State() != EGameState::PreparingForSeekMode;
    if (!canSteer) {
        _session.Up();
        return;
    }
    if (Now() >= _nextDecision) {
        _nextDecision = Now() + _random.Range(kQuickestReaction, kSlowestReaction);
        _destination = _world.IsSeeking() ? Seek() : Hide();
        // Stored after the decision, so that IsHunterComing, called from Hide, compares with where
        // he was one decision ago.
        _hunterWasAt = HunterPosition();
    }
    if (!_destination)
        _session.Up();
    else if (!SteerTowards(_session, *_destination))
        _lastMoved = Now();
}

std::optional<Vector3> CarefulPlayer::Seek() {
    if (_world.Hunter()->View()->GetCircleTimerView().Owner().IsActive()) {
        // Time spent waiting here must not count as failing to get nearer to the target.
        _headway.reset();
        return std::nullopt;
    }
    Places suspects = _world.Items();
    for (const IHidingBotModel* bot : _world.Bots())
        if (!bot->View()->IsFounded())
            suspects.push_back(bot->View()->Transform().Position());
    // The way round an obstacle that the navigation mesh gives can flip from one side to the other at every step. A
    // person who gets no nearer tries something else for a while.
    std::erase_if(_putAside, [now = Now()](const auto& aside) { return now > aside.second; });
    Places untried = suspects;
    std::erase_if(untried, [this](Vector3 place) {
        // Matches by place, not by friend, so one that has moved a metre or more from the spot is
        // open to try again.
        return std::ranges::any_of(_putAside,
                                   [&](const auto& aside) { return Distance(aside.first, place) < kSamePlace; });
    });
    // When everything has been put aside, all suspects are back in play, rather than leaving the
    // player idle.
    std::optional<Vector3> target = Nearest(untried.empty() ? suspects : untried);
    if (!target)
        return std::nullopt;
    const float walk = Route(Position(), *target).Length();
    // Restarts the clock for a new target or for real progress: with a closest walk of 6 m, 5.8 m
    // changes nothing but 5.6 m does.
    if (!_headway || Distance(_headway->target, *target) > kSamePlace || walk < _headway->closest - kHeadway) {
        _headway = Headway{*target, walk, Now()};
    } else if (Now() - _headway->since > kPatienceWhenHunting) {
        // The target is still returned this once; the next decision is the first to pass over it.
        _putAside.emplace_back(*target, Now() + kPutAside);
        _headway.reset();
    }
    return target;
}

std::optional<Vector3> CarefulPlayer::Hide() {
    if (_world.State() != EGameState::PlayingHideMode) {
        // Keeps the patience for static cameras from running out before play has begun.
        _lastProgress = Now();
        return Route(Position(), HunterPosition()).Length() < 3 * kTooClose ? Retreat() : std::nullopt;
    }
    // Standing still is safe even in the fan; it is only heard if it lasts.
    const float heardAfter = _world.Get<IHideModeSettingsDatabase>().TimeInStaticForHunterToHear();
    // If standing were heard after 5 seconds, this would turn true after 3.
    const bool mustFidget = Now() - _lastMoved > heardAfter - kFidgetBeforeNoise;
    // Normally the player freezes a little before the edge of the hunter's fan. When a move is due
    // the margin drops to 0, so only being truly inside still holds them.
    if (IsWatched(Position(), EDetectionCameraType::Hunter, mustFidget ? 0 : kMargin))
        return std::nullopt;
    const float distance = Route(Position(), HunterPosition()).Length();
    // The flight outlasts the decision that began it, so the player does not turn back as soon as
    // the distance passes the limit.
    if (distance < kTooClose || (distance < kWary && IsHunterComing()))
        _fleesUntil = Now() + kFlight;
    if (Now() < _fleesUntil)
        return Retreat();

    if (const auto errand = Errand()) {
        const Route route(Position(), *errand);
        const bool waitedEnough = Now() - _lastProgress > kPatienceAtACamera;
        const bool passesHim = Route(route.After(kRetreat), HunterPosition()).Length() < kErrandClearance;
        // The hunter's view always bars the way, but a static camera does so only until patience
        // runs out.
        if (!passesHim && IsSafe(route, kLookAhead) &&
            (waitedEnough || !IsWatched(route.After(kLookAhead), EDetectionCameraType::Static, kMargin / 2))) {
            // Only a clear way resets the clock. Once the player has chosen to cross a camera's
            // view, waitedEnough stays true and they do not stop halfway.
            if (!IsWatched(route.After(kLookAhead), EDetectionCameraType::Static, kMargin / 2))
                _lastProgress = Now();
            // When a move is due, an errand a metre away or less is passed over for a retreat.
            if (!mustFidget || route.Length() > 1)
                return RoundDecoys(*errand);
        }
    }
    return mustFidget || distance < kWary ? Retreat() : std::nullopt;
}

std::optional<Vector3> CarefulPlayer::Errand() {
    const IPlayerModel& player = *_world.Player();
    const auto nearestClear = [this](Places places) {
        // Works on its own copy of the list, so the caller's places remain whole.
        std::erase_if(places, [this](Vector3 place) { return Distance(place, HunterPosition()) < kErrandClearance; });
        return Nearest(places);
    };
    const bool leads = player.FollowingHidingBotModel() &&
                       player.FollowingHidingBotModel()->Step().Value() == EHidingBotBehaviourStep::FollowPlayer;
    // With something to bring home no other errand is considered: if the hunter is near the zone,
    // the answer is none.
    if (leads || player.TryGetAlphabetBonus())
        return Distance(*_world.Zone(), HunterPosition()) < kWary ? std::nullopt : _world.Zone();

    Places cages;
    for (const IHidingBotModel* bot : _world.Bots())
        if (bot->View()->Cage().Owner().IsActiveInHierarchy())
            cages.push_back(bot->View()->Transform().Position());
    // The order is the priority: a far cage comes before a near coin, and coins count only if no
    // cage or key is clear of the hunter.
    for (const Places& places : {cages, _world.Keys(), _world.Coins()})
        if (const auto place = nearestClear(places))
            return place;
    return std::nullopt;
}

// The nearby place that is the longest walk from the hunter, among those that can be reached unseen.
std::optional<Vector3> CarefulPlayer::Retreat() const {
    std::optional<Vector3> best;
    float bestDistance = 0;
    // Tries twelve directions, 30 degrees apart.
    for (int yaw = 0; yaw < 360; yaw += 30) {
        const Route route(Position(), Position() + DirectionOfYaw(static_cast<float>(yaw)) * kRetreat);
        const Vector3 place = route.After(kRetreat);
        const float distance = Route(place, HunterPosition()).Length();
        const bool isSafe = _world.State() != EGameState::PlayingHideMode || IsSafe(route, kRetreat);
        // A route of a metre or less means that direction is as good as blocked. On equal
        // distances the first direction found stays.
        if (route.Length() > 1 && distance > bestDistance && isSafe) {
            best = place;
            bestDistance = distance;
        }
    }
    return best ? std::optional(RoundDecoys(*best)) : std::nullopt;
}

std::optional<Vector3> CarefulPlayer::Nearest(const Places& places) const {
    const auto nearest =
        std::ranges::min_element(places, {}, [this](Vector3 place) { return Route(Position(), place).Length(); });
    // An empty list gives its end, which must not be dereferenced.
    return nearest == places.end() ? std::nullopt : std::optional(*nearest);
}

bool CarefulPlayer::IsHunterComing() const {
    // Both routes end at the player's present position, so the player's own steps do not look like
    // his approach. The 0.2 m ignores small shifts.
    return Route(HunterPosition(), Position()).Length() < Route(_hunterWasAt, Position()).Length() - 0.2f;
}

// What the fans and circles on the screen show, widened by a margin.
bool CarefulPlayer::IsWatched(Vector3 place, EDetectionCameraType by, float margin) const {
    const float circle = _world.Get<IHunterSettingsDatabase>().DetectingCircleRadius();
    return std::ranges::any_of(_world.Cameras(), [&](const DetectionCameraInfo* camera) {
        const Vector3 eye = camera->transform->Position(), way = Flat(place - eye);
        const float distance = Length(way);
        // Metres along the arc from the fan's edge, negative inside it. For a 60 degree fan, a
        // place 40 degrees off and 5 m away is 10 degrees outside, about 0.87 m, so a margin of
        // 0.7 leaves it unwatched.
        const float outside = glm::radians(Angle(camera->transform->Forward(), way) - camera->viewAngle / 2) * distance;
        const bool inRange =
            distance < circle + margin || (distance < camera->viewDistance + margin && outside < margin);
        // An obstacle between the eye and the place hides it, even within the circle.
        return camera->type == by && inRange && !Raycast(eye, way, distance, camera->obstacleMask);
    });
}

bool CarefulPlayer::IsSafe(const Route& route, float metres) const {
    // Samples the way instead of sweeping it: for 4 m, at 1.32, 2.68 and 4 m. The starting point
    // is not among them.
    return std::ranges::none_of(std::array{0.33f, 0.67f, 1.0f}, [&](float share) {
        return IsWatched(route.After(share * metres), EDetectionCameraType::Hunter, kMargin);
    });
}

// The place itself, or one beside a decoy that lies in the way to it.
Vector3 CarefulPlayer::RoundDecoys(Vector3 place) const {
    const Route route(Position(), place);
    for (const Vector3& decoy : _world.Decoys()) {
        const Vector3 abreast = route.After(Distance(decoy, Position()));
        // Passes over decoys more than 3.2 m off, or more than 1.1 m from the route at that
        // distance.
        if (Distance(decoy, Position()) > 2 * kLookAhead || Distance(abreast, decoy) > kDecoyClearance)
            continue;
        const Vector3 ahead = Normalized(route.After(2 * kLookAhead) - Position());
        const Vector3 side = glm::cross(kUp, ahead) * (SignedAngle(decoy - Position(), ahead, kUp) < 0 ? -1.0f : 1.0f);
        // Aims 1.32 m to the side of the decoy, which is wider than the clearance, and 0.6 m past
        // it.
        const Vector3 beside = decoy + side * 1.2f * kDecoyClearance + ahead * 0.6f;
        // A spot off the navigation mesh is refused and the next decoy is looked at; if none gives
        // a way round, the place itself is returned.
        if (NavMeshSurface::Current().SamplePosition(beside, 0.2f))
            return beside;
    }
    return place;
}

} // namespace playtest
