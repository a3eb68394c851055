#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace Zorvik::Platform::Testing {

// A content folder of its own for one test, removed afterwards. Point an
// AssetLoader at it with SetContentDirectory(Path()).
class TempContentFolder {
public:
    using Json = nlohmann::ordered_json;

    TempContentFolder() {
        std::string name = "zorvik-content-" + std::to_string(::getpid());
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
            name += std::string("-") + info->test_suite_name() + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TempContentFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempContentFolder(const TempContentFolder&) = delete;
    TempContentFolder& operator=(const TempContentFolder&) = delete;

    const std::filesystem::path& Path() const { return dir_; }

    // Writes a file relative to the folder, making its folders.
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void WriteJson(const std::string& relative, const Json& j) const { Write(relative, j.dump(2)); }
    // catalog.json with these entries, in their order.
    void WriteCatalog(const Json& entries) const { WriteJson("catalog.json", Json{{"entries", entries}}); }

private:
    std::filesystem::path dir_;
};

}  // namespace Zorvik::Platform::Testing
