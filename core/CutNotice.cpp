/*
 * Supplies the notice for a limit that cut a document, and counts letters so that its language can
 * be chosen. Totals build up over successive add() calls, and mostlyCyrillic() compares them,
 * giving a value that fits the russian flag of cutNotice(). A tie, no letters included, gives
 * false and so English.
 */
#include "CutNotice.h"

namespace core {

std::string_view cutNotice(DocumentCut cut, bool russian)
{
    switch (cut) {
    case DocumentCut::Paragraphs:
        return russian ? "Дальше документ не показан: в нём больше миллиона абзацев."
                       : "The rest of the document is not shown: it has more than a million "
                         "paragraphs.";
    case DocumentCut::TableColumns:
        return russian ? "В таблице больше 256 столбцов: остаток каждой строки показан в её "
                         "последней ячейке."
                       : "The table has more than 256 columns: the rest of each row is shown in "
                         "its last cell.";
    case DocumentCut::Pictures:
        return russian ? "Дальше картинки не показаны: в документе их слишком много."
                       : "Pictures from here on are not shown: the document has too many.";
    case DocumentCut::TableDepth:
        return russian ? "В таблице выше таблицы вложены глубже четырёх уровней: более глубокие "
                         "показаны в ячейках четвёртого."
                       : "The table above nests tables more than four deep: the deeper ones are "
                         "shown in the cells of the fourth.";
    case DocumentCut::Height:
        return russian ? "Дальше документ не показан: он слишком длинный для просмотра."
                       : "The rest of the document is not shown: it is too long to display.";
    }
    // Reached only by a value outside the enumeration, which gets an empty text.
    return {};
}

void ScriptCount::add(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Setting bit 0x20 folds capitals onto small letters: 'A', 0x41, becomes 0x61. Bytes from
        // 0x80 up stay above 'z'.
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') {
            ++m_latin;
        } else if ((c == 0xD0 || c == 0xD1) && i + 1 < utf8.size()) {
            // U+0400 to U+047F: the Cyrillic letters Russian uses and more.
            ++m_cyrillic;
            // Steps over the second byte, so a pair counts once. A pair split between two calls is
            // not counted at all.
            ++i;
        } else if ((c == 0xC3 || c == 0xC4 || c == 0xC5) && i + 1 < utf8.size()) {
            // U+00C0 to U+017F: Latin letters with diacritics.
            ++m_latin;
            ++i;
        }
    }
}

} // namespace core
