#pragma once

namespace Zorvik::Platform {

enum class ConsentStatus { Unknown, Granted, Denied };

// Collects the player's advertising consent; the mediation client reads it
// when it initialises.
class IConsentFormProvider {
public:
    virtual ~IConsentFormProvider() = default;
    virtual ConsentStatus Status() const = 0;
};

}  // namespace Zorvik::Platform
