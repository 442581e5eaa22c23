// The changes to the document chain. These functions, and ChainAppender for
// a file being loaded, are the only code that links or unlinks a node or
// gives a node another text: whatever must see every change of the
// document sees it here. Each takes what it changes as arguments and moves
// no cursor; the page index, the node marks, the remembered places
// (NodeWatch), the changed flag and the free-memory report are kept up
// inside. Out of memory is a result: the chain is as it was, and the user
// has been told through StoreReports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "store/editor.hpp"

namespace quillora {

// A Word of `text` (more than MaxWordLength bytes are cut) linked after
// `after` (any node but the end mark): the new node, or NoNode when the
// text is empty or memory ran out.
NodeRef insert_word(Editor& ed, NodeRef after, std::string_view text);
// A separator of `kind` linked after `after`: the new node, or NoNode when
// memory ran out.
NodeRef insert_separator(Editor& ed, NodeRef after, int kind);
// Node n leaves the chain and gives its memory back; places remembered in
// it move to the node that followed it, at its start. The head node and the
// end mark stay.
void remove_element(Editor& ed, NodeRef n);
// Word n takes `text` (not empty; more than MaxWordLength bytes are cut) in
// place of its own. The new text is stored before the old one is given
// back: when memory runs out the word keeps its text and false is returned.
bool set_word_text(Editor& ed, NodeRef n, std::string_view text);
// The Word `second`, which follows the Word `first`, joins it: `first`
// takes both texts, `second` goes, and places remembered in `second`
// follow their characters. Two Words too long together for one, or whose
// joined text finds no room, stay side by side, which is still one word in
// the text: false.
bool join_words(Editor& ed, NodeRef first, NodeRef second);
// Separator n, a Blank or a SoftBreak, becomes a separator of `kind` in
// place. Every separator's text is one shared byte, so this takes no
// memory and can't fail: a blank becomes a line's break, or a break a
// blank, without the words beside it ever touching.
void change_separator(Editor& ed, NodeRef n, int kind);

// What soft break n stands for in a plain document's file: the blanks it
// took the place of; and the line end hard return or page break n was
// read with (see NodeMarks). Marks only: the chain is as it was.
void set_break_blanks(Editor& ed, NodeRef n, std::uint32_t blanks);
void set_line_end_mark(Editor& ed, NodeRef n, LineEndMark end);

// A new document's chain: a head node with all fields absent (the cursor
// on it), then the end mark after it (the cursor on that); false when the
// pool can't hold it.
bool new_head_node(Editor& ed);
bool make_empty_document(Editor& ed);

// Whether the pool can hand out blocks of all these sizes at once. A
// change of several steps asks first, so that it is made whole or not at
// all: the blocks are given back at once, and until something else is
// taken from the pool, requests of those sizes are sure to succeed. When
// there is no room the user is told.
bool reserve_room(Editor& ed, std::span<const std::size_t> sizes);
inline bool reserve_room(Editor& ed, std::initializer_list<std::size_t> sizes) {
  return reserve_room(ed, std::span<const std::size_t>(sizes.begin(), sizes.size()));
}

// The user is told that a change found no memory (the menu area shows it).
void report_out_of_memory(Editor& ed, const char* message);
// The user is told the pool's free bytes changed.
void report_free_memory(Editor& ed);

}  // namespace quillora
