#pragma once

// The collection ("Collection"): the three decks, the character list and the information pop-ups.
namespace CollectionScene {
void Register();
void BuildCollection();
}  // namespace CollectionScene
