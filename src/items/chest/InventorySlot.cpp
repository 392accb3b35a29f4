#include "items/chest/InventorySlot.h"

#include "core/settings/PlaySfx.h"
#include "engine/Clock.h"
#include "engine/Popup.h"
#include "engine/Run.h"
#include "engine/Saturating.h"
#include "engine/Stage.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "items/chest/InventoryService.h"
#include "items/enchanting/EnchantingManager.h"
#include "quests/contracts/ContractsController.h"

InventorySlot::InventorySlot() {
    all_.push_back(this);
}

InventorySlot::~InventorySlot() {
    std::erase(all_, this);
}

bool InventorySlot::CheckItemCompatible(const Item& item) const {
    return !item || type == ItemSO::Type::All || type == item.itemSO->type;
}

void InventorySlot::SetItemInSlot(Item item, int amount) {
    const bool filled = item && amount > 0;
    currentItem = filled ? item : Item();
    currentItemAmount = filled ? amount : 0;
    SetUI();
}

int InventorySlot::AddItemToSlot(const Item& item, int amount) {
    if (!item)
        return 0;
    if (!CheckItemCompatible(item))
        return amount;
    const bool stacks = Holds(item.itemSO);
    // A stack that a save holds above its limit takes no more, and keeps all it has.
    const qint64 room = std::max<qint64>(0, qint64{item.itemSO->stackLimit} - (stacks ? currentItemAmount : 0));
    const qint64 taken = std::clamp<qint64>(amount, 0, room);
    SetItemInSlot(stacks ? currentItem : item, static_cast<int>((stacks ? currentItemAmount : 0) + taken));
    return Saturated<int>(qint64{amount} - room);
}

int InventorySlot::MoveToChest() {
    if (IsEmpty())
        return 0;
    // The slot lets go first, so that a save made while the chest fills cannot count the stack twice.
    const Item item = currentItem;
    const int amount = currentItemAmount;
    Clear();
    SetItemInSlot(item, InventoryService::Instance()->AddStackToInventory(item, amount).left);
    return amount - currentItemAmount;
}

bool InventorySlot::TakeOneFrom(InventorySlot& source) {
    if (source.currentItemAmount == 1) {
        Exchange(source);
        return true;
    }
    // The rest of the stack stays behind first, so that what this slot held may join it.
    const Item item = source.currentItem;
    source.SetAmount(source.currentItemAmount - 1);
    if (ReplaceWithOne(item))
        return true;
    source.SetAmount(SaturatingAdd(source.currentItemAmount, 1));
    return false;
}

bool InventorySlot::TakeOneFromAfterEmptying(InventorySlot& source) {
    // The source still holds its stack, so that what this slot held cannot take its place.
    const Item item = source.currentItem;
    if (!ReplaceWithOne(item))
        return false;
    source.SetAmount(source.currentItemAmount - 1);
    return true;
}

bool InventorySlot::ReplaceWithOne(const Item& item) {
    MoveToChest();
    if (!IsEmpty())
        return false;
    SetItemInSlot(item.Copy(), 1);
    return true;
}

void InventorySlot::Exchange(InventorySlot& other) {
    const Item item = currentItem;
    const int amount = currentItemAmount;
    SetItemInSlot(other.currentItem, other.currentItemAmount);
    other.SetItemInSlot(item, amount);
}

void InventorySlot::RefreshContractGoals() {
    const ContractsController* contracts = ContractsController::Instance();
    Publish(contractGoal_, currentItem && contracts && contracts->IsContractItem(currentItem.itemSO->name));
}

void InventorySlot::SetHelperImage(const Sprite& sprite, const QString& amount) {
    Publish(helperImage_, sprite);
    Publish(helperAmountText_, amount);
}

void InventorySlot::SetSelected(bool selected) {
    if (!IsEmpty())
        InventoryService::Instance()->SetSelectedItem(selected ? this : nullptr);
}

bool InventorySlot::OnPointerDown(bool shift) {
    InventoryService& chest = *InventoryService::Instance();
    if (IsEmpty() || !interactable || *draggingObject || !chest.IsOpen()) {
        chest.ClearSelected();
        return false;
    }
    if (shift && ChecksOnPress()) {
        MoveToChest();
        NotifyStation();
        chest.SaveAtOnce();
        return false;
    }
    draggingObject = this;
    SetSelected(true);
    startTouchTime_ = Clock::Time();
    EnchantingManager::Instance()->ActivateSlot(currentItem.IsEnchantable());
    chest.SwapItemWithSlot(this);
    if (ChecksOnPress())
        NotifyStation();
    return true;
}

// Every drop begins by putting the stack back, so that a rule which moves nothing has nothing to undo.
void InventorySlot::OnPointerUp() {
    if (!IsLifted())
        return;
    RevertMovement();
    if (!interactable)
        return;
    GameController::Instance()->Sounds().itemMoveSfx->Play();
    InventorySlot* target = SlotUnderPointer();
    // A tap that asks what a stack in the chest or an equipped piece is moves nothing, so the frame that opens the
    // description has no save to write, and a whole progress to write is a tenth of that frame.
    const bool describing = AsksToDescribe(target) && GetRole() != Role::StationResult;
    DropOn(target);
    if (!describing)
        InventoryService::Instance()->SaveAtOnce();
    InventoryService::OnItemsMoved.Raise();
}

bool InventorySlot::AsksToDescribe(const InventorySlot* target) const {
    return target == this && GetRole() != Role::StationInput && Clock::Time() - startTouchTime_ <= INFO_POPUP_DELAY;
}

void InventorySlot::RevertMovement() {
    if (!IsLifted())
        return;
    draggingObject = nullptr;
    InventoryService::Instance()->SwapItemWithSlot(this);
    EnchantingManager::Instance()->ActivateSlot(false);
}

void InventorySlot::OnPointerCancel() {
    if (!IsLifted())
        return;
    RevertMovement();
    if (ChecksOnPress())
        NotifyStation();
}

// Only a slot in the same popup takes the drop.
InventorySlot* InventorySlot::SlotUnderPointer() const {
    const QQuickItem* popup = Scene::FindAbove<Popup>(Object());
    if (!popup)
        return nullptr;
    const QPointF pointer = Run::Current().GetStage().PointerPosition();
    for (InventorySlot* slot : all_) {
        if (Scene::Hits(slot->Object(), pointer) && (slot->Object() == popup || popup->isAncestorOf(slot->Object())))
            return slot;
    }
    return nullptr;
}

void InventorySlot::DropOn(InventorySlot* target) {
    InventoryService& chest = *InventoryService::Instance();
    if (AsksToDescribe(target)) {
        SetSelected(true);
        chest.ShowInformationPopup(currentItem, GetRole() == Role::Equipment);
        return;
    }
    if (target && target != this) {
        const Item lifted = currentItem;
        const Item displaced = target->currentItem;
        const int amount = target->currentItemAmount;
        target->Receive(*this);
        // By the piece, not by its values: a worn sword changed for one alike is still taken off and put on.
        if (!currentItem.Is(lifted))
            OnReplaced(lifted);
        if (!target->currentItem.Is(displaced))
            target->OnReplaced(displaced);
        if (!target->currentItem.Is(displaced) || target->currentItemAmount != amount)
            Q_EMIT target->landed();
    }
    (target && target->GetRole() != Role::Chest ? target : this)->NotifyStation();
    chest.ClearSelected();
}

void InventorySlot::Receive(InventorySlot& source) {
    if (!interactable)
        return;
    if (source.GetRole() == Role::Chest) {
        ReceiveFromChest(source);
    } else {
        ReceiveSingle(source);
    }
}

void InventorySlot::ReceiveFromChest(InventorySlot& source) {
    if (Holds(source.currentItem.itemSO)) {
        source.SetAmount(AddItemToSlot(source.currentItem, source.currentItemAmount));
    } else {
        Exchange(source);
    }
}

// From the character or a station, whose slot can take something back only if it is of the same type.
void InventorySlot::ReceiveSingle(InventorySlot& source) {
    const ItemSO* kind = source.currentItem.itemSO;
    if (IsEmpty() || Holds(kind)) {
        if (qint64{currentItemAmount} + source.currentItemAmount > kind->stackLimit)
            return;
        AddItemToSlot(source.currentItem, source.currentItemAmount);
        source.Clear();
    } else if (currentItem.itemSO->type == kind->type) {
        source.TakeOneFrom(*this);
    }
}

void InventorySlot::SetUI() {
    Publish(itemImage_, currentItem ? currentItem.itemSO->itemSprite : Sprite());
    Publish(stackText_, StackText(currentItemAmount));
    Publish(enchanted_, currentItem.enchantment || currentItem.potionBonus);
    RefreshContractGoals();
}

QString InventorySlot::TypeName() const {
    return EnumName(type);
}

void InventorySlot::SetTypeName(const QString& name) {
    const std::optional<ItemSO::Type> named = EnumFromName<ItemSO::Type>(name);
    if (!named)
        qWarning("%s is not a type of item", qUtf8Printable(name));
    type = named.value_or(ItemSO::Type::All);
}
