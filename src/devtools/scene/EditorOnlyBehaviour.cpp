#include "devtools/scene/EditorOnlyBehaviour.h"

#include "engine/Log.h"

#include <QQuickItem>

namespace {

// Qt's visual editor sets this in the process that draws its preview.
constexpr auto kEditorVariable = "QML_PUPPET_MODE";

} // namespace

EditorOnlyBehaviour::EditorOnlyBehaviour() {
    // It has to reach a hidden object too.
    setProperty("startsWithScene", true);
}

void EditorOnlyBehaviour::Start() {
    if (!qEnvironmentVariableIsSet(kEditorVariable)) {
        if (DisableInRuntime && IsActiveAndEnabled())
            SetActive(false, "DisableInRuntime");
    } else if (!IsActiveAndEnabled()) {
        SetActive(true, "EditorOnly");
    } else if (DisableInEditor) {
        SetActive(false, "DisableInEditor");
    }
}

void EditorOnlyBehaviour::SetActive(bool active, const char* reason) {
    Log::Info("[EditorOnlyBehaviour] {0} {1} ({2})", Object()->objectName(),
              active ? "<color=white>enabled</color>" : "<color=grey>disabled</color>", reason);
    Object()->setVisible(active);
}
