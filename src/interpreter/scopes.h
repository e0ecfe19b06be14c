#pragma once
// Frames in the flat variable and array lists. A frame starts at a marker entry and
// holds everything above it; while a SUB's parameters are bound or copied back its
// markers are spelt "__toproc" / "___toproc" or "__FromProc" / "___FromProc".

#include <string_view>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

struct VariableTable;
struct ArrayTable;

inline constexpr std::string_view kBindingMarker = "__toproc";
inline constexpr std::string_view kBindingArrayMarker = "___toproc";
inline constexpr std::string_view kReturningMarker = "__FromProc";
inline constexpr std::string_view kReturningArrayMarker = "___FromProc";

// The highest entry 1..count named name; 0 when there is none.
int InnermostEntry(const std::vector<Str255>& names, int count, std::string_view name);
// Any spelling of a frame marker.
bool IsAnyVariableMarker(const Str255& name);
bool IsAnyArrayMarker(const Str255& name);

// The variable (array) of the frame whose marker is at index marker: searched from
// the top down to the marker. 0 when the frame has none of that name.
int FrameVariable(const VariableTable& variables, const Str255& name, int marker);
int FrameArray(const ArrayTable& arrays, const Str255& name, int marker);
// The variable (array) the caller of the frame at marker sees under that name: the
// caller's own frame, newest first, then the module level. 0 when there is none.
int CallerVariable(const VariableTable& variables, const Str255& name, int marker);
int CallerArray(const ArrayTable& arrays, const Str255& name, int marker);

}  // namespace orvanta
