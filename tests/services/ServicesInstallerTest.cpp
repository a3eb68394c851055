#include <string>

#include "platform/SceneManager.h"
#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/analytics/LocalAnalyticsClient.h"
#include "platform/object/TemplateRegistry.h"
#include "services/ServicesInstaller.h"
#include "services/ads/AdsService.h"
#include "services/analytics/Analytics.h"
#include "services/notify/NotifyPopupManager.h"
#include "tests/support/EngineTest.h"

namespace Zorvik {
namespace {

using namespace Platform;

class ServicesInstallerTest : public Zorvik::Platform::Testing::EngineTest {};

// As in the game: install, then load the boot scene and the first level.
TEST_F(ServicesInstallerTest, AnalyticsLivesFromBeforeTheBootSceneAndAdvertsStartOnceItHasLoaded) {
    auto& client = engine().Service<AnalyticsPlatform>().Install(std::make_unique<LocalAnalyticsClient>(engine()));
    ServicesInstaller::Install(engine());
    ASSERT_NE(Emberlane::Analytics::Instance(), nullptr);
    EXPECT_TRUE(engine().Templates().Has("NotifyPopupManager"));
    EXPECT_TRUE(engine().Templates().Has("Toast"));

    engine().Scenes().Register("Boot", 0, [](Engine&) {});
    engine().Scenes().Register("GamePlayScene", 1, [](Engine& e) {
        e.Instantiate("NotifyPopupManager");
        // The level HUD reports the start as soon as it exists.
        if (auto* analytics = Emberlane::Analytics::Instance())
            analytics->TrackingLevel(Emberlane::ProgressType::Start, 1, false, false, 0);
    });
    engine().Scenes().LoadScene("Boot");
    StepFrame();  // the boot scene loads at the end of this frame
    EXPECT_FALSE(log.Contains("Try to initialize ads service"));
    StepFrame();
    EXPECT_TRUE(log.Contains("Try to initialize ads service"));

    engine().Scenes().LoadScene("GamePlayScene");
    StepFrames(3);
    EXPECT_EQ(client.Bodies(),
              std::vector<std::string>{R"({"names":["Level_1"],"status":"Start","type":"progression"})"});
    ASSERT_NE(Emberlane::Analytics::Instance(), nullptr);
    EXPECT_NE(Utilities::NotifyPopup::NotifyPopupManager::Instance(), nullptr);

    log.Clear();
    engine().Scenes().LoadScene("Boot");
    StepFrames(3);
    EXPECT_FALSE(log.Contains("Try to initialize ads service"));  // once per run
}

}  // namespace
}  // namespace Zorvik
