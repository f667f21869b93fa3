/*
 * Registers the desktop services behind the interfaces that the game uses, and keeps the chosen
 * language between runs. The folders come from the Device, so OpenDataFolder must have set them
 * before Install.
 */
#include "app/Prelude.h"
#include "engine/assets/Fields.h"
#include "engine/localization/Localization.h"
#include "framework/composition/ScriptableInstaller.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/gallery/Gallery.h"
#include "platform/http/HttpClient.h"
#include "platform/preferences/Preferences.h"
#include "platform/share/ShareSheet.h"
#include "platform/store/PageOpener.h"

namespace app {

using namespace platform;

/// Starts in the language chosen last, or else the device's, and remembers every choice.
class LanguageMemory final : public IInitializable {
public:
    explicit LanguageMemory(IPreferences& preferences) : _preferences(preferences) {}

    // SetLanguage tells whether it took the saved language; if not, the system's is used.
    // Subscribing comes last, so neither of these calls is written back as a choice.
    void Initialize() override {
        Localization& localization = Use<Localization>();
        if (!localization.SetLanguage(_preferences.GetString(kKey).value_or("")))
            localization.SetLanguage(localization.SystemLanguage());
        const auto remember = [this](const std::string& language) { _preferences.SetString(kKey, language); };
        // Skip(1) drops the language already in force when the subscription starts. If that is A
        // and the player then picks B and C, just B and C are stored.
        localization.Language().Skip(1).Subscribe(remember).AddTo(_following);
    }

private:
    static constexpr const char* kKey = "language";

    IPreferences& _preferences;
    // Holds the subscription, whose callback uses this object and so mustn't outlast it.
    Bag _following;
};

/// The desktop's versions of what a phone would provide.
class PlatformInstaller final : public AScriptableInstaller {
public:
    void Describe(Fields& fields) override { fields.Required("houseAds", _houseAds); }

    void Install(ContainerBuilder& builder) override {
        // A copy of the Device's folders, so a later change there doesn't reach the services.
        builder.RegisterInstance(std::make_shared<Folders>(Use<Device>().folders));
        builder.Register<FileSystem>().As<IFileSystem>();
        builder.Register<Preferences>().As<IPreferences>();
        builder.Register<PageOpener>().As<IPageOpener>();
        builder.Register<Gallery>().As<IGallery>();
        builder.Register<ShareSheet>().As<IShareSheet>();
        builder.Register<LanguageMemory>();
        builder.RegisterInstance(_houseAds);
        builder.Register<HouseAdNetwork>().As<IAdMediation>().AsSelf();
        builder.Register<AnalyticsLog>().As<IAnalytics>();
        builder.Register<HttpClient>().As<IHttpClient>();
    }

private:
    std::shared_ptr<HouseAdSettings> _houseAds;
};

const DataTypes<PlatformInstaller> kPlatformInstaller;

} // namespace app
