#pragma once

#include "core/rtf/ControlWords.h"
#include "core/rtf/Document.h"
#include "core/rtf/GroupState.h"
#include "core/rtf/ListNumbering.h"
#include "core/rtf/TextInput.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core::rtf {

// Lists as the document describes them: the list table and the override table
// of Word 97 and later, and Word 95's \pn in each paragraph. It reads their
// groups into ListNumbering and makes the marker of each list paragraph that
// the writer drew no marker for.
class ListReader
{
public:
    explicit ListReader(TextInput& text) : m_text(text) {}

    // A destination word of the lists met in the group `s`. Returns false
    // when the word does not belong where it stands; the group is then
    // skipped.
    bool open(Word word, GroupState& s);
    // The group `s` of Destination::Lists ends; `outer` is the group around it.
    void close(const GroupState& s, const GroupState& outer);
    // A word of the lists, or a word that \listlevel and \pn read for
    // themselves, in the group `s`.
    void word(Word word, bool hasParameter, std::int32_t p, const GroupState& s);
    // Text of a list group: the levels' texts and numbers, \pn's texts.
    void addBytes(std::string_view bytes, const GroupState& s);
    void addUnicode(std::int32_t value, const GroupState& s);

    // A \listtext or \pntext group begins: the writer drew the marker.
    void beginListText() { m_hasListText = true; }
    // A \listtext or \pntext group ends, having added the paragraph's text
    // from `begin`. Blank, as AbiWord writes it for numbered lists, it is
    // dropped, and the marker is made as if the writer had drawn none.
    void endListText(std::size_t begin);

    // The paragraph `p` ends in the format `para`: counts it, and puts the
    // marker in front of it where the writer drew none. Lists give the
    // paragraph their indents where it sets none of its own.
    void endParagraph(Paragraph& p, ParaFormat& para);
    // A footnote interrupts the paragraph being read, and its end resumes
    // it: what the paragraph's own marker was is kept aside meanwhile.
    void interrupt();
    void resume();
    // A section break: lists that say so begin again.
    void sectionBreak() { m_numbering.sectionBreak(); }

private:
    struct Piece
    {
        bool byte = false; // a byte to decode, else a code point
        char32_t value = 0;
    };

    std::vector<Piece>* textOf(ListPart part);
    std::string decode(const std::vector<Piece>& pieces, std::size_t from, std::size_t count,
                       int font, std::vector<MarkerPiece>* levels);
    void finishLevel(const GroupState& s, const GroupState& outer);

    TextInput& m_text;
    ListNumbering m_numbering;

    ListDefinition m_list;
    int m_levelCount = 0;
    ListLevel m_level;
    std::vector<Piece> m_levelText;
    ListOverride m_override;
    bool m_levelAlignedRtl = false; // the level being read gives \leveljcn
    LevelOverride m_overrideLevel;
    bool m_overrideStarts = false; // \listoverridestartat: the \lfolevel gives a start

    OldListLevel m_old;
    std::vector<Piece> m_oldBefore;
    std::vector<Piece> m_oldAfter;

    // The paragraph being read, and those a footnote interrupts.
    struct ParagraphLists
    {
        bool hasListText = false;
        std::uint32_t listTextEnd = 0;
        bool hasOld = false;
        OldListLevel old;
    };
    bool m_hasListText = false;
    std::uint32_t m_listTextEnd = 0; // where the written marker ends, when it starts the text
    bool m_hasOld = false;
    bool m_oldListOpen = false; // a run of Word 95 numbers goes on
    OldListLevel m_paragraphOld;
    std::vector<ParagraphLists> m_interrupted;
};

} // namespace core::rtf
