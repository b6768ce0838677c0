/*
 * A small key-value store kept in memory as an ordered list and mirrored in an XML file. The
 * constructor loads the file, lookups search the list, and changes reach the disk through Flush,
 * which rewrites the whole file. The parser understands just the flat layout that Flush produces:
 * a root element with one level of children and no attributes.
 */
#include "util/MXMLProperty.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"

namespace M {

MXMLProperty::MXMLProperty(std::filesystem::path file, std::string rootName)
    : file_(std::move(file)), rootName_(std::move(rootName)) {
    Load();
}

// Works in one pass and escapes the ampersand too, so a literal "&lt;" is stored as "&amp;lt;" and
// survives the round trip.
std::string MXMLProperty::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Output is not scanned again: "&amp;lt;" becomes "&lt;" and not "<". Unknown entities are copied
// as they stand.
std::string MXMLProperty::Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (text.compare(i, 5, "&amp;") == 0) {
                out += '&';
                // Four here plus the loop's own increment skip the five characters of the entity.
                i += 4;
                continue;
            }
            if (text.compare(i, 4, "&lt;") == 0) {
                out += '<';
                i += 3;
                continue;
            }
            if (text.compare(i, 4, "&gt;") == 0) {
                out += '>';
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Reads back what Flush wrote; anything else leaves the store empty.
void MXMLProperty::Load() {
    std::ifstream in(file_, std::ios::binary);
    // A file that cannot be opened is no error; the store just starts empty.
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string xml = ss.str();
    const std::string open = "<" + rootName_ + ">";
    size_t pos = xml.find(open);
    if (pos == std::string::npos) return;
    pos += open.size();
    for (;;) {
        size_t lt = xml.find('<', pos);
        // The search skips the indentation between elements, and a closing tag at this level is
        // the root's end.
        if (lt == std::string::npos || xml.compare(lt, 2, "</") == 0) break;
        size_t gt = xml.find('>', lt);
        if (gt == std::string::npos) break;
        std::string key = xml.substr(lt + 1, gt - lt - 1);
        // For "<a>1</a>" the key is "a", the search looks for "</a>" and the value is "1".
        const std::string close = "</" + key + ">";
        size_t end = xml.find(close, gt + 1);
        // An element without its closing tag stops the reading, but those before it stay loaded.
        if (end == std::string::npos) break;
        elements_.emplace_back(key, Unescape(xml.substr(gt + 1, end - gt - 1)));
        pos = end + close.size();
    }
}

bool MXMLProperty::Flush() const {
    std::string xml = "<" + rootName_ + ">\n";
    for (const auto& [key, value] : elements_)
        xml += "  <" + key + ">" + Escape(value) + "</" + key + ">\n";
    xml += "</" + rootName_ + ">\n";
    // Writes beside the target first, so a failed write leaves the existing file as it was.
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    {
        // The enclosing block closes the stream before the rename, so the buffered text has been
        // handed to the file by then.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out || !(out << xml)) return false;
    }
    std::error_code ec;
    // The error_code form reports failure through the return value instead of throwing.
    std::filesystem::rename(tmp, file_, ec);
    return !ec;
}

void MXMLProperty::setProperty(const std::string& key, const std::optional<std::string>& value, bool flush) {
    if (key.empty()) {
        eng::Debug::LogError("[MXMLProperty] setProperty() key is null");
        return;
    }
    if (!value) {
        eng::Debug::LogError("[MXMLProperty] setProperty() value is null");
        return;
    }
    bool found = false;
    for (auto& [k, v] : elements_) {
        if (k == key) {
            // A known key keeps its place in the list, so the file's order stays stable.
            v = *value;
            found = true;
            break;
        }
    }
    if (!found) elements_.emplace_back(key, *value);
    if (flush) Flush();
}

std::optional<std::string> MXMLProperty::GetString(const std::string& key,
                                                   const std::optional<std::string>& defaultStr) {
    for (const auto& [k, v] : elements_)
        if (k == key) return v;
    if (!defaultStr) return std::nullopt;
    // With an empty key this logs an error and stores nothing, yet the default is still returned.
    setProperty(key, defaultStr, true);
    return defaultStr;
}

}  // namespace M
