#pragma once

// Game-wide constants: scene names, advert placements and the level
// thresholds of the interstitial adverts.
struct GameConstants {
    static constexpr const char* LOBBY_SCENE = "LobbyScene";
    static constexpr const char* GAMEPLAY_SCENE = "GamePlayScene";
    static constexpr const char* FOOTER_BANNER_PLACEMENT = "footer_banner";
    // The empty placement: advert calls with it do nothing.
    static constexpr const char* SQUARE_BANNER_PLACEMENT = "";
    static constexpr const char* INTERSTITIAL_ADS = "interstitial";
    // Continuing after a win shows an interstitial from this next-level number on.
    static constexpr int LEVEL_TO_START_TO_SHOW_INTERSTITIAL_ADS_WHEN_CONTINUE = 6;
    // Retrying from the lose popup shows one from this 0-based level index on.
    static constexpr int LEVEL_TO_START_TO_SHOW_INTERSTITIAL_ADS_WHEN_RETRY = 11;
};
