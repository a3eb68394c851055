/*
 * Sends one advert request through AdsService for each combination of start-up result, client
 * readiness, blocker and advert kind, and checks which requests reach the client. GateClient takes
 * the place of the real mediation client and records the calls to Show, while BlockAll plays a
 * blocker that refuses. The expected results stand in a table with one row per test, and Describe
 * turns a row into readable text for the test's name and its failure output. Within a test the
 * client is installed and configured before the service starts; readiness and the blocker are set
 * afterwards.
 */
#include <cctype>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/MainLoopQueue.h"
#include "platform/ads/AdsMediation.h"
#include "platform/ads/IAdsMediationClient.h"
#include "services/ads/AdsService.h"
#include "tests/services/ServicesTest.h"

namespace Zorvik::Utilities::Ads {
namespace {

using namespace Platform;
using ::Zorvik::Testing::ServicesTest;

// A client whose readiness does not depend on its initialisation, so the
// service's own gates show.
class GateClient final : public IAdsMediationClient {
public:
    explicit GateClient(Engine& engine) : engine_(engine) {}

    // When false, ConsentFormProvider returns null, which is how a test reaches the
    // NoConsentProvider state.
    bool consent = true;
    // Holds the error text that Initialize reports; empty means that it succeeds.
    std::optional<std::string> initError;
    bool ready = false;
    // Every placement passed to Show, in order, including those that were refused.
    std::vector<std::string> shown;

    // Held weakly, so the client does not keep its listener alive; Initialize locks it before each
    // use.
    void RegisterListener(std::weak_ptr<IAdsListener> l) override { listener_ = std::move(l); }
    std::shared_ptr<IConsentFormProvider> ConsentFormProvider() override {
        return consent ? std::make_shared<Consent>() : nullptr;
    }
    void Initialize(std::shared_ptr<IConsentFormProvider>, InitDone done) override {
        // The answer is posted to the main loop, so it arrives after Initialize has returned and a
        // test must step frames to see it. The lambda holds a plain pointer to this client, which
        // therefore has to live until the queue has run.
        engine_.Service<MainLoopQueue>().Post([this, done] {
            auto l = listener_.lock();
            if (initError) {
                // The listener hears the result first and the done callback second, on failure and
                // on success alike.
                if (l) l->OnInitialisationFail(AdError{*initError});
                done(AdError{*initError});
            } else {
                if (l) l->OnInitialisationComplete();
                done(std::nullopt);
            }
        });
    }
    AdPlacementState PlacementState(const std::string&) override {
        return ready ? AdPlacementState::Ready : AdPlacementState::NotLoaded;
    }
    std::shared_ptr<const IAdContent> Show(const std::string& placement) override {
        // Recorded before readiness is looked at, so the tests can tell a request that never
        // arrived from one the client refused with null.
        shown.push_back(placement);
        return ready ? std::make_shared<Content>() : nullptr;
    }
    void Hide(const std::string&, bool) override {}
    void Load(const std::string&) override {}

private:
    struct Consent final : IConsentFormProvider {
        ConsentStatus Status() const override { return ConsentStatus::Granted; }
    };
    struct Content final : IAdContent {
        bool IsShowingOrWillShow() const override { return true; }
    };
    Engine& engine_;
    std::weak_ptr<IAdsListener> listener_;
};

// A policy with a firm opinion: it answers true whatever is asked, so adding it blocks each kind
// of advert that consults the blocker.
class BlockAll final : public IAdBlockerPolicy {
public:
    std::optional<bool> ShouldBlockAds() override { return true; }
    std::string GetBlockReason() override { return "blocked for the test"; }
};

// Describe uses the values of both enums as array indexes, so their order must match its lists of
// names.
enum class Init { NoConsentProvider, Failed, Initialised };
enum class Kind { Rewarded, Interstitial, Banner };

// One row of the table: the first four fields set up the situation, the last two give the expected
// outcome.
struct GateCase {
    Init init;
    bool ready;
    bool blocked;
    Kind kind;
    bool clientShows;  // the request reached the client's Show
    bool toast;        // "Network error! Please try again later"
};

std::string Describe(const GateCase& c) {
    const char* init[] = {"no consent provider", "failed initialisation", "initialised"};
    const char* kind[] = {"rewarded", "interstitial", "banner"};
    return std::string(kind[static_cast<int>(c.kind)]) + ", " + init[static_cast<int>(c.init)] + ", " +
           (c.ready ? "ready" : "not ready") + ", " + (c.blocked ? "blocked" : "allowed");
}

// GoogleTest finds this overload by the argument's type and uses it to print a failing row as
// words instead of raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << Describe(c); }

using enum Init;
using enum Kind;
// R / NR: ready or not; B / A: blocked or allowed; SHOW / NONE: the client is asked to show or not.
constexpr bool R = true, NR = false, B = true, A = false, SHOW = true, NONE = false, TOAST = true;

// Three start-up results, two readiness values, two blocker values and three kinds make 3 * 2 * 2
// * 3 = 36 rows. A new gate or kind needs its rows added here, as nothing checks that the table is
// complete.
const GateCase kGateCases[] = {
    // Rewarded: served once initialised and ready; the blocker is never asked.
    {NoConsentProvider, R, A, Rewarded, NONE, TOAST},
    {NoConsentProvider, R, B, Rewarded, NONE, TOAST},
    {NoConsentProvider, NR, A, Rewarded, NONE, TOAST},
    {NoConsentProvider, NR, B, Rewarded, NONE, TOAST},
    {Failed, R, A, Rewarded, NONE, TOAST},
    {Failed, R, B, Rewarded, NONE, TOAST},
    {Failed, NR, A, Rewarded, NONE, TOAST},
    {Failed, NR, B, Rewarded, NONE, TOAST},
    {Initialised, R, A, Rewarded, SHOW, false},
    {Initialised, R, B, Rewarded, SHOW, false},
    {Initialised, NR, A, Rewarded, NONE, TOAST},
    {Initialised, NR, B, Rewarded, NONE, TOAST},
    // Interstitial: initialised and allowed; readiness is the client's business.
    {NoConsentProvider, R, A, Interstitial, NONE, false},
    {NoConsentProvider, R, B, Interstitial, NONE, false},
    {NoConsentProvider, NR, A, Interstitial, NONE, false},
    {NoConsentProvider, NR, B, Interstitial, NONE, false},
    {Failed, R, A, Interstitial, NONE, false},
    {Failed, R, B, Interstitial, NONE, false},
    {Failed, NR, A, Interstitial, NONE, false},
    {Failed, NR, B, Interstitial, NONE, false},
    {Initialised, R, A, Interstitial, SHOW, false},
    {Initialised, R, B, Interstitial, NONE, false},
    {Initialised, NR, A, Interstitial, SHOW, false},
    {Initialised, NR, B, Interstitial, NONE, false},
    // Banner: goes to the client whenever allowed, initialised or not.
    {NoConsentProvider, R, A, Banner, SHOW, false},
    {NoConsentProvider, R, B, Banner, NONE, false},
    {NoConsentProvider, NR, A, Banner, SHOW, false},
    {NoConsentProvider, NR, B, Banner, NONE, false},
    {Failed, R, A, Banner, SHOW, false},
    {Failed, R, B, Banner, NONE, false},
    {Failed, NR, A, Banner, SHOW, false},
    {Failed, NR, B, Banner, NONE, false},
    {Initialised, R, A, Banner, SHOW, false},
    {Initialised, R, B, Banner, NONE, false},
    {Initialised, NR, A, Banner, SHOW, false},
    {Initialised, NR, B, Banner, NONE, false},
};

class AdsGateTest : public ServicesTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AdsGateTest, RequestPassesTheGatesOfItsKind) {
    const GateCase& c = GetParam();
    // Creates the notice manager before any request, so that a refused rewarded advert has
    // somewhere to show its toast.
    MakeManager();
    auto& client = engine().Service<AdsMediation>().Install(std::make_unique<GateClient>(engine()));
    client.consent = c.init != NoConsentProvider;
    if (c.init == Failed) client.initError = "no network";
    AdsService::Initialize();
    // Lets the result posted by the client run before the log is read and the request is made.
    StepFrames(2);
    if (c.init == NoConsentProvider) EXPECT_EQ(log.Count(LogLevel::Error), 1);
    if (c.init == Failed) EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ads Service Initialisation failed: no network"));
    if (c.init == Initialised) EXPECT_TRUE(log.Contains("Ads Service Initialisation complete"));
    client.ready = c.ready;
    if (c.blocked) AdsService::GetAdBlocker().AddPolicy(std::make_shared<BlockAll>());

    // The conditional picks one name per kind, so the request and the expected list below use the
    // same string.
    const std::string placement = c.kind == Rewarded ? "reward_x" : c.kind == Interstitial ? "interstitial" : "footer_banner";
    int completions = 0;
    auto sub = AdsService::OnAdsComplete().Subscribe([&](const std::string&) { ++completions; });
    switch (c.kind) {
        // Only the rewarded call has its return value checked: it must be true exactly when the
        // client is asked to show.
        case Rewarded: EXPECT_EQ(AdsService::ShowAds(placement, false, nullptr), c.clientShows); break;
        case Interstitial: AdsService::ShowInterstitialAds(placement); break;
        case Banner: AdsService::ShowBanner(placement, false); break;
    }
    StepFrame();

    // Comparing whole lists also catches a second call to Show or a wrong placement name.
    EXPECT_EQ(client.shown, c.clientShows ? std::vector<std::string>{placement} : std::vector<std::string>{});
    EXPECT_EQ(ToastMessages(), c.toast ? std::vector<std::string>{AdsService::kNetworkErrorToast}
                                       : std::vector<std::string>{});
    // The count follows the request and not the result: an interstitial that passes the gates
    // while the client is not ready still counts as 1.
    EXPECT_EQ(AdsService::NumOfInterstitialAdsShown(), c.kind == Interstitial && c.clientShows ? 1 : 0);
    // A banner needs more than reaching the client: the flag is up only if Show returned content,
    // which takes a ready client.
    EXPECT_EQ(AdsService::IsBannerShowing(), c.kind == Banner && c.clientShows && c.ready);
    // GateClient never reports the end of an advert, so merely showing one must not publish a
    // completion.
    EXPECT_EQ(completions, 0);
}

INSTANTIATE_TEST_SUITE_P(Gates, AdsGateTest, ::testing::ValuesIn(kGateCases),
                         [](const ::testing::TestParamInfo<GateCase>& info) {
                             // Test names may hold only letters, digits and underscores, so each
                             // other character becomes an underscore. The first row turns into
                             // 0_rewarded__no_consent_provider__ready__allowed, and the index in
                             // front keeps the names unique.
                             std::string name = Describe(info.param);
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return std::to_string(info.index) + "_" + name;
                         });

}  // namespace
}  // namespace Zorvik::Utilities::Ads
