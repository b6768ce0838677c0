/*
 * Keeps a text value, the input method's unfinished text and the selected state, and rebuilds the
 * label from them after each change. ProcessKeys applies one frame of typing to a copy of the
 * value and passes it to set_value, which enforces the limit and runs onChange; submitting comes
 * last. Selection is mirrored in UISystem and switches the input method on and off.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CurrentSender.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"

namespace eng {

UIInput* UIInput::current() {
    return CurrentSender<UIInput>::Get();
}

namespace {
// Byte length of the first `chars` code points.
size_t PrefixBytes(const std::string& s, int chars) {
    size_t i = 0;
    int n = 0;
    while (i < s.size()) {
        // Bytes of the form 10xxxxxx continue a code point, so only lead bytes are counted and the
        // cut never splits one: for a two-byte letter followed by a digit, chars 1 returns 2.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == chars) break;
            ++n;
        }
        ++i;
    }
    return i;
}
}  // namespace

void UIInput::set_value(std::string v) {
    if (characterLimit > 0 && UILabel::CharacterCount(v) > characterLimit)
        v.resize(PrefixBytes(v, characterLimit));
    // An equal value still refreshes the label, since the composition may have changed, but does
    // not run onChange.
    if (v == value_) {
        UpdateLabel();
        return;
    }
    value_ = std::move(v);
    UpdateLabel();
    CurrentSender<UIInput>::Run(this, onChange);
}

void UIInput::set_defaultText(std::string t) {
    defaultText_ = std::move(t);
    defaultCaptured_ = true;
    UpdateLabel();
}

void UIInput::set_isSelected(bool s) {
    // Without this return, disabling an unselected field would switch off the input method another
    // field is using.
    if (s == selected_) return;
    selected_ = s;
    if (!s) composition_.clear();
    Input::set_imeActive(s);
    if (auto* sys = UISystem::Get()) {
        if (s && sys->selected.get() != gameObject()) sys->selected = gameObject();
        // The shared selection is cleared only if it is still this object, so focus already given
        // to another field is kept.
        if (!s && sys->selected.get() == gameObject()) sys->selected.reset();
    }
    UpdateLabel();
}

void UIInput::Submit() {
    CurrentSender<UIInput>::Run(this, onSubmit);
}

std::string UIInput::Validate(const std::string& typed) const {
    if (validation == Validation::None) return typed;
    std::string out;
    for (char c : typed) {
        bool ok = validation == Validation::Integer
                      ? (c >= '0' && c <= '9') || (c == '-' && out.empty() && value_.empty())
                      : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (ok) out += c;
    }
    return out;
}

void UIInput::ProcessKeys(const std::string& typed, const std::string& composing, bool backspace,
                          bool submit) {
    if (!selected_) return;
    // Handlers of onChange may destroy this component, so the reference is tested before Submit is
    // called.
    Ref<UIInput> self(this);
    std::string v = value_;
    // While text is being composed, backspace leaves the value alone. Otherwise the loop steps
    // back over continuation bytes to remove a whole code point.
    if (backspace && composing.empty() && !v.empty()) {
        size_t i = v.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(v[i]) & 0xC0) == 0x80)
            --i;
        v.resize(i);
    }
    std::string add = Validate(typed);
    // Control characters never enter the value; a line break submits.
    bool newline = false;
    std::string clean;
    for (char c : add) {
        if (c == '\n' || c == '\r')
            newline = true;
        else if (static_cast<unsigned char>(c) >= 0x20)
            clean += c;
    }
    if (characterLimit > 0) {
        // Counted after the backspace, so a full field can delete and type in the same frame; with
        // limit 5 and 4 held, one code point fits.
        int room = characterLimit - UILabel::CharacterCount(v);
        if (room <= 0)
            clean.clear();
        else
            clean.resize(PrefixBytes(clean, room));
    }
    v += clean;
    // Stored before set_value, which redraws the label with it.
    composition_ = composing;
    set_value(std::move(v));
    if (self.get() && (submit || newline)) Submit();
}

void UIInput::UpdateLabel() {
    UILabel* l = label.get();
    if (!l) return;
    std::string shown;
    if (value_.empty() && composition_.empty() && !selected_) {
        shown = defaultText_;
    } else {
        shown = inputType == InputType::Password ? std::string(UILabel::CharacterCount(value_), '*') : value_;
        if (selected_) shown += composition_;
    }
    l->set_text(std::move(shown));
}

void UIInput::Start() {
    if (!defaultCaptured_) {
        // The label's text becomes the default only while the value is empty; otherwise the label
        // may already show the value.
        if (UILabel* l = label.get(); l && value_.empty()) defaultText_ = l->text();
        defaultCaptured_ = true;
    }
    UpdateLabel();
}

void UIInput::OnDisable() {
    set_isSelected(false);
}

}  // namespace eng
