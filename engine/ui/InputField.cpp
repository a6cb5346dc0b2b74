#include "engine/ui/InputField.h"

#include "engine/text/Utf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Letters beyond ASCII are accepted as they are (names with accents).
bool IsNameLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }
char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) AppendUtf8(out, c);
    return out;
}

// The character to append, or 0 to refuse it.
char32_t Validate(const std::u32string& text, char32_t c, InputField::ContentType type) {
    if (c < 0x20 || c == 0x7F) return 0;
    switch (type) {
    case InputField::ContentType::Standard: return c;
    case InputField::ContentType::IntegerNumber:
        if (IsDigit(c)) return c;
        return c == U'-' && text.empty() ? c : 0;
    case InputField::ContentType::Alphanumeric: return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
    case InputField::ContentType::Name: {
        char32_t last = text.empty() ? 0 : text.back();
        if (IsNameLetter(c)) return last == 0 || last == U' ' ? Upper(c) : Lower(c);
        if (c == U' ') return last != 0 && last != U' ' && last != U'\'' ? c : 0;
        if (c == U'\'') return last != 0 && last != U' ' && last != U'\'' && text.find(U'\'') == std::u32string::npos ? c : 0;
        return 0;
    }
    }
    return 0;
}

} // namespace

std::u32string InputField::Filter(std::u32string current, std::u32string_view input, ContentType type, int limit) {
    for (char32_t c : input) {
        if (limit > 0 && static_cast<int>(current.size()) >= limit) break;
        if (char32_t accepted = Validate(current, c, type)) current.push_back(accepted);
    }
    return current;
}

void InputField::Set(const std::string& text, bool notify) {
    std::string next = Encode(Filter({}, RichText::DecodeUtf8(text), type, limit));
    if (next == value) {
        UpdateLabel();
        return;
    }
    value = next;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(value);
}

void InputField::SetText(const std::string& text) { Set(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Set(text, false); }

void InputField::SetCharacterLimit(int v) {
    limit = v < 0 ? 0 : v;
    std::u32string chars = RichText::DecodeUtf8(value);
    if (limit > 0 && static_cast<int>(chars.size()) > limit) {
        chars.resize(static_cast<std::size_t>(limit));
        value = Encode(chars);
        UpdateLabel();
        onValueChanged.Invoke(value);
    }
}

void InputField::ActivateInputField() {
    if (focused || !IsInteractable() || !isActiveAndEnabled()) return;
    focused = true;
    textAtActivation = value;
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    focused = false;
    onEndEdit.Invoke(value);
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused) return;
    std::u32string chars = RichText::DecodeUtf8(value);
    std::string next = Encode(Filter(chars, RichText::DecodeUtf8(utf8), type, limit));
    if (next == value) return;
    value = next;
    UpdateLabel();
    onValueChanged.Invoke(value);
}

void InputField::OnEditKey(UIKey key) {
    if (!focused) return;
    switch (key) {
    case UIKey::Backspace: {
        std::u32string chars = RichText::DecodeUtf8(value);
        if (chars.empty()) return;
        chars.pop_back();
        value = Encode(chars);
        UpdateLabel();
        onValueChanged.Invoke(value);
        break;
    }
    case UIKey::Submit: DeactivateInputField(); break;
    case UIKey::Cancel:
        if (value != textAtActivation) {
            value = textAtActivation;
            UpdateLabel();
            onValueChanged.Invoke(value);
        }
        DeactivateInputField();
        break;
    }
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) {
        // What the player types is shown as typed, never read as markup.
        t->SetSupportRichText(false);
        t->SetText(value);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(value.empty());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace Engine
