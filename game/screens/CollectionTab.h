#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// The collection's three decks. While the scene is open every edit and tab change works on the working copy
// in the mirror record; only the close button writes it back.
class CollectionTab : public eng::Component {
  public:
    // Copies the stored decks and the active deck number into the working copy; starts before the manager.
    void Start() override;
    // Sets the working active deck and uploads the cloud save; the selection and the list stay.
    void SelectChar(int32_t n);
};
