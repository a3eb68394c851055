/*
 * Keeps the currency list and the current registry in file-level variables, which is why lookups
 * are static and need no component at hand. Setup fills the list and the instance's OnDestroy
 * empties it; in between, its shared pointers keep the currencies alive. The list is keyed by save
 * key, while TryGetCurrencyByName compares display names.
 */
#include "economy/currency/GameCurrencyManager.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/base/Log.h"
#include "platform/object/Object.h"

namespace Zorvik::Features {
namespace {
Platform::Handle<GameCurrencyManager> g_instance;
std::vector<GameCurrencyManager::Entry> g_currencies;
}  // namespace

GameCurrencyManager* GameCurrencyManager::Instance() { return g_instance.Get(); }

void GameCurrencyManager::Awake() { engine().DontDestroyOnLoad(gameObject()); }

void GameCurrencyManager::OnDestroy() {
    // A manager that is not the instance may go away without taking the shared list with it.
    if (g_instance.Get() != this) return;
    g_instance.Reset();
    g_currencies.clear();
}

void GameCurrencyManager::Setup(const std::vector<std::shared_ptr<GameCurrency>>& currencies) {
    if (!g_instance) g_instance = Platform::Handle<GameCurrencyManager>(this);
    g_currencies.clear();
    for (const auto& currency : currencies) {
        if (!currency) continue;
        const std::string key = currency->SaveKey();
        bool taken = false;
        for (const auto& [name, kept] : g_currencies) taken = taken || name == key;
        if (taken) {
            Platform::Log::Warning("Two currencies share the asset name \"" + key + "\"; keeping the first");
            continue;
        }
        g_currencies.emplace_back(key, currency);
    }
}

bool GameCurrencyManager::TryGetCurrencyByName(std::string_view name, std::shared_ptr<GameCurrency>& currency) {
    // Cleared before any exit, so that a failed search does not leave the caller's previous
    // currency in place.
    currency.reset();
    if (!g_instance) return false;
    for (const auto& [key, c] : g_currencies)
        if (c->currencyName == name) {
            currency = c;
            return true;
        }
    return false;
}

const std::vector<GameCurrencyManager::Entry>& GameCurrencyManager::Currencies() { return g_currencies; }

}  // namespace Zorvik::Features
