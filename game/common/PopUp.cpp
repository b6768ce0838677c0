/*
 * Closes the toast through a timer begun in Start, or sooner by a touch.
 */
#include "common/PopUp.h"

#include "engine/core/GameObject.h"

void PopUp::SetMessageLabel(const std::string& text) {
    if (MessageLabel) MessageLabel->set_text(text);
}

void PopUp::Touch() {
    // The timer is stopped first so that it does not outlast the object.
    StopCoroutine(Coroutine);
    eng::DestroyImmediate(gameObject());
}

void PopUp::Start() {
    Coroutine = StartCoroutine(CloseTimer());
}

eng::Routine PopUp::CloseTimer() {
    co_await eng::WaitForSeconds{1.f};
    eng::Destroy(gameObject());
}
