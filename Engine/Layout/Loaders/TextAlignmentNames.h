/*
 * Two constant tables pair the alignment words with LabelTTF's enum values, and being inline they
 * are one shared object across the files that include them.
 */
#pragma once
// The words layouts use for text alignments: align="left|center|right", valign="top|center|bottom".

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Render/LabelTTF.h"

namespace engine {

inline constexpr NamedValue<TextAlignment> kTextAlignments[] = {
    {"left", TextAlignment::kLeft}, {"center", TextAlignment::kCenter}, {"right", TextAlignment::kRight}};
// "center" is in both tables but maps to a different enum here.
inline constexpr NamedValue<VerticalTextAlignment> kVerticalTextAlignments[] = {
    {"top", VerticalTextAlignment::kTop},
    {"center", VerticalTextAlignment::kCenter},
    {"bottom", VerticalTextAlignment::kBottom}};

}  // namespace engine
