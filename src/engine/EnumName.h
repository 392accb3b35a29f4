#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of a scoped enumeration's values from -1 to 62, as the compiler spells them.
namespace EnumNames {

constexpr int kLowest = -1;
constexpr int kCount = 64;

template <auto Value> constexpr std::string_view Spell() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_prefix(signature.find("Value = ") + std::string_view("Value = ").size());
    signature = signature.substr(0, signature.find_first_of(";]"));
    // A number that names no value is spelt as a cast, "(Mood)3". A name may open with a bracket too, as in
    // "(anonymous namespace)::Mood::Calm", so only what follows the last scope tells them apart.
    const std::string_view last = signature.substr(signature.rfind(':') + 1);
    return last.find(')') == std::string_view::npos ? last : std::string_view();
}

template <class Enum, int... Index> constexpr auto SpellAll(std::integer_sequence<int, Index...>) {
    return std::array<std::string_view, kCount>{Spell<static_cast<Enum>(kLowest + Index)>()...};
}

template <class Enum> constexpr auto kNames = SpellAll<Enum>(std::make_integer_sequence<int, kCount>());

} // namespace EnumNames

// The value's name, or its number if it has none.
template <class Enum> QString EnumName(Enum value) {
    const qint64 index = static_cast<qint64>(value) - EnumNames::kLowest;
    const std::string_view name = index >= 0 && index < EnumNames::kCount ? EnumNames::kNames<Enum>[index] : "";
    return name.empty() ? QString::number(static_cast<qint64>(value))
                        : QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

template <class Enum> std::optional<Enum> EnumFromName(const QString& text) {
    for (int index = 0; index < EnumNames::kCount; ++index) {
        const std::string_view name = EnumNames::kNames<Enum>[index];
        if (!name.empty() && text == QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
            return static_cast<Enum>(EnumNames::kLowest + index);
    }
    return std::nullopt;
}
