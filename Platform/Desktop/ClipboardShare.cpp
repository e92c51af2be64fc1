/*
 * Hands the text to SDL's clipboard as a C string, so the copy ends at the first null character.
 */
#include "Platform/Desktop/ClipboardShare.h"

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace kz::desktop {

bool copyToClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    engine::log("desktop: the clipboard did not take the shared text (%s)", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace kz::desktop
