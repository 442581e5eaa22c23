// What of a saved document the window's layout may not change: its words
// and hard line ends, for tests and fuzzers that compare documents saved
// before and after lines were wrapped again.
#pragma once

#include <string>
#include <string_view>

namespace quillora {
struct Editor;
}

namespace quillora::test {

// The words and hard line ends of a saved document, one a line ("<return>"
// for each CR or LF of a hard line end, "<page>" for a page break). Where
// lines wrap is the layout the window last drew: a line drawn again may
// wrap elsewhere (a soft break, 0xF9 and a line end) and a word that passes
// the right margin may take a hyphen (a hyphen break, 0xC4 and a line end,
// inside the word); the blanks and tabs around a new wrap may move. So
// those are left out, and words are what blanks, tabs and breaks part (a
// page break starts a line of its own, so a wrap just before it may go).
// The line ends after the last word are the writer's own (a document that
// ended in a hyphen break ends in a line end once the break is gone), and
// are left out too.
// Of a document that holds the start of a file, the result begins that of
// the file (its last word maybe cut short): a word lost or joined to the
// next shows as a difference.
std::string words_and_returns(std::string_view text);

// The words, line ends and page breaks of a plain text, one a line: words
// are what blanks, tabs and line ends part; "<return>" for a line end (LF,
// CR LF or a CR alone), "<page>" for a form feed and the line end that
// directly follows it.
std::string plain_words(std::string_view text);

// The words, line ends and page breaks the document in `ed` holds, one a
// line as plain_words gives them, in the document's own characters: a
// hyphen break or a word cut joins the parts of its word, and any other
// soft break parts words as a blank does, as do blanks inside a Word (typed
// past the end of a line); a plain document's last line
// ends as its file's did. Two documents that hold the
// same text give the same result however their lines wrap.
std::string document_words(const Editor& ed);

}  // namespace quillora::test
