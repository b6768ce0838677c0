/*
 * Splits text into rows of fields, one character at a time, with a single flag telling whether the
 * reader is inside quotes. Parse keeps a copy of the text, and Run walks it through Read and Peek
 * and fills resultData. Empty input logs an error and gives no rows.
 */
#include "util/MCSVReader.h"

#include "engine/core/Debug.h"

namespace M {

MCSVReader MCSVReader::Parse(std::string_view csvStr) {
    MCSVReader reader;
    reader.rawStr = std::string(csvStr);
    if (csvStr.empty()) {
        eng::Debug::LogError("csvStr is null or empty");
        return reader;
    }
    reader.Run();
    return reader;
}

// Past the end the reader yields 0, which ends the input.
char MCSVReader::Read() {
    // _index starts at -1, so the first call lands on character 0.
    ++_index;
    return _index < static_cast<int32_t>(rawStr.size()) ? rawStr[_index] : '\0';
}

char MCSVReader::Peek() const {
    const int32_t next = _index + 1;
    return next < static_cast<int32_t>(rawStr.size()) ? rawStr[next] : '\0';
}

void MCSVReader::Run() {
    std::vector<std::string> row;
    std::string field;
    auto endField = [&] {
        row.push_back(field);
        field.clear();
    };
    auto endRow = [&] {
        // Only an LF belongs to the line end; a lone CR keeps the character after it.
        if (Peek() == '\n') Read();
        endField();
        resultData.push_back(std::move(row));
        row.clear();
    };
    for (;;) {
        const char c = Read();
        if (c == '\0') break;
        if (!_isQuotation) {
            if (c == ',') {
                endField();
            } else if (c == '\r') {
                endRow();
            } else if (c == '"') {
                _isQuotation = true;
            } else {
                // A bare LF outside quotes also lands here and becomes part of the field.
                field += c;
            }
            continue;
        }
        // Inside quotes a line break is data: the CR and the character after it are kept without
        // being examined.
        if (c == '\r') {
            field += c;
            const char next = Read();
            if (next == '\0') break;
            field += next;
        } else if (c == '"') {
            // The character after a quote decides: CR, comma or the end closes the field, and
            // anything else is kept while the quote is dropped. So "a""b" in quotes reads as a"b.
            const char next = Read();
            if (next == '\r') {
                _isQuotation = false;
                endRow();
            } else if (next == ',') {
                _isQuotation = false;
                endField();
            } else if (next == '\0') {
                _isQuotation = false;
                break;
            } else {
                field += next;
            }
        } else {
            field += c;
        }
    }
    // Picks up a last line without a line end; after a final CR LF both are empty and no extra row
    // appears.
    if (!field.empty()) row.push_back(std::move(field));
    if (!row.empty()) resultData.push_back(std::move(row));
}

}  // namespace M
