#pragma once

// The store scene "Store" and its card templates.
namespace StoreScene {
void Register();
void BuildStore();
}  // namespace StoreScene
