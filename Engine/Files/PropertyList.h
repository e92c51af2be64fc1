#pragma once
// Reading and writing XML property lists: the game's data tables, its configuration and its caches.
//
// Reading keeps dictionaries in file order with text keys, and keeps EVERY scalar (string, integer, real,
// true/false, date, data) as a String ("true"/"false" for booleans); the String conversions read them.
// Writing takes Strings, Integer/Int64, Float/Double, Bool and nested text-keyed containers; anything else is
// left out with its key, and logged.
//
// What it returns is autoreleased: the caller retains what it keeps beyond the frame.

#include <string>
#include <string_view>

namespace engine {

class Array;
class Dictionary;
class Object;

class PropertyList {
 public:
  // The root (a Dictionary, an Array or a String), or null when the file is missing, empty or damaged; each
  // failure logs one line naming the file. The path is resolved as FileUtils reads do.
  static Object* readFile(std::string_view path);
  // The root when it is of the kind asked for, otherwise an empty container (and, when the file was read, one
  // line saying so); never null.
  static Dictionary* dictionaryFromFile(std::string_view path);
  static Array* arrayFromFile(std::string_view path);

  // Writes the container as a property list file, replacing the file atomically; false on failure.
  static bool writeToFile(const Dictionary* root, const std::string& path);
  static bool writeToFile(const Array* root, const std::string& path);

 private:
  static bool write(const Object* root, const std::string& path);
};

}  // namespace engine
