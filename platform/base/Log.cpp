/*
 * Passes each line to stderr and to the registered sinks, all through one process-wide state. The
 * level shortcuts lead to Write, which echoes first and then calls the sinks in the order they
 * were added. LogCapture is itself such a sink, registered for exactly its own lifetime.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <utility>

namespace Zorvik::Platform {
namespace {

struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool echo = true;
    LogLevel echoLevel = LogLevel::Info;
};

LogState& State() {
    // Built on first use, so logging from another static initialiser finds it ready.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    LogLine line{level, std::string(text)};
    // Relies on LogLevel being declared from least to most severe.
    if (s.echo && level >= s.echoLevel) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
    }
    // Copy so a sink may add or remove sinks while it runs.
    auto sinks = s.sinks;
    // A sink removed during this loop still gets the current line; one added gets its first line
    // on the next Write.
    for (auto& [id, sink] : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    // Ids are not handed out again, so removing an old id cannot hit a newer sink.
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }
void Log::SetEchoLevel(LogLevel level) { State().echoLevel = level; }

// The callback holds `this`, so the object must stay in place. lines_ is declared before id_ and
// therefore exists when the sink is registered.
LogCapture::LogCapture() : id_(Log::AddSink([this](const LogLine& l) { lines_.push_back(l); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view needle) const {
    for (auto& l : lines_)
        if (l.text.find(needle) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view needle) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(needle) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
}

}  // namespace Zorvik::Platform
