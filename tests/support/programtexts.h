/*
 * Holds the expected titles, prompts and messages as inline constants, so that the sources
 * including this header share one object for each text.
 */
#pragma once
// The program's own texts, as the tests expect to see them.

#include <QString>

namespace texts {

// On the input boxes, which have no title of their own.
inline const QString programTitle = QStringLiteral("Вписанный многоугольник");

inline const QString startRadiusPrompt = QStringLiteral("Введите стартовый радиус.");
inline const QString vertexCountPrompt =
    QStringLiteral("Введите число вершин вписываемого неправильного многоугольника.");
inline const QString messageTitle = QStringLiteral("Моя программа");
// The limits in this text and the next two are plain characters, not built from constants: a
// changed limit has to be changed here by hand as well.
inline const QString tooFewVertices = QStringLiteral("Число вершин не может быть меньше 4. Введите новое значение.");
inline const QString tooManyVertices = QStringLiteral("Число вершин не может быть больше 255. Введите новое значение.");
inline const QString startRadiusOutOfRange = QStringLiteral(
    "Стартовый радиус должен лежать в пределах от -32766.5 до 32766.5. Введите новое значение.");
// Adjacent literals are joined with nothing between them, so the space that ends a piece, as after
// "вписанных", keeps two words apart.
inline const QString noSolution = QStringLiteral(
    "Решения нет, так как радиус окружности слишком мал для фигуры с запрошенным количеством вписанных "
    "вершин. Попробуй увеличить стартовый радиус!");
inline const QString closing = QStringLiteral(
    "Молодец всё сделал правильно. Только ответь теперь на несколько вопросов. Какова точность расчётов? "
    "От чего зависит время вычислений? Если ответов нет, поэкспериментируй с этой программой ещё.");

} // namespace texts
