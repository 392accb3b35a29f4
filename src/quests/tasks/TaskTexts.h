#pragma once

#include <QString>

struct Quest;

// The three texts of a task's row, translated and with their pictures and highlights as tags.
namespace TaskTexts {

QString Header(const Quest& quest);
QString Description(const Quest& quest);
QString Condition(const Quest& quest);

} // namespace TaskTexts
