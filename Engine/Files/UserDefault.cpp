/*
 * Keeps each setting as text in one dictionary, loaded from the settings file when first needed.
 * Typed getters look the text up and convert it on reading; typed setters format their value and
 * go through setStringForKey. Changes reach the disk when flush writes the whole dictionary.
 */
#include "Engine/Files/UserDefault.h"

#include <filesystem>

#include <fmt/format.h>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/PropertyList.h"

namespace engine {

namespace {

// Only a null lookup gives the default: a stored "0" read with default 5 gives 0.
template <typename T>
T valueOr(const String* value, T (String::*conversion)() const, T defaultValue) {
  return value ? (value->*conversion)() : defaultValue;
}

}  // namespace

UserDefault& UserDefault::shared() {
  static UserDefault instance;
  return instance;
}

const std::string& UserDefault::path() {
  if (path_.empty()) path_ = FileUtils::shared().getWritablePath() + std::string(kFileName);
  return path_;
}

Dictionary& UserDefault::store() {
  // The member reference keeps the autoreleased dictionary beyond the frame, and later calls
  // return the same one, unsaved changes included.
  if (!store_) {
    // No file is a first start, not a fault; a damaged one is logged by the reader and starts empty.
    store_ = FileUtils::shared().isFileExist(path()) ? PropertyList::dictionaryFromFile(path())
                                                     : Dictionary::create();
  }
  return *store_;
}

const String* UserDefault::find(std::string_view key) { return store().valueForKey(key); }

std::string UserDefault::getStringForKey(std::string_view key, std::string_view defaultValue) {
  const String* value = find(key);
  // Returned by value, so the result outlives a later set that replaces the stored String.
  return value ? value->getValue() : std::string(defaultValue);
}

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) {
  return valueOr(find(key), &String::boolValue, defaultValue);
}

int UserDefault::getIntegerForKey(std::string_view key, int defaultValue) {
  return valueOr(find(key), &String::intValue, defaultValue);
}

float UserDefault::getFloatForKey(std::string_view key, float defaultValue) {
  return valueOr(find(key), &String::floatValue, defaultValue);
}

double UserDefault::getDoubleForKey(std::string_view key, double defaultValue) {
  return valueOr(find(key), &String::doubleValue, defaultValue);
}

void UserDefault::setStringForKey(std::string_view key, std::string_view value) {
  store().setObject(String::create(std::string(value)), key);
}

void UserDefault::setBoolForKey(std::string_view key, bool value) {
  // The same words the property list reader gives for booleans, so set and loaded values read
  // alike.
  setStringForKey(key, value ? "true" : "false");
}

// Numbers are kept in their shortest form that reads back to the same value.
void UserDefault::setIntegerForKey(std::string_view key, int value) {
  setStringForKey(key, fmt::format("{}", value));
}

void UserDefault::setFloatForKey(std::string_view key, float value) {
  setStringForKey(key, fmt::format("{}", value));
}

void UserDefault::setDoubleForKey(std::string_view key, double value) {
  setStringForKey(key, fmt::format("{}", value));
}

bool UserDefault::flush() {
  FileUtils::shared().createDirectories(std::filesystem::path(path()).parent_path());
  // If nothing was read yet, store() loads the file here first, so settings it could read are
  // written back, not lost.
  return PropertyList::writeToFile(&store(), path());
}

}  // namespace engine
