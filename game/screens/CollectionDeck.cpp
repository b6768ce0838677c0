/*
 * Switches a slot's two empty-state parts separately, skipping unset references.
 */
#include "screens/CollectionDeck.h"

void CollectionDeck::SetEmptyTouchBG(bool on) {
    if (ObjEmptyTouchBG) ObjEmptyTouchBG->SetActive(on);
}

void CollectionDeck::SetDeckSprite(bool on) {
    if (ObjDeckSprite) ObjDeckSprite->SetActive(on);
}
