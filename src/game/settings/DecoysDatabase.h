/*
 * Holds one decoy template and a list of models picked by position, both filled through Describe.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

class DecoySubview;
class DecoyView;

/// The template of a decoy, and the models it comes in.
class IDecoysDatabase {
public:
    virtual ~IDecoysDatabase() = default;
    virtual const Ref<DecoyView>& Prefab() const = 0;
    virtual int SubviewsCount() const = 0;
    virtual Ref<DecoySubview> GetSubviewPrefab(int id) const = 0;
};

class DecoysDatabase final : public IDecoysDatabase {
public:
    const Ref<DecoyView>& Prefab() const override { return _decoyView; }
    int SubviewsCount() const override { return static_cast<int>(_subviews.size()); }
    // The id is a position from 0 to SubviewsCount() - 1. With three models, 3 or -1 makes at()
    // throw std::out_of_range.
    Ref<DecoySubview> GetSubviewPrefab(int id) const override { return _subviews.at(id); }

    void Describe(Fields& fields);
    void Validate() const;

private:
    Ref<DecoyView> _decoyView;
    std::vector<Ref<DecoySubview>> _subviews;
};

} // namespace game
