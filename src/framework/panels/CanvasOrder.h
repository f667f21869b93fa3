#pragma once

#include "engine/ui/Canvas.h"
#include "framework/Prelude.h"

namespace framework {

/// A sorting order that several canvases can share.
class CanvasSortOrderParams {
public:
    int SortingOrder() const { return _sortingOrder; }
    void Describe(Fields& fields);

private:
    int _sortingOrder = 0;
};

/// Gives a canvas the order of a shared asset.
class CanvasSortOrderSetup final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override { _canvas->SetSortingOrder(_params->SortingOrder()); }

    std::shared_ptr<const CanvasSortOrderParams> _params;
    Ref<Canvas> _canvas;
};

/// The two orders of a canvas that can be sent back and brought forward.
class CanvasForegroundBackgroundSettings {
public:
    int BackgroundSortingOrder() const { return _backgroundSortingOrder; }
    int ForegroundSortingOrder() const { return _foregroundSortingOrder; }
    void Describe(Fields& fields);

private:
    int _backgroundSortingOrder = 0;
    int _foregroundSortingOrder = 0;
};

/// Switches a canvas between those two.
class CanvasForegroundBackgroundController final : public Component {
public:
    void SetForeground() { _canvas->SetSortingOrder(_settings->ForegroundSortingOrder()); }
    void SetBackground() { _canvas->SetSortingOrder(_settings->BackgroundSortingOrder()); }
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<const CanvasForegroundBackgroundSettings> _settings;
    Ref<Canvas> _canvas;
};

} // namespace framework
