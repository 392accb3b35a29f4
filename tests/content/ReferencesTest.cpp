/*
 * Compares names with the things they name, across the bundled data, the program's sources and the
 * translations. The data test walks the JSON recursively and judges a string by its member name or
 * its shape; the code test pulls literals out of the sources with regular expressions and looks
 * them up among the same files and terms. Paths are relative to their root and have no extension,
 * so lists from different helpers can be compared directly. Broken names are reported as
 * expectations, which lets one run list many of them.
 */
#include "ContentTest.h"
#include "collections/album/CollectionItemList.h"
#include "collections/album/CollectionReward.h"
#include "collections/skins/SkinPreset.h"
#include "core/progress/BlocksMigrationCollection.h"
#include "core/roulette/RoulettePrizes.h"
#include "core/themes/ThemeController.h"
#include "engine/Audio.h"
#include "engine/Localization.h"
#include "field/chests/MysteryChestController.h"
#include "field/energy/EnergySettings.h"
#include "field/ladder/RandomChestBlocksCollection.h"
#include "field/mine/MineGift.h"
#include "field/stats/LevelCollection.h"
#include "items/brewing/PotionRecipe.h"
#include "items/furnace/MeltRecipeGrid.h"
#include "items/model/Enchantment.h"
#include "items/model/PotionBonus.h"
#include "items/workbench/RecipeGrid.h"
#include "quests/story/StoryQuest.h"
#include "services/ServiceSettings.h"
#include "store/offers/scheduler/OfferPreset.h"
#include "store/sales/SalePreset.h"
#include "ui/RichText.h"
#include "village/bonuses/VillageBonusCollection.h"
#include "village/buildings/BuildingInfo.h"
#include "village/buildings/CollectibleBuildingInfo.h"
#include "village/map/VillageMap.h"
#include "village/market/VillageTradeInfo.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

using References = ContentTest;

// The paths of the files below a folder, without their extension.
QStringList Below(const QString& folder, const QString& extension) {
    // A file :/data/Recipes/GR_Plank.json comes back as Recipes/GR_Plank, the form that the asset
    // loader takes. The iterator promises no order, so sorting keeps the order of failures stable.
    QStringList paths;
    for (QDirIterator files(folder, {"*" + extension}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths.append(QDir(folder).relativeFilePath(files.next()).chopped(extension.size()));
    paths.sort();
    return paths;
}

QString TextOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList Matches(const QString& text, const QRegularExpression& pattern, int group = 0) {
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.append(match.captured(group));
    return found;
}

// The part before the first slash has to be a real folder of :/data/art, which tells a picture
// from other strings with slashes. Quoted include paths may begin with the same folder name, hence
// the exception for .h.
bool LooksLikeSprite(const QString& text) {
    static const QStringList folders = QDir(":/data/art").entryList(QDir::Dirs);
    return text.contains(u'/') && folders.contains(text.section(u'/', 0, 0)) && !text.endsWith(".h");
}

// Shop.Title, Shop.{0} and the unfinished Shop. all have the shape of a key. Main.qml doesn't,
// because a small letter follows its dot.
bool LooksLikeTextKey(const QString& text) {
    static const QRegularExpression shape(R"(^[A-Z]\w+\.([A-Z{%][\w.{}%]*)?$)");
    return text.contains(shape);
}

// An existing asset of the given name wins over a folder. A path that doesn't load as T is left
// out without a failure here; it shows up later, when the list is held against the bundled files.
template <class T> void Load(QStringList& loaded, const QString& pathOrFolder) {
    for (const QString& path : Assets::Exists(pathOrFolder) ? QStringList{pathOrFolder} : Assets::List(pathOrFolder)) {
        if (Assets::Load<T>(path))
            loaded.append(path);
    }
}

// Array elements keep the name of the member that holds the array, so each entry of an image list
// is judged as an image. Qt's conversions give an empty array, object or string for a value of
// another kind, so the same body suits any JSON value.
void CheckStrings(const QString& file, const QString& member, const QJsonValue& value) {
    static const QRegularExpression spriteMember(
        "(Icon|[Ii]mage|[Ss]prite|Card|^Skin|^icon|^Result|Parts|Preview\\w*)$");
    // The lookbehind keeps goalKey out: it can hold an identifier such as zombie, which names a
    // monster and no text.
    static const QRegularExpression textMember("^loc|(?<!goal)Key$");
    for (const QJsonValue element : value.toArray())
        CheckStrings(file, member, element);
    const QJsonObject object = value.toObject();
    for (const QString& name : object.keys())
        CheckStrings(file, name, object[name]);

    const QString text = value.toString();
    if (text.isEmpty())
        return;
    // The order decides: a string with a picture's member name or shape is looked up as a picture,
    // even if it could also pass for a text key. Sounds are known by member name alone.
    if (member.contains(spriteMember) || LooksLikeSprite(text))
        EXPECT_TRUE(Assets::HasSprite(text)) << file << ": " << member << " names no picture: " << text;
    else if (member.contains(textMember) || LooksLikeTextKey(text))
        EXPECT_TRUE(Localization::HasTerm(text)) << file << ": " << member << " names no text: " << text;
    else if (member.contains("AudioClip"))
        EXPECT_TRUE(Audio::HasClip(text)) << file << ": " << member << " names no sound: " << text;
}

// A literal that the code goes on to complete need only be the beginning of a name.
bool Names(const QStringList& names, const QString& literal, bool continued) {
    static const QRegularExpression placeholder(R"(\{\d\}|%\d|\$\{)");
    // In Quest.{0}.Title the gap is at 6, so any name beginning with "Quest." will do and the
    // ending goes unchecked. Without a placeholder the gap is -1, and left(-1) returns the whole
    // literal, which then serves as the prefix of a continued name.
    const qsizetype gap = literal.indexOf(placeholder);
    if (gap < 0 && !continued)
        return names.contains(literal);
    return std::ranges::any_of(names, [&](const QString& name) { return name.startsWith(literal.left(gap)); });
}

TEST_F(References, EveryFileOfTheDataIsReadByALoader) {
    QStringList loaded;
    Load<MergeCollection>(loaded, "BlocksCollection");
    Load<BlocksMigrationCollection>(loaded, "BlocksMigrationCollection");
    Load<RandomChestBlocksCollection>(loaded, "RandomChestBlocksCollection");
    Load<LevelCollection>(loaded, "LevelCollection");
    Load<MonstersCollection>(loaded, "MonstersCollection");
    Load<MineGiftCollection>(loaded, "MineGiftCollection");
    Load<EnergySettings>(loaded, "EnergySettings");
    Load<RoulettePrizesCollection>(loaded, "Roulettes");
    Load<ItemSO>(loaded, "Items");
    Load<RecipeGrid>(loaded, "Recipes");
    Load<MeltRecipeGrid>(loaded, "Recipes/Melting");
    Load<PotionRecipe>(loaded, "Recipes/Brewing");
    Load<Enchantment>(loaded, "EnchantRecipes");
    Load<PotionBonus>(loaded, "PotionBonuses");
    Load<VillageLayout>(loaded, "Village");
    Load<VillageMap>(loaded, "VillageMap");
    Load<VillageBonusCollection>(loaded, "VillageBonusCollection");
    Load<BuildingInfo>(loaded, "Buildings");
    Load<CollectibleBuildingInfo>(loaded, "Buildings/Collectible");
    Load<VillageTradeInfo>(loaded, "Trades");
    Load<QuestCollection>(loaded, "QuestCollection");
    Load<StoryQuestCollection>(loaded, "StoryQuestCollection");
    Load<ContractsCollection>(loaded, "Contracts/SimpleContractsCollection");
    Load<ContractsCollection>(loaded, "Contracts/ComplexContractsCollection");
    Load<GoalsDefeatCollection>(loaded, "Contracts/GoalsDefeatCollection");
    Load<GoalsBringCollection>(loaded, "Contracts/GoalsBringCollection");
    Load<RewardCollection>(loaded, "Contracts/RewardCollection");
    for (const char* page : {"Ingredients", "Melting", "Crafting", "Brewing"})
        Load<CollectionItemList>(loaded, QString("Collections/") + page);
    Load<CollectionRewardsList>(loaded, "Collections/Rewards");
    Load<SkinsCollection>(loaded, "Skins/SkinsCollection");
    Load<PremiumStoreCollection>(loaded, "NewPremiumStoreCollection");
    Load<SaleCollection>(loaded, "SaleCollection");
    Load<SuperSaleCollection>(loaded, "SuperSaleCollection");
    Load<OffersCollection>(loaded, "OffersCollection");
    Load<ThemesCollection>(loaded, "ThemesCollection");
    Load<ServiceSettings>(loaded, "ServiceSettings");
    // This file doesn't go through Load: its controller has to come up with a current item, and
    // the path is then added by hand.
    EXPECT_NE(MysteryChestController().CurrentItem, nullptr);
    loaded.append("MysteryChest");

    // The plain tables have checks of their own.
    const QRegularExpression table("^(text/|remote/|InlineSprites$|StorePrices$)");
    for (const QString& path : Below(":/data", ".json"))
        EXPECT_TRUE(loaded.contains(path) || path.contains(table)) << path << " has no loader";
}

TEST_F(References, TheDataNamesOnlyPicturesTextsAndSoundsThatExist) {
    for (const QString& path : Below(":/data", ".json")) {
        const QJsonDocument json = QJsonDocument::fromJson(TextOf(":/data/" + path + ".json").toUtf8());
        EXPECT_TRUE(json.isObject()) << path;
        if (!path.startsWith("text/"))
            CheckStrings(path, {}, json.object());
    }
}

TEST_F(References, TheCodeNamesOnlyAssetsPicturesTextsAndSoundsThatExist) {
    const QStringList assets = Below(":/data", ".json");
    const QStringList assetFolders = QDir(":/data").entryList(QDir::Dirs);
    const QStringList sprites = Below(":/data/art", ".svg");
    const QStringList keys = Localization::Terms("en").keys();
    const QRegularExpression comment(R"((^|\s)//.*$)", QRegularExpression::MultilineOption);
    // In Translate("Shop." + id), asked is the call, text is the literal's content and more is the
    // plus sign behind it. The first forces a lookup as a text, the last allows a mere beginning.
    const QRegularExpression literals(
        R"re((?<asked>(?:Loc\.Text|Translate|GetTranslation\w*)\()?"(?<text>(?:[^"\\\n]|\\.)*)"(?<more>\)?\s*\+)?)re");
    // Sounds are found in two steps. This pattern takes what follows a sound call or member, up to
    // a semicolon or line end, and clipNames picks the quoted names from it, so Audio::Play(won ?
    // "win" : "lose") yields both clips.
    const QRegularExpression soundPlaces(
        R"((?:(?:Sound\.|Audio::)Play\(|\b(?:sound|clips?): |Sfx = |Clip = )([^;\n]*))");
    const QRegularExpression clipNames(R"re("([a-z][a-z_\d]+)")re");

    int checked = 0;
    for (QDirIterator files(ProjectFile("src"), {"*.h", "*.cpp", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString code = TextOf(files.next()).remove(comment);
        const QString file = files.fileName();
        for (const QRegularExpressionMatch& literal : literals.globalMatch(code)) {
            const QString text = literal.captured("text");
            const bool continued = literal.capturedLength("more") > 0 || text.endsWith(u'.') || text.endsWith(u'/');
            const auto expectIn = [&](const QStringList& names, const char* kind) {
                EXPECT_TRUE(Names(names, text, continued)) << file << " names no " << kind << ": " << text;
                ++checked;
            };
            // The kinds are tried in turn and at most one applies. A literal passed to a
            // translation call is checked as a text whatever its shape. An asset path is looked up
            // only if nothing is listed below it, so the name of a filled folder passes.
            if (LooksLikeSprite(text))
                expectIn(sprites, "picture");
            else if (literal.capturedLength("asked") > 0 || LooksLikeTextKey(text))
                expectIn(keys, "text");
            else if (text.contains(u'/') && assetFolders.contains(text.section(u'/', 0, 0)) &&
                     Assets::List(text).empty())
                expectIn(assets, "asset");
        }
        for (const QString& clip : Matches(Matches(code, soundPlaces, 1).join(u'\n'), clipNames, 1))
            EXPECT_TRUE(Audio::HasClip(clip)) << file << " names no sound: " << clip;
    }
    // With a wrong source folder the loops would run zero times and report nothing, so a minimum
    // of lookups is demanded. Sounds aren't counted.
    EXPECT_GT(checked, 100) << "The sources were not found";
}

TEST_F(References, EveryLanguageHasTheSameKeysPlaceholdersAndTags) {
    // Sorting lets a translation reorder its marks: "{0} of {1}" and "{1}: {0}" both give "{0}
    // {1}". Repeats are kept, so a mark used twice in English has to appear twice elsewhere.
    const auto marks = [pattern = QRegularExpression(R"(\{\d+\}|<[^<>]+>)")](const QString& text) {
        QStringList found = Matches(text, pattern);
        found.sort();
        return found.join(u' ');
    };
    const QMap<QString, QString> english = Localization::Terms("en");
    EXPECT_GE(Localization::Languages().size(), 2);
    for (const QString& language : Localization::Languages()) {
        const QMap<QString, QString> terms = Localization::Terms(language);
        for (const QString& key : english.keys())
            EXPECT_FALSE(terms.value(key).isEmpty()) << language << " lacks " << key;
        // Tags with a placeholder inside are cut out before parsing, because what they name isn't
        // complete until a value is filled in.
        for (const auto& [key, text] : terms.asKeyValueRange()) {
            EXPECT_TRUE(english.contains(key)) << "Only " << language << " has " << key;
            EXPECT_EQ(marks(text), marks(english.value(key))) << language << ": " << key;
            // It warns of an inline picture that is missing.
            RichText::Parse(QString(text).remove(QRegularExpression(R"(<[^<>]*\{\d[^<>]*>)")));
        }
    }
}

TEST_F(References, EveryPictureCanBeDrawnAndAllOfTheDataIsSmall) {
    for (const QString& sprite : Below(":/data/art", ".svg"))
        EXPECT_TRUE(QSvgRenderer(":/data/art/" + sprite + ".svg").isValid()) << sprite;
    qint64 bytes = 0;
    for (QDirIterator files(":/data", QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        bytes += files.nextFileInfo().size();
    EXPECT_LT(bytes, 20'000'000);
}

} // namespace
