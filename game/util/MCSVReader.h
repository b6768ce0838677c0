#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace M {

// A reader of comma-separated text with CR LF line ends and double-quoted fields.
class MCSVReader {
  public:
    static MCSVReader Parse(std::string_view csvStr);

    std::vector<std::vector<std::string>> resultData;
    std::string rawStr;

  private:
    MCSVReader() = default;
    void Run();
    char Read();
    char Peek() const;

    bool _isQuotation = false;
    int32_t _index = -1;
};

}  // namespace M
