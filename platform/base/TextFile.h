#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zorvik::Platform {

// Whole-file reads and crash-safe writes for the small JSON files the game
// keeps in the player's data folder.
namespace TextFile {

enum class ReadStatus { Ok, Missing, Failed };

// Reads the whole file. `error` says why on Failed.
ReadStatus Read(const std::filesystem::path& file, std::string& text, std::string& error);

// Writes `text` to a temporary file beside `file`, flushes it to disk, then
// renames it over `file`: the file holds either the old or the new text.
// Creates the parent folder. Returns false with `error` set on failure; the
// old file is then untouched.
bool WriteAtomically(const std::filesystem::path& file, std::string_view text, std::string& error);

// "<file>.tmp.<process id>", so processes sharing a folder never write into
// each other's temporary file.
std::filesystem::path TempPathFor(const std::filesystem::path& file);

// Removes the temporary files of saves of `file` that never finished: those
// whose process is gone, this process's own (call it before the first
// write) and any left untouched for an hour. Another live process's recent
// one is left alone: it may be saving now.
void RemoveStaleTemps(const std::filesystem::path& file);

// Renames a damaged file to "<file>.damaged-<unix seconds>" and returns the
// new name (nothing when the rename failed).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

}  // namespace TextFile
}  // namespace Zorvik::Platform
