#pragma once
// Decoding ahead what layouts will show: a screen that builds effects while it runs (a battle) loads their
// pictures while the player waits anyway, so that the first effect of each kind does not stall its frame.

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Render/Texture2D.h"

namespace engine::layout {

// Pictures decoded ahead, held by whoever asked for them: while held, no purge of the texture cache's unused
// textures drops them.
using Pictures = std::vector<Ref<Texture2D>>;

// The pictures a layout names, as the reader would load them with `rootPath` in front: in its nodes'
// properties, its timelines' keys and its styles, in its sub-layouts, and the textures of the particle
// files it names. Each once, in the order first named. A missing or damaged file names nothing (and is
// logged as a read of it would be).
std::vector<std::string> picturesOf(const std::string& file, const std::string& rootPath = "");

// The pictures of the named layouts, decoded into the texture cache. Only for speed: a layout, particle file
// or picture the package lacks is skipped without a word, left for whatever shows it to report.
Pictures decodePicturesOf(const std::vector<std::string>& files, const std::string& rootPath = "");
// The same for every layout (".ccbi") directly inside `folder` (ending in "/").
Pictures decodePicturesOfLayoutsIn(const std::string& folder, const std::string& rootPath = "");
// The named picture files themselves, decoded; those the package lacks are skipped.
Pictures decodePictures(const std::vector<std::string>& pictures);
// Every picture file (".png", ".jpg") directly inside `folder` (ending in "/"), for pictures that code
// rather than a layout names.
Pictures decodePicturesIn(const std::string& folder);

}  // namespace engine::layout
