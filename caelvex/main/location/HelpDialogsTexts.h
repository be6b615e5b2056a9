#pragma once
// The texts of the Help menu's "Illustrations" and "Notes" dialogs: for each topic its radio
// button, picture and explanation (Illustrations) or the lines of its note (Notes).
#include <cstddef>

struct IllustrationTopic {
    int radioId;
    int bitmapId;               // resource of the picture
    bool enablesEquatorialView; // ">> Ecliptic - Equatorial View" usable with this topic
    const char* text;           // lines separated by line feed and carriage return
};

constexpr std::size_t kIllustrationTopicCount = 14;
extern const IllustrationTopic kIllustrationTopics[kIllustrationTopicCount];
// The topic of a radio button, nullptr for another control.
const IllustrationTopic* IllustrationTopicOf(int radioId);

struct NoteTopic {
    int radioId;
    const char* const* lines;
    std::size_t lineCount;
};

constexpr std::size_t kNoteTopicCount = 6;
extern const NoteTopic kNoteTopics[kNoteTopicCount];
// The note of a radio button, nullptr for another control.
const NoteTopic* NoteTopicOf(int radioId);
