/*
 * Lays the remote offer settings over the presets of the OffersCollection asset and answers which
 * offer may be shown now. UpdateOffers walks screens, types and offers, and Load writes each entry
 * into its preset, then indexes it by id and by type. The picking methods sort presets by priority
 * and pass them through CheckOffer, while the global and type intervals are separate checks that
 * callers combine with them. RecordShowing has to follow a showing, or the next checks still work
 * from the old times and counts.
 */
#include "store/offers/scheduler/OfferSchedule.h"

#include "core/progress/UserProgress.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Saturating.h"
#include "store/offers/OffersState.h"

// The entry types mirror the nesting of the JSON: "Offers" holds screens, a screen holds types, a
// type holds offers. Priority and interval occur twice, once for the type and once for the offer,
// and are kept apart.
struct OfferSchedule::OfferEntry {
    void Members(Record& record) {
        record("id", id);
        record("priority", priority);
        record("interval", interval);
        record("capping", capping);
        record("on", on);
    }

    QString id;
    int priority = 0;
    int interval = 0;
    int capping = 0;
    bool on = false;
};

struct OfferSchedule::TypeEntry {
    void Members(Record& record) {
        record("type", type);
        record("priority", priority);
        record("interval", interval);
        record("offers", offers);
    }

    QString type;
    int priority = 0;
    int interval = 0;
    std::vector<OfferEntry> offers;
};

struct OfferSchedule::ScreenEntry {
    void Members(Record& record) {
        record("screen", screen);
        record("types", types);
    }

    QString screen;
    std::vector<TypeEntry> types;
};

struct OfferSchedule::Document {
    void Members(Record& record) { record("Offers", screens); }

    std::vector<ScreenEntry> screens;
};

OfferSchedule::OfferSchedule() : offersCollection(Assets::Load<OffersCollection>("OffersCollection")) {}

void OfferSchedule::UpdateOffers(const QString& json) {
    Document document;
    // Errors don't stop the load: the loops below run over whatever was read, and with no screens
    // the presets keep their values.
    for (const QString& error : Json::Read(json, document, JsonRules::Lenient))
        Log::Error("Error while parsing global offers json: {0}", error);

    for (const ScreenEntry& screen : document.screens) {
        for (const TypeEntry& type : screen.types) {
            for (const OfferEntry& offer : type.offers) {
                if (const QString error = Load(screen, type, offer); !error.isEmpty())
                    Log::Info("Exception trying to parse offer: {0}", error);
            }
        }
    }
}

// A type keeps one interval and one last showing, however many screens list it. If Main gives
// Lootbox an interval of 60 and Furnace gives it 300, and the Furnace offer was shown later, 300
// applies to both. With equal times the first entry stays.
QString OfferSchedule::Load(const ScreenEntry& screen, const TypeEntry& type, const OfferEntry& offer) {
    const auto preset = std::ranges::find(offersCollection->objects, offer.id, &OfferPreset::id);
    if (preset == offersCollection->objects.end())
        return "no offer " + offer.id;
    preset->capping = offer.capping;
    preset->interval = offer.interval;
    preset->priority = offer.priority;
    preset->status = offer.on;
    preset->typeInterval = type.interval;
    preset->typePriority = type.priority;

    const auto namedType = EnumFromName<OfferType>(type.type);
    if (!namedType)
        return "no type " + type.type;
    preset->type = *namedType;
    const auto namedScreen = EnumFromName<OfferScreen>(screen.screen);
    if (!namedScreen)
        return "no screen " + screen.screen;
    preset->screen = *namedScreen;

    // Past showings come from OffersState, so those recorded before this load still count against
    // the capping and the interval.
    preset->seenCount = OffersState::Instance()->GetSeenCount(offer.id);
    preset->lastSeenTime = OffersState::Instance()->GetSeenTime(offer.id);
    if (_offers.contains(offer.id))
        return offer.id + " is listed twice";
    // The index points into the collection's vector, as do the presets handed out by the pickers,
    // so adding or removing objects there would leave these pointers dangling.
    _offers.insert(offer.id, &*preset);

    // A type listed under several screens follows the entry whose offer was shown last, or else its first.
    if (!_types.contains(preset->type) || preset->lastSeenTime > _types[preset->type].lastSeenTime)
        _types[preset->type] = {preset->type, type.priority, static_cast<float>(type.interval), preset->lastSeenTime,
                                offer.on};
    return {};
}

// Updates both OffersState and the copies in memory that the checks read. An id that the
// configuration doesn't name still moves the global time, so it delays the other offers too.
void OfferSchedule::RecordShowing(const QString& id) {
    const DateTime now = Clock::UtcNow();
    OffersState* state = OffersState::Instance();
    state->SetGlobalSeenDT(now);
    state->SetSeenTime(id, now);
    state->SetSeenCount(id, 1);

    OfferPreset* preset = _offers.value(id);
    if (!preset)
        return;
    preset->lastSeenTime = now;
    // Saturating, because a count that wrapped to a negative number would pass the capping again.
    preset->seenCount = SaturatingAdd(preset->seenCount, 1);
    // Tested first because operator[] on the map would insert a default entry, with an interval of
    // 0, for an unknown type.
    if (_types.contains(preset->type))
        _types[preset->type].lastSeenTime = now;
}

// Searches the whole collection rather than the index, so a preset that the configuration doesn't
// name counts with the status it already has.
bool OfferSchedule::HasOfferOn(OfferType type) const {
    return std::ranges::any_of(offersCollection->objects,
                               [&](const OfferPreset& preset) { return preset.type == type && preset.status; });
}

std::optional<float> OfferSchedule::TypeInterval(OfferType type) const {
    return _types.contains(type) ? std::optional(_types[type].interval) : std::nullopt;
}

bool OfferSchedule::HasGlobalIntervalPassed() const {
    const DateTime lastSeen = OffersState::Instance()->GlobalSeenDT();
    // The limit itself passes: with an interval of 90 and a last showing at 12:00:00, offers are
    // allowed from 12:01:30 on.
    if (lastSeen.AddSeconds(_globalMinInterval) <= Clock::UtcNow())
        return true;
    Log::Info("Skip offer show since {0} global interval hasn't passed since {1} ", _globalMinInterval,
              lastSeen.ToString());
    return false;
}

bool OfferSchedule::HasTypeIntervalPassed(OfferType type) const {
    const auto config = _types.find(type);
    // A type without configuration never passes, which keeps its offers from being proposed by
    // type or by screen.
    if (config == _types.end())
        return false;
    if (Clock::UtcNow() - config->lastSeenTime >= config->interval)
        return true;
    Log::Info("Picking offer passed since interval {0} for type {1} hasn't passed: last seen {2}", config->interval,
              EnumName(type), config->lastSeenTime.ToString());
    return false;
}

const OfferPreset* OfferSchedule::CheckOffer(const OfferPreset* preset) {
    if (!preset)
        return nullptr;
    // A capping of 3 lets counts 0, 1 and 2 through and refuses 3; a capping of 0 refuses even an
    // offer never shown.
    if (preset->seenCount >= preset->capping) {
        Log::Info("Skip picking {0} since {1} seenCount >= {2} capping", preset->id, preset->seenCount,
                  preset->capping);
        return nullptr;
    }
    if (Clock::UtcNow() - preset->lastSeenTime < preset->interval) {
        Log::Info("Skip picking {0} since {1} offer interval haven't passed: last seen {2}", preset->id,
                  preset->interval, preset->lastSeenTime.ToString());
        return nullptr;
    }
    return preset;
}

const OfferPreset* OfferSchedule::PickOffer(OfferType type) const {
    for (const OfferPreset* preset :
         ByPriority([&](const OfferPreset& offer) { return offer.status && offer.type == type; })) {
        if (CheckOffer(preset)) {
            Log::Info("Picked {0} with priority {1}", preset->id, preset->priority);
            return preset;
        }
    }
    return nullptr;
}

const OfferPreset* OfferSchedule::PickOffer(OfferType type, OfferScreen screen) const {
    const auto matches = [&](const OfferPreset& offer) {
        return offer.status && offer.type == type && offer.screen == screen;
    };
    for (const OfferPreset* preset : ByPriority(matches)) {
        // A super sale is bought once, so a purchased one gives way to the next by priority.
        if (type == OfferType::Supersale && UserProgress::Current()->IsSuperSalePurchased(preset->id)) {
            Log::Info("Skip picking {0} since {0} is already bought", preset->id);
        } else if (CheckOffer(preset)) {
            return preset;
        }
    }
    return nullptr;
}

const OfferPreset* OfferSchedule::SearchScreen(OfferScreen screen, const Accepts& accepts) const {
    // Switched-off offers are in this list too, but they only decide when their type gets its
    // turn; PickOffer leaves them out of the choice.
    for (const OfferPreset* preset : ByPriority([&](const OfferPreset& offer) { return offer.screen == screen; })) {
        // The pick may differ from the preset that led here. Only a type's first pick is put to
        // accepts, and a refusal moves on to the next preset of the screen.
        const OfferPreset* candidate = HasTypeIntervalPassed(preset->type) ? PickOffer(preset->type, screen) : nullptr;
        if (candidate && accepts(*candidate))
            return candidate;
    }
    return nullptr;
}

QList<const OfferPreset*> OfferSchedule::ByPriority(const Accepts& matches) const {
    QList<const OfferPreset*> presets;
    for (const OfferPreset& preset : offersCollection->objects) {
        if (matches(preset))
            presets.append(&preset);
    }
    // The sort must be stable to keep collection order among equals: priorities 2, 1, 1 come out
    // as second, third, first.
    std::ranges::stable_sort(presets, {}, &OfferPreset::priority);
    return presets;
}
