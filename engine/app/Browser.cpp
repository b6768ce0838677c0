#include "engine/app/Browser.h"

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace eng {

namespace {
bool WebAddress(const std::string& url) {
    for (const char* scheme : {"https://", "http://"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}
}  // namespace

bool Browser::OpenURL(const std::string& url) {
    if (!WebAddress(url) || url.find_first_of(" \t\r\n") != std::string::npos) {
        Debug::LogWarning("Not a web address, not opened: " + url);
        return false;
    }
    if (!Engine::Exists() || Engine::Get().config().headless) {
        Debug::Log("OpenURL " + url);
        return true;
    }
    // SDL hands the address to the desktop's opener as a single argument of its own process.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Debug::LogWarning("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
