#include "Engine/Layout/LayoutValue.h"

#include "Engine/Core/Values.h"

namespace engine {

// The conversions are those of property-list text, so a layout and a data file read numbers alike.
LayoutValue::LayoutValue(Type type, std::string text) : type_(type), text_(std::move(text)) {}

int LayoutValue::intValue() const { return String(text_).intValue(); }

float LayoutValue::floatValue() const { return String(text_).floatValue(); }

bool LayoutValue::boolValue() const { return String(text_).boolValue(); }

}  // namespace engine
