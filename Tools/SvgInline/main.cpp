// svginline PICTURE OUTPUT [STYLE...]: writes the picture with the style templates and shared definitions
// that it uses put inside it, ready for the rasteriser.

#include <cstdio>
#include <exception>
#include <filesystem>

#include <fmt/format.h>

#include "Tools/SvgInline/Error.h"
#include "Tools/SvgInline/Inliner.h"
#include "Tools/SvgInline/StyleLibrary.h"
#include "Tools/SvgInline/SvgDocument.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: svginline PICTURE OUTPUT [STYLE...]\n", stderr);
    return 2;
  }
  const std::filesystem::path picture = argv[1];
  try {
    svginline::StyleLibrary styles;
    for (int i = 3; i < argc; ++i) styles.load(argv[i]);
    pugi::xml_document document;
    svginline::loadSvg(document, picture);
    svginline::Inliner(styles).inlineInto(document);
    svginline::saveSvg(document, argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", picture.string(), error.what());
    return 1;
  }
  return 0;
}
