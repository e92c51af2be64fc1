# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
# The sound library the mixer opens, linked only to quiet its own error printing.
pkg_check_modules(Alsa REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(TinyXml REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(CryptoPP REQUIRED IMPORTED_TARGET libcrypto++)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(B64_LIBRARY b64 REQUIRED)

# Optional: the sound tool writes Ogg Vorbis where libvorbis is found, and WAV otherwise.
pkg_check_modules(Vorbis QUIET IMPORTED_TARGET GLOBAL vorbisenc vorbisfile vorbis ogg)
