#pragma once
// The one decoder of text from outside (a settings file, a user's script, a service's answer),
// after the disk-file reader has given its bytes: UTF-8 with or without its byte-order mark, or
// UTF-16 little- or big-endian with its mark, its lines ended by LF, CR LF or a bare CR. The text
// it gives is UTF-8 without a mark, each line end made one LF (a final line end stays, so a text
// that ended with one still does). Anything else is refused with the line and why: bytes that are
// not UTF-8 (another encoding, such as Windows-1252 or ISO 8859-1), UTF-16 that is not sound,
// UTF-32, and, where the caller asks, a NUL.
// Units: lines counted from 1 as an editor numbers them (LF, CR LF and CR each end one); byte
// offsets from 0 in the file as read, its mark included.
// Failure: false, `text` empty and `problem` set.
// Source: The Unicode Standard, chapter 3: D92 and table 3-7 (the well-formed UTF-8 byte
// sequences: no overlong form, no surrogate, nothing past U+10FFFF), D91 (UTF-16's surrogate
// pairs), 3.10 and 23.8 (the byte-order marks of UTF-8, UTF-16 and UTF-32); 5.8 (LF, CR LF and
// CR as line ends).
#include <cstddef>
#include <string>

// Whether a NUL (U+0000) may stand in the text. No editor writes one into a text; in a file
// without a mark it is what UTF-16 or UTF-32 without their marks look like.
enum class NulCharacters { Kept, Refused };

// Why a text is refused: the line it happens on, a clause completing "Line 3 ..." ("holds bytes
// that are not UTF-8 (E9 73 74, from byte 57 of the file): ..."), the same clause without the
// file's bytes or units ("holds bytes that are not UTF-8 (from byte 57 of the file): ...", for a
// text that may hold a password), and the byte of the file where the refused character starts
// (the bytes before it are a sound text).
struct TextProblem {
    std::size_t line = 0;
    std::string what;
    std::string whatWithoutBytes;
    std::size_t byte = 0;
};

// Decodes `bytes` into `text` as above. True when the bytes are such a text; false, `text` empty
// and `problem` set otherwise.
bool DecodeText(const std::string& bytes, std::string& text, TextProblem& problem,
                NulCharacters nul = NulCharacters::Refused);

// The problem as a sentence of its own: "Line 3 holds the byte E9 (...)."
std::string TextProblemSentence(const TextProblem& problem);

// The problem as a clause within a sentence: "line 3 holds the byte E9 (...)" (no full stop).
std::string TextProblemClause(const TextProblem& problem);

// The forms of text the decoder reads, told apart by their byte-order marks: what a text was read
// in, and so what it is written back in (a program that saves what it read keeps the file's form).
enum class TextForm { Utf8, Utf8WithMark, Utf16Little, Utf16Big };

// The form of `bytes` by their mark: UTF-8 without one when they have no mark (the bytes need not
// be a text: DecodeText says whether they are).
TextForm TextFormOf(const std::string& bytes);

// `text` (UTF-8, as DecodeText gives it) written in `form`: its mark, then its characters. A byte
// of `text` that starts no well-formed UTF-8 sequence is written as U+FFFD, the replacement
// character. Line ends are written as they stand in `text`. (A text that starts with a NUL, which
// no text the programs save holds, written as UTF-16 LE starts with the mark of UTF-32 LE.) No
// failure.
std::string EncodedText(const std::string& text, TextForm form);

// UTF-8 text as UTF-16 code units (what Windows' wide-character functions take), and units back
// as UTF-8. A byte that starts no well-formed UTF-8 sequence, and half a surrogate pair, become
// U+FFFD. No failure.
std::u16string Utf16Units(const std::string& text);
std::string Utf8Text(const std::u16string& units);

// Characters of UTF-8 text, for cutting it: the bytes of the character at `at` (`at` within the
// text): the length of the well-formed UTF-8 sequence that starts there, or 1 for a byte that
// starts none (a byte of another encoding, such as Windows-1252's degree sign B0, counts as the
// one character it stands for). No failure.
std::size_t CharacterLength(const std::string& text, std::size_t at);

// The length of the longest start of `text` of at most `most` bytes that ends between characters
// (CharacterLength): a well-formed sequence is never cut in two, a stray byte may end the start.
// The whole text when it holds no more than `most` bytes. No failure.
std::size_t CutBetweenCharacters(const std::string& text, std::size_t most);

// The same start itself: `text` cut to at most `most` bytes between characters.
std::string StartWithin(const std::string& text, std::size_t most);

// Whether a byte can continue a UTF-8 sequence (10xxxxxx), so that a text read backwards
// character by character does not stop at it.
bool ContinuesCharacter(char byte);
// A stream's bytes that cannot be refused (a program's error stream, shown as it wrote it): the
// well-formed UTF-8 sequences as they are, each other byte written as its mark "[0xE9]" (the form
// in which control characters are shown), nothing dropped. Line ends are left as they are.
std::string Utf8WithOtherBytesMarked(const std::string& bytes);
