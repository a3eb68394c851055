/*
 * Turns custom data text into string pairs. Read tries strict JSON first; only when that yields no
 * object does it split the text by hand, with Trim and Unquote cutting views of the input that are
 * copied into strings as pairs are stored.
 */
#include "services/notifications/NotificationCustomData.h"

#include <nlohmann/json.hpp>

#include "platform/base/JsonText.h"

namespace Zorvik::Utilities::DeviceNotifications {
namespace {

std::string_view Trim(std::string_view s, std::string_view chars = " \t\r\n") {
    const auto first = s.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(chars) - first + 1);
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    while (!s.empty() && s.front() == '"') s.remove_prefix(1);
    while (!s.empty() && s.back() == '"') s.remove_suffix(1);
    return s;
}

}  // namespace

NotificationCustomData NotificationCustomData::Read(std::string_view text) {
    NotificationCustomData out;
    text = Trim(text);
    if (text.empty()) return out;
    std::string why;
    const auto doc = Platform::JsonText::Parse<nlohmann::json>(text, &why);
    if (doc.is_object()) {
        out.form = doc.empty() ? Form::Empty : Form::Json;
        // A number or nested value is dumped on one line, so 5 becomes "5". The replace handler
        // substitutes invalid UTF-8 where the default would throw.
        for (auto& [key, value] : doc.items())
            out.pairs[key] = value.is_string() ? value.get<std::string>()
                                               : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return out;
    }
    // Valid JSON such as [1,2] leaves no parse error, so the reason is supplied here.
    if (!doc.is_discarded()) why = "not a JSON object";
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
        out.form = Form::Unreadable;
        out.error = why;
        return out;
    }
    std::string_view inner = text.substr(1, text.size() - 2);
    // {a:1, "b":"2", c:d:e} gives a=1 and b=2; the last piece has a second colon and is skipped.
    while (!inner.empty()) {
        const auto comma = inner.find(',');
        const std::string_view piece = inner.substr(0, comma);
        // npos + 1 wraps to 0, so without this test the last piece would be read forever.
        inner = comma == std::string_view::npos ? std::string_view{} : inner.substr(comma + 1);
        const auto colon = piece.find(':');
        if (colon == std::string_view::npos || piece.find(':', colon + 1) != std::string_view::npos) continue;
        out.pairs[std::string(Unquote(piece.substr(0, colon)))] = std::string(Unquote(piece.substr(colon + 1)));
    }
    // Text such as {x} has braces but no pair, and counts as Empty.
    out.form = out.pairs.empty() ? Form::Empty : Form::Pairs;
    return out;
}

}  // namespace Zorvik::Utilities::DeviceNotifications
