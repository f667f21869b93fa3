/*
 * Keeps the set of objects that are loading and turns its first entry and its emptying into Show
 * and Hide on the attached view. Starting the same object twice counts once.
 */
#include "framework/loading/LoadingScreenService.h"

namespace framework {

void LoadingScreenService::AttachView(Ref<ILoadingScreenView> loadingScreenView) {
    _view = std::move(loadingScreenView);
    _view->ShowInstantly(_loadingObjectsCountProperty);
    _onScreen = true;
}

Task<> LoadingScreenService::StartLoadingAsync(LoadingTarget target) {
    RequireView();
    _loaders.insert(target.identity);
    _loadingObjectsCountProperty.SetValue(static_cast<int>(_loaders.size()));
    LogInfo("Started loading {}", target.type.Name());
    // AttachView leaves _onScreen true, so the first start after it skips the animated Show.
    if (_loaders.size() == 1 && !std::exchange(_onScreen, true))
        co_await _view->Show(_loadingObjectsCountProperty);
}

Task<> LoadingScreenService::FinishLoadingAsync(LoadingTarget target) {
    RequireView();
    // A target that never started, or has already finished, changes neither the count nor the
    // view.
    if (_loaders.erase(target.identity) == 0)
        co_return;
    _loadingObjectsCountProperty.SetValue(static_cast<int>(_loaders.size()));
    LogInfo("Finished loading {}", target.type.Name());
    if (_loaders.empty() && std::exchange(_onScreen, false))
        co_await _view->Hide();
}

void LoadingScreenService::RequireView() const {
    if (!_view)
        throw Error("View is not attached");
}

} // namespace framework
