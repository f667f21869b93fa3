/*
 * Keeps the current level's model, segment and type. Each has its own setter, so replacing one
 * leaves the other two as they were, and a caller that changes level has to set all that differ.
 * The holder takes no part in the common reset, so values last until they are replaced.
 */
#pragma once

#include "game/settings/GameModelDatabase.h"

namespace game {

class ILevelModel;

/// The segment that is being played.
class ILevelDataHolder {
public:
    virtual ~ILevelDataHolder() = default;
    /// Null before the first is spawned.
    virtual const std::shared_ptr<ILevelModel>& LevelModel() const = 0;
    virtual void SetLevelModel(std::shared_ptr<ILevelModel> levelModel) = 0;
    virtual const LevelSegment& LevelSegmentInfo() const = 0;
    virtual void SetLevelSegmentInfo(LevelSegment segment) = 0;
    virtual ELevelType Type() const = 0;
    virtual void SetType(ELevelType type) = 0;
    /// The parent for whatever should go when the level does.
    virtual SceneObject& LevelRoot() const = 0;
};

class LevelDataHolder final : public ILevelDataHolder {
public:
    const std::shared_ptr<ILevelModel>& LevelModel() const override { return _levelModel; }
    void SetLevelModel(std::shared_ptr<ILevelModel> levelModel) override { _levelModel = std::move(levelModel); }
    const LevelSegment& LevelSegmentInfo() const override { return _levelSegmentInfo; }
    void SetLevelSegmentInfo(LevelSegment segment) override { _levelSegmentInfo = std::move(segment); }
    ELevelType Type() const override { return _type; }
    void SetType(ELevelType type) override { _type = type; }
    // Needs SetLevelModel to have been called with a model; otherwise it throws instead of
    // returning a reference to nothing.
    SceneObject& LevelRoot() const override;

private:
    std::shared_ptr<ILevelModel> _levelModel;
    LevelSegment _levelSegmentInfo;
    ELevelType _type = ELevelType::Default;
};

} // namespace game
