/*
 * Holds what one recipe hint shows, for either a quest or a story quest, and offers it to QML as
 * properties. The flags, the cells, the resource, the fuel and the result share the notify signal
 * `changed`, so a change in one makes QML evaluate bindings to the others again. The popup has no
 * notify signal, so a binding does not follow a later change of it.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/Popup.h"
#include "engine/Single.h"

struct Quest;
struct StoryQuest;

// The hint that shows how to make what a task or a story quest asks for, on the workbench or in the furnace.
class RecipePanel : public Behaviour, public Single<RecipePanel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Popup* popup MEMBER popup_)
    Q_PROPERTY(bool crafting MEMBER crafting_ NOTIFY changed)
    Q_PROPERTY(bool melting MEMBER melting_ NOTIFY changed)
    Q_PROPERTY(QStringList cells MEMBER cells_ NOTIFY changed)
    Q_PROPERTY(QString resource MEMBER resource_ NOTIFY changed)
    Q_PROPERTY(QString fuel MEMBER fuel_ NOTIFY changed)
    Q_PROPERTY(QString fuelText MEMBER fuelText_ NOTIFY changed)
    Q_PROPERTY(QString result MEMBER result_ NOTIFY changed)
    Q_PROPERTY(QString stackText MEMBER stackText_ NOTIFY changed)

public:
    void ShowPanel(const Quest* shown);
    void ShowPanel(const StoryQuest* shown);
    Q_INVOKABLE void HidePanel();

    static inline Event<> OnRecipePanelHide;

protected:
    void Update() override;

private:
    void UpdatePanel();
    void UpdateStoryPanel();
    void ShowFuel();
    void ShowResult(const QString& sprite, int amount);
    void Open(const QString& questId);

    // Both are plain pointers: neither turns null by itself when the quest it points to is
    // destroyed.
    const Quest* quest = nullptr;
    const StoryQuest* storyQuest = nullptr;
    double animationTimer = 0;
    Popup* popup_ = nullptr;
    QStringList cells_;
    QString resource_;
    QString fuel_;
    QString fuelText_;
    QString result_;
    QString stackText_;
    bool crafting_ = false;
    bool melting_ = false;
};
