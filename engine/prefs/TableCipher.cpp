/*
 * Turns a whole file into its enciphered form and back. Both directions read the input fully into
 * memory, pass it through the EncryptedPrefs cipher and end in WriteFile, which renames a finished
 * temporary file over the output. Enciphering first runs the text through a JSON reader that keeps
 * nothing but the error message, and then enciphers the original text rather than a re-serialized
 * one, so its layout is not normalized.
 */
#include "engine/prefs/TableCipher.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/prefs/EncryptedPrefs.h"

namespace eng {

namespace {

// An empty file yields an empty text, not an error; EncipherFile then refuses it because empty
// text is not JSON.
std::optional<std::string> ReadFile(const std::filesystem::path& p, std::string& error) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        error = p.string() + ": cannot be opened";
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        error = p.string() + ": cannot be read";
        return std::nullopt;
    }
    return ss.str();
}

bool WriteFile(const std::filesystem::path& p, const std::string& text, std::string& error) {
    std::error_code ec;
    // A folder that cannot be created is not reported here; opening the temporary file then fails
    // and gives the error.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::filesystem::path tmp = p.string() + ".tmp";
    {
        // The surrounding block closes the stream before the file is renamed.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings out errors of bytes still in the buffer, such as a full disk,
        // before the check.
        out.flush();
        if (!out) {
            error = tmp.string() + ": cannot be written";
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, p, ec);
    if (ec) {
        error = p.string() + ": cannot be replaced (" + ec.message() + ")";
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

// Accepts anything well formed and keeps the reader's message (with its position) for the rest.
struct JsonChecker : nlohmann::json_sax<nlohmann::json> {
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        // Returning false stops the reader, so sax_parse answers false.
        return false;
    }
};

}  // namespace

bool TableCipher::EncipherFile(const std::filesystem::path& in, const std::filesystem::path& out,
                               std::string& error) {
    auto text = ReadFile(in, error);
    if (!text) return false;
    // Reject a broken table here, where the message can name the file, rather than at start-up.
    JsonChecker check;
    if (!nlohmann::json::sax_parse(*text, &check) || !check.message.empty()) {
        error = in.string() + ": not valid JSON: " + check.message;
        return false;
    }
    std::string stored = EncryptedPrefs::EncryptString(*text);
    if (stored.empty()) {
        error = in.string() + ": enciphering failed";
        return false;
    }
    return WriteFile(out, stored, error);
}

bool TableCipher::DecipherFile(const std::filesystem::path& in, const std::filesystem::path& out,
                               std::string& error) {
    auto text = ReadFile(in, error);
    if (!text) return false;
    auto plain = EncryptedPrefs::DecryptString(*text);
    if (!plain) {
        error = in.string() + ": does not decipher (damaged, or enciphered with other key material)";
        return false;
    }
    // The result is written as it comes, with no JSON check, unlike in EncipherFile.
    return WriteFile(out, *plain, error);
}

}  // namespace eng
