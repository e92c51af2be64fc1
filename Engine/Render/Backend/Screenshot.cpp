#include "Engine/Render/Screenshot.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Backend/GlRenderer.h"
#include "Engine/Render/Backend/ImageFile.h"

namespace engine {
namespace {

constexpr size_t kBytesPerPixel = 4;
constexpr size_t kAlpha = 3;
constexpr uint8_t kOpaque = 255;

}  // namespace

bool captureScreen(const std::string& path) {
  GlRenderer* renderer = GlRenderer::active();
  std::optional<Image> frame = renderer ? renderer->readFrame() : std::nullopt;
  if (!frame) {
    logf("captureScreen: no frame has been drawn for {}", path);
    return false;
  }
  // The screen shows no transparency, whatever a blend left in the alpha channel.
  for (size_t i = kAlpha; i < frame->rgba.size(); i += kBytesPerPixel) frame->rgba[i] = kOpaque;
  if (!savePng(*frame, path)) {
    logf("captureScreen: cannot write {}", path);
    return false;
  }
  return true;
}

}  // namespace engine
