#pragma once
// Layout rebuilds: changes mark their layout root dirty; dirty roots rebuild at the start of the
// render phase, or at once through forceRebuildLayoutImmediate.
namespace engine {
class RectTransform;
namespace LayoutRebuilder {
/// Marks the layout root above rect (the topmost of a chain of layout controllers) dirty.
void markLayoutForRebuild(RectTransform& rect);
/// Rebuilds rect's subtree now: sizes bottom-up, positions top-down, width before height.
void forceRebuildLayoutImmediate(RectTransform& rect);
}  // namespace LayoutRebuilder
}  // namespace engine
