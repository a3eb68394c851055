#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Zorvik::Utilities::DeviceNotifications {

// A notification definition's custom data as the user information handed
// to the platform.
struct NotificationCustomData {
    enum class Form { Empty, Json, Pairs, Unreadable };
    Form form = Form::Empty;
    std::map<std::string, std::string> pairs;
    std::string error;  // Unreadable: why

    // A JSON object: each member a pair, text values as they stand, other
    // values as compact JSON. Failing that, text in braces read as
    // comma-separated key:value pairs (quotes trimmed; a piece that is not
    // one key and one value is skipped). Anything else is unreadable.
    static NotificationCustomData Read(std::string_view text);
};

}  // namespace Zorvik::Utilities::DeviceNotifications
