#pragma once

#include "framework/navigation/Loaders.h"

namespace framework {

/// Shows popups and lists the open ones, oldest first. A popup shown twice is listed twice.
class IPopupService {
public:
    virtual ~IPopupService() = default;

    /// T need only be declared.
    template <class T>
    Task<Ref<IPopup>> ShowPopup(bool showInstantly = false) {
        return Show(TypeId::Of<T>(), [](IPopup&) {}, showInstantly);
    }

    /// `popupSetup` gets the view before it shows.
    template <class T, std::invocable<T&> Setup>
    Task<Ref<T>> ShowPopup(Setup popupSetup, bool showInstantly = false) {
        const auto setup = [popupSetup](IPopup& popup) { popupSetup(dynamic_cast<T&>(popup)); };
        co_return (co_await Show(TypeId::Of<T>(), setup, showInstantly)).template As<T>();
    }

    virtual Task<> HideLastPopup(bool instantly = false) = 0;
    /// Those that are open now; one that is shown meanwhile stays.
    virtual Task<> HideAllPopups(bool instantly = false) = 0;

    template <class T>
    Task<> HidePopup(bool hideInstantly = false) {
        return Hide(TypeId::Of<T>(), hideInstantly);
    }

    virtual std::vector<Ref<IPopup>> OpenPopups() const = 0;

protected:
    using PopupSetup = std::function<void(IPopup&)>;
    virtual Task<Ref<IPopup>> Show(TypeId type, PopupSetup popupSetup, bool showInstantly) = 0;
    virtual Task<> Hide(TypeId type, bool hideInstantly) = 0;
};

class PopupService final : public IPopupService {
public:
    explicit PopupService(IPopupLoader& popupLoader) : _popupLoader(popupLoader) {}

    Task<> HideLastPopup(bool instantly) override;
    Task<> HideAllPopups(bool instantly) override;
    std::vector<Ref<IPopup>> OpenPopups() const override;

private:
    /// One show. Its number tells it from a later show of the same popup, which an earlier hide must not unlist.
    struct Listing {
        TypeId type;
        Ref<IPopup> popup;
        int number;
    };

    Task<Ref<IPopup>> Show(TypeId type, PopupSetup popupSetup, bool showInstantly) override;
    Task<> Hide(TypeId type, bool hideInstantly) override;
    void Unlist(int number);

    IPopupLoader& _popupLoader;
    std::vector<Listing> _popups;
    int _showCount = 0;
};

} // namespace framework
