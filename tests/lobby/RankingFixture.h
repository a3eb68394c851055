/*
 * Ranking tests get a bare scene, a replaceable local game-services client and shortcuts into the
 * opened screen. The constructor registers the screen and installs the client before loading the
 * scene; Open then stores the screen that the accessors start from, so they return null or an
 * empty list until it has been called. ShownRows turns the live row objects into plain values that
 * a test can compare.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "lobby/ranking/LeaderboardList.h"
#include "lobby/ranking/MyRankItem.h"
#include "lobby/ranking/MyRankUI.h"
#include "lobby/ranking/RankItem.h"
#include "lobby/ranking/RankingScreen.h"
#include "lobby/ranking/RankingUI.h"
#include "platform/2d/Camera2D.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/gameservices/GameServicesPlatform.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane::Testing {

// A scene of its own in place of the lobby: a camera, a backdrop canvas and
// the game-services stand-in, signed in. Open() opens the ranking screen
// as the lobby's button does.
class RankingFixture {
public:
    static constexpr Zorvik::Platform::Color kBackdrop = Zorvik::Platform::Color::Hex(0x6BC3E8);

    // The engine is held by reference and must outlive the fixture.
    explicit RankingFixture(Zorvik::Platform::Engine& engine) : engine_(engine) {
        RankingScreen::Register(engine);
        FreshServices();
        engine.Scenes().Register("RankingFixture", 0, [](Zorvik::Platform::Engine& e) {
            e.CreateObject("Main Camera").AddComponent<Zorvik::Platform::Camera2D>().SetBackgroundColor(kBackdrop);
            e.CreateObject("Canvas").AddComponent<Zorvik::Platform::Canvas>();
        });
        engine.Scenes().LoadScene(0);
    }

    Zorvik::Platform::LocalGameServices& Services() { return *services_; }
    // A new stand-in, signed out, with only its own players.
    void FreshServices() {
        // The engine owns the client and services_ merely points at the newest one, so call
        // Services() again after this instead of keeping an earlier reference.
        services_ = &engine_.Service<Zorvik::Platform::GameServicesPlatform>().Install(
            std::make_unique<Zorvik::Platform::LocalGameServices>(engine_, std::nullopt));
    }
    RankingUI* Open() { return ui_ = RankingScreen::Open(engine_); }
    RankingUI* Ui() const { return ui_; }
    LeaderboardList* List() const { return ui_ ? ui_->Adapter() : nullptr; }
    Zorvik::Platform::ScrollList* Scroll() const { return List() ? List()->List() : nullptr; }
    MyRankItem* Mine() const { return ui_ ? ui_->myRankItem.Get() : nullptr; }
    // The own-entry panel, shown or not.
    MyRankUI* MinePanel() const { return ui_ ? ui_->GetComponentInChildren<MyRankUI>(true) : nullptr; }

    // Rank, name and score of each shown row, top first.
    struct Row {
        std::string rank, name, score;
        // Left out of the comparison below: expected rows need only the three texts, and a test
        // checks this flag separately.
        bool plain = false;
        bool operator==(const Row& o) const { return rank == o.rank && name == o.name && score == o.score; }
    };
    // Rows are found through the hierarchy, whose order need not match the screen, so they are
    // sorted by position. Inactive rows and children without a RankItem are skipped.
    std::vector<Row> ShownRows() const {
        std::vector<std::pair<float, Row>> rows;
        if (!List()) return {};
        for (auto* content : List()->gameObject().transform().Children())
            for (auto* t : content->Children()) {
                auto* item = t->gameObject().GetComponent<RankItem>();
                if (!item || !t->gameObject().ActiveSelf()) continue;
                Row r{item->rankTxt->Text(), item->nameTxt->Text(), item->scoreTxt->Text(), item->nameTxt->IsPlainText()};
                // The key is the negated y, as y grows upwards: rows at -10 and -110 get keys 10
                // and 110, which puts the upper one first.
                rows.emplace_back(-t->gameObject().GetComponent<Zorvik::Platform::RectTransform>()->AnchoredPosition().y,
                                  r);
            }
        // Compares the keys alone, because Row has no ordering of its own for the pair's default
        // comparison to use.
        std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<Row> out;
        for (auto& [y, r] : rows) out.push_back(r);
        return out;
    }

private:
    Zorvik::Platform::Engine& engine_;
    Zorvik::Platform::LocalGameServices* services_ = nullptr;
    RankingUI* ui_ = nullptr;
};

}  // namespace Emberlane::Testing
