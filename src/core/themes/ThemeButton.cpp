#include "core/themes/ThemeButton.h"

#include "core/settings/StoredSwitch.h"
#include "core/themes/ThemeController.h"
#include "engine/SavedDocument.h"

namespace {

constexpr StoredSwitch kTheme{"Theme"};
const bool kDeclared = SavedDocuments::DeclareValue<int>(kTheme.key);

ThemePreset LightTheme() {
    return ThemeController::Instance()->GetThemes().value(0);
}

ThemePreset DarkTheme() {
    return ThemeController::Instance()->GetThemes().value(1);
}

} // namespace

bool ThemeButton::IsOn() {
    return kTheme.IsOn();
}

void ThemeButton::SetOn(bool on) {
    kTheme.Set(on);
}

void ThemeButton::Awake() {
    ThemeController::Instance()->ThemeChanged.Add(this, &ThemeButton::ShowTheme);
    ShowTheme();
}

void ThemeButton::ChangeState() {
    // The switch is stored at once but the theme only with the progress, so after a crash they can disagree. The
    // player means the opposite of what is on the screen.
    SetOn(dark_);
    UpdateState();
}

void ThemeButton::UpdateState() {
    ThemeController::Instance()->SetCurrentTheme(IsOn() ? LightTheme() : DarkTheme());
    ThemeController::Instance()->SaveCurrentTheme();
}

void ThemeButton::ShowTheme() {
    Publish(dark_, ThemeController::Instance()->CurrentTheme().name == DarkTheme().name);
}
