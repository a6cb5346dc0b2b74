#include "BaseScripts/Runtime/AudioService/Components/AudioEvents.h"

#include "BaseScripts/Runtime/AudioService/AudioLibrary.h"
#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"

namespace Tovane::BaseServices::Audio {

namespace {
std::shared_ptr<const GeneratedAudioEnum> SoundEnum(IAudioService& service) {
    AudioLibrary* library = service.Library();
    if (library == nullptr) return nullptr;
    return AudioLibrary::GetEnumType(library->soundNamespaceGenerated + library->soundEnumGenerated);
}
} // namespace

void AudioEvents::PlaySoundByReference(SoundFileObject* sound) {
    if (IAudioService* service = AudioService::Instance()) service->PlaySound(sound, &transform(), nullptr);
}

int AudioEvents::SoundNameToIndex(const std::string& enumName) {
    IAudioService* service = AudioService::Instance();
    if (service == nullptr) return -1;
    auto dot = enumName.rfind('.');
    std::string name = dot == std::string::npos ? enumName : enumName.substr(dot + 1);
    auto type = SoundEnum(*service);
    if (!type) return -1;
    for (std::size_t i = 0; i < type->valueNames.size(); ++i)
        if (type->valueNames[i] == name) return static_cast<int>(i);
    return -1;
}

void AudioEvents::PlaySoundByEnum(const std::string& enumName) {
    int index = SoundNameToIndex(enumName);
    if (index < 0) return;
    IAudioService* service = AudioService::Instance();
    service->PlaySound(SoundEnum(*service)->Value(index), &transform(), nullptr);
}

void AudioEvents::StopByEnum(const std::string& enumName, bool stopInstantly) {
    int index = SoundNameToIndex(enumName);
    if (index < 0) return;
    IAudioService* service = AudioService::Instance();
    service->StopSound(SoundEnum(*service)->Value(index), &transform(), stopInstantly);
}

void AudioEvents::StopSoundByEnum(const std::string& enumName) { StopByEnum(enumName, false); }
void AudioEvents::StopSoundByEnumInstantly(const std::string& enumName) { StopByEnum(enumName, true); }

void AudioEvents::SetMasterVolume(float newVal) {
    if (IAudioService* service = AudioService::Instance()) service->SetMasterVolume(newVal);
}
void AudioEvents::SetMusicVolume(float newVal) {
    if (IAudioService* service = AudioService::Instance()) service->SetMusicVolume(newVal);
}
void AudioEvents::SetSoundVolume(float newVal) {
    if (IAudioService* service = AudioService::Instance()) service->SetSoundVolume(newVal);
}
void AudioEvents::SetVoiceVolume(float newVal) {
    if (IAudioService* service = AudioService::Instance()) service->SetVoiceVolume(newVal);
}

} // namespace Tovane::BaseServices::Audio
