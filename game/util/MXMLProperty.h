#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace M {

// Named text values kept as the child elements of one XML root element, written back by Flush.
class MXMLProperty {
  public:
    MXMLProperty(std::filesystem::path file, std::string rootName = "Property");

    void setProperty(const std::string& key, const std::optional<std::string>& value, bool flush);
    // Absent key: stores the default (with a write-back) and returns it; nullopt without a default.
    std::optional<std::string> GetString(const std::string& key,
                                         const std::optional<std::string>& defaultStr);
    bool Flush() const;

    static std::string Escape(const std::string& text);
    static std::string Unescape(const std::string& text);

  private:
    void Load();

    std::filesystem::path file_;
    std::string rootName_;
    std::vector<std::pair<std::string, std::string>> elements_;
};

}  // namespace M
