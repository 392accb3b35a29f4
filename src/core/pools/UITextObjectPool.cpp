/*
 * Sets a floating text's words, colour and size in one call, and hands out a pooled object as the
 * UITextEffect it carries.
 */
#include "core/pools/UITextObjectPool.h"

#include "engine/Scene.h"

void UITextEffect::Initialize(const QString& text, const QColor& color, float size) {
    SetText(text);
    SetColor(color);
    SetSize(size);
}

UITextEffect* UITextObjectPool::GetPooledObject() const {
    return Scene::Component<UITextEffect>(ObjectPool::GetPooledObject());
}
