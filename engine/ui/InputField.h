#pragma once
// A one-line text entry. Selecting it (a press on it) starts editing; typed text from the
// input module is filtered by the content type and the character limit (in characters) and
// appended; Backspace deletes the last character; Submit or a press elsewhere ends editing
// (onEndEdit), Cancel restores the text editing started with and ends it. The text component
// shows the text, the placeholder shows while it is empty.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;
class Text;

class InputField : public Selectable, public ITextInputHandler {
public:
    // Standard takes any printable character; IntegerNumber digits with an optional leading
    // minus; Alphanumeric ASCII letters and digits; Name letters, single spaces between words
    // and one apostrophe, each word capitalised.
    enum class ContentType { Standard, IntegerNumber, Alphanumeric, Name };

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    const std::string& text() const { return value; }
    // Filtered and limited like typed text; onValueChanged is raised when it changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int characterLimit() const { return limit; }
    // 0 is no limit; a smaller limit cuts the text.
    void SetCharacterLimit(int value);
    ContentType contentType() const { return type; }
    void SetContentType(ContentType value) { type = value; }

    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnEditKey(UIKey key) override;
    bool WantsTextInput() const override { return focused; }

    void OnEnable() override;
    void OnDisable() override;

    // The text `input` would leave after being appended to `current` under the rules above.
    static std::u32string Filter(std::u32string current, std::u32string_view input, ContentType type, int limit);

private:
    void Set(const std::string& text, bool notify);
    void UpdateLabel();

    std::string value;
    std::string textAtActivation;
    int limit = 0;
    ContentType type = ContentType::Standard;
    bool focused = false;
};

} // namespace Engine
